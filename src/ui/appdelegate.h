// Start-up: builds the one window once the event loop runs and ends the app with it.
#pragma once

#include "ui/settingsstore.h"

#include <QObject>
#include <memory>

namespace quillane {

class MainWindowController;

// Names the application for its settings, the desktop and its windows, and gives it its icon; called by
// each program that opens the window, once its QApplication exists.
void nameApplication();

// Lives as long as the process; owns the one window controller from launch to exit.
class AppDelegate : public QObject {
    Q_OBJECT

public:
    // Needs the application object; from here on, closing the last window ends the event loop.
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
