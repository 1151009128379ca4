// Start-up of the one window.
#include "appdelegate.h"

#include "mainwindowcontroller.h"

#include <QGuiApplication>

namespace quillane {

AppDelegate::AppDelegate(QObject* parent) : QObject(parent)
{
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::didFinishLaunching()
{
    // There is one window per process; a second call keeps it.
    if (m_controller)
        return;
    m_controller = std::make_unique<MainWindowController>(m_settings);
    m_controller->showWindow();
}

} // namespace quillane
