// Start-up: builds the one window once the event loop runs and ends the app with it.
#pragma once

#include "settings/store.h"

#include <QObject>
#include <functional>
#include <memory>

namespace quillane {

class AppDelegate;
class MainWindowController;

// The start of every program that opens the window (quillane, quillane-share, the screenshot tool): the
// process's memory protected before any key is read, and a QApplication that is given only the program's
// name, so that no argument is ever read as one of Qt's options, named for its settings, the desktop and its
// windows, with its icon; the font database read on another thread meanwhile. launched runs once the event
// loop does, with the one delegate; returns what the event loop ends with. Networking starts with the first
// send.
int runWindowProgram(char** argv, const std::function<void(AppDelegate&)>& launched);

// Lives as long as the process; owns the one window controller from launch to exit.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Needs the application object; from here on, closing the last window ends the event loop, unless the
    // copied link must stay on the clipboard a while (clipboardkeeper.h).
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;
    Q_DISABLE_COPY_MOVE(AppDelegate)

    // Absent until didFinishLaunching.
    MainWindowController* controller() const { return m_controller.get(); }

public slots:
    // Called once the event loop runs: builds the window and brings it, active, to the front.
    void didFinishLaunching();

private:
    // The keychain and the user settings; declared first, so it outlives the controller that uses it.
    SystemSettings m_settings;
    std::unique_ptr<MainWindowController> m_controller;
};

} // namespace quillane
