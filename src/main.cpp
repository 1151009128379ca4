// The quillane executable: one window that sends files securely. The app takes no command-line options.
#include "ui/appdelegate.h"
#include "ui/mainwindowcontroller.h"

#include <string_view>
#include <sys/stat.h>

namespace {

// Whether an argument names a file: a desktop may offer this program to open files, and hand it one it then
// does not send.
bool namesAFile(std::string_view argument)
{
    struct stat status {};
    return argument.starts_with("file:") || (!argument.starts_with('-') && ::stat(argument.data(), &status) == 0);
}

} // namespace

int main(int argc, char** argv)
{
    bool filesGiven = false;
    for (int i = 1; i < argc; ++i)
        filesGiven = filesGiven || namesAFile(argv[i]);
    return quillane::runWindowProgram(argv, [filesGiven](quillane::AppDelegate& delegate) {
        delegate.didFinishLaunching();
        if (filesGiven)
            delegate.controller()->sayFilesAreSentFromTheFileManager();
    });
}
