// Finding and opening the HTTP module on first use.
#include "client/service/httpmodule.h"

#include "client/errors.h"

#include <optional>

#ifdef QUILLANE_HTTP_MODULE_FILE
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#endif

namespace quillane {
namespace {

#ifdef QUILLANE_HTTP_MODULE_FILE
// The running program's file. Once a package upgrade has renamed a new one over it, the kernel names it
// "… (deleted)": its folder is still the one the package's module is in.
std::filesystem::path programFile(std::error_code& error)
{
    std::string name = std::filesystem::read_symlink("/proc/self/exe", error).native();
    constexpr std::string_view replaced = " (deleted)";
    if (name.ends_with(replaced))
        name.resize(name.size() - replaced.size());
    return name;
}

// Where the module is for this program: beside it in the installed tree (QUILLANE_HTTP_MODULE_FILE, relative
// to the program's folder), or where the build put it for a program still in its build tree. Always a full
// path, so the loader never searches for it, and never the build tree's for an installed program.
std::filesystem::path modulePath()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = programFile(error);
    if (error)
        return {};
    const fs::path buildTree = fs::weakly_canonical(QUILLANE_HTTP_BUILD_TREE, error);
    if (!error && program.native().starts_with(buildTree.native() + '/'))
        return QUILLANE_HTTP_BUILT_MODULE;
    return (program.parent_path() / QUILLANE_HTTP_MODULE_FILE).lexically_normal();
}

const quillane_http_api* load()
{
    const std::filesystem::path path = modulePath();
    if (path.empty())
        return nullptr;
    // Kept loaded as long as the process runs: its connections may live until the end.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    const auto entry = reinterpret_cast<quillane_http_module_entry>(::dlsym(library, QUILLANE_HTTP_MODULE_ENTRY));
    return entry ? entry() : nullptr;
}
#else
// Built in where the platform has no start-up to save.
const quillane_http_api* load()
{
    return quillane_http_module();
}
#endif

const quillane_http_api* started()
{
    const quillane_http_api* module = load();
    if (!module || module->version != QUILLANE_HTTP_MODULE_VERSION || !module->start())
        return nullptr;
    return module;
}

} // namespace

const quillane_http_api& httpModule()
{
    // Made once, by whichever thread comes first; the others wait for it.
    static const quillane_http_api* const module = started();
    if (!module)
        throw TransportError(ErrorKind::NetworkNotStarted, {});
    return *module;
}

} // namespace quillane
