// The link copied from the window stays on the clipboard once the window has closed.
#pragma once

#include <QString>
#include <chrono>

namespace quillane {

// Whether the program must stay, without a window, for `text` to stay on the clipboard: this process holds the
// clipboard with exactly that text, and nothing on the desktop takes it over as the program ends. On X11 a
// clipboard manager does (Qt hands the contents over at exit); without one, as on Wayland (where a program's
// clipboard goes with it unless the compositor keeps it), the text would be gone.
bool clipboardNeedsKeeping(const QString& text);

// Ends the program once another program has taken the clipboard, or once `bound` has passed.
void quitOnceClipboardIsTaken(std::chrono::milliseconds bound);

} // namespace quillane
