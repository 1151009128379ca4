// One of the app's real programs (quillane, quillane-share) run by a test on the offscreen platform, or on the one
// its environment names.
#pragma once

#include "processes/childprocess.h"

#include <QString>
#include <QStringList>
#include <cstddef>

namespace quillane::test {

// Driven through the test-only plugin in driver/ over its standard input; "ready" is its first line
// once the window is on screen. Ends with the test process however that ends, so a crashed test leaves
// no program behind; destroying it kills a program that is still running.
class AppProcess {
public:
    // environment: "NAME=value" entries that replace the inherited ones, such as another locale; unset: names
    // of inherited ones to leave out.
    explicit AppProcess(const QString& program, const QStringList& arguments = {}, const QStringList& environment = {},
                        const QStringList& unset = {});

    // The next line the driver printed, waiting up to 30 s; empty when none came.
    QString nextLine();
    // Sends one command and returns its answer.
    QString command(const QString& line);

    ChildProcess& process() { return m_process; }

private:
    ChildProcess m_process;
    std::size_t m_taken = 0; // how much of its output nextLine() has handed out
};

} // namespace quillane::test
