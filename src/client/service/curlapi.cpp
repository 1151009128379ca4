// Loading libcurl on first use: dlopen where there is one, LoadLibrary on Windows.
#include "client/service/curlapi.h"

#include "client/errors.h"

#include <optional>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

// The library's file name as the loader finds it; a build for another system or libcurl names its own.
#ifndef QUILLANE_CURL_LIBRARY
#if defined(_WIN32)
#define QUILLANE_CURL_LIBRARY "libcurl.dll"
#elif defined(__APPLE__)
#define QUILLANE_CURL_LIBRARY "libcurl.4.dylib"
#else
#define QUILLANE_CURL_LIBRARY "libcurl.so.4"
#endif
#endif

namespace quillane {
namespace {

// A function of the library loaded, or null. The library stays loaded as long as the process runs.
class Library {
public:
    Library()
#if defined(_WIN32)
        : m_handle(::LoadLibraryA(QUILLANE_CURL_LIBRARY))
#else
        : m_handle(::dlopen(QUILLANE_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL))
#endif
    {
    }

    explicit operator bool() const { return m_handle != nullptr; }

    template <typename Function> bool resolve(Function& function, const char* name) const
    {
#if defined(_WIN32)
        function = reinterpret_cast<Function>(::GetProcAddress(m_handle, name));
#else
        function = reinterpret_cast<Function>(::dlsym(m_handle, name));
#endif
        return function != nullptr;
    }

private:
#if defined(_WIN32)
    HMODULE m_handle;
#else
    void* m_handle;
#endif
};

std::optional<CurlFunctions> load()
{
    const Library library;
    CurlFunctions f{};
    if (!library || !library.resolve(f.globalInit, "curl_global_init") ||
        !library.resolve(f.easyInit, "curl_easy_init") || !library.resolve(f.easyCleanup, "curl_easy_cleanup") ||
        !library.resolve(f.easySetopt, "curl_easy_setopt") || !library.resolve(f.easyGetinfo, "curl_easy_getinfo") ||
        !library.resolve(f.easyStrerror, "curl_easy_strerror") || !library.resolve(f.multiInit, "curl_multi_init") ||
        !library.resolve(f.multiCleanup, "curl_multi_cleanup") ||
        !library.resolve(f.multiAddHandle, "curl_multi_add_handle") ||
        !library.resolve(f.multiRemoveHandle, "curl_multi_remove_handle") ||
        !library.resolve(f.multiPerform, "curl_multi_perform") || !library.resolve(f.multiPoll, "curl_multi_poll") ||
        !library.resolve(f.multiWakeup, "curl_multi_wakeup") ||
        !library.resolve(f.multiInfoRead, "curl_multi_info_read") ||
        !library.resolve(f.slistAppend, "curl_slist_append") ||
        !library.resolve(f.slistFreeAll, "curl_slist_free_all") || !library.resolve(f.url, "curl_url") ||
        !library.resolve(f.urlCleanup, "curl_url_cleanup") || !library.resolve(f.urlSet, "curl_url_set") ||
        !library.resolve(f.urlGet, "curl_url_get") || !library.resolve(f.free, "curl_free"))
        return std::nullopt;
    if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return f;
}

} // namespace

const CurlFunctions& curl()
{
    // Made once, by whichever thread comes first; the others wait for it.
    static const std::optional<CurlFunctions> loaded = load();
    if (!loaded)
        throw TransportError(ErrorKind::NetworkNotStarted, {});
    return *loaded;
}

} // namespace quillane
