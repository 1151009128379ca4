// The quillane executable: one window that sends files securely. The app takes no command-line options.
#include "ui/appdelegate.h"

int main(int, char** argv)
{
    return quillane::runWindowProgram(argv, [](quillane::AppDelegate& delegate) { delegate.didFinishLaunching(); });
}
