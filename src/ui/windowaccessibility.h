// What assistive technology is told of the window and of a read-only field, where Qt's own account
// is wrong.
#pragma once

namespace quillane {

// Once per process, before the first widget is described: a plain top-level widget is a window (Qt
// calls it a "filler"), and a read-only line edit is read-only text (Qt 6.4 calls it editable too and
// offers to edit it). Other widgets keep Qt's account.
void installWindowAccessibility();

} // namespace quillane
