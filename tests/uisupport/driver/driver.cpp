// A Qt plugin for tests only: drives the real app's window from commands on its standard input.
//
// Loaded by Qt itself when the app starts with QT_QPA_GENERIC_PLUGINS=quillanetestdriver (and
// QT_PLUGIN_PATH naming the folder above generic/), the way Qt loads input-device plugins, so the
// shipped app needs no option or hook for it. One command a line; each is answered on standard output:
//   drop PATH     drops the file at PATH on the drop zone, as a drag from a file manager does
//   type NAME TEXT    sets the text of the field whose objectName is NAME
//   click NAME    clicks the button whose objectName is NAME
//   text NAME     answers the text of the label, field or button whose objectName is NAME, or the
//                 title the window system shows for mainWindow
//   grab PATH     saves a picture of the window to PATH (PNG)
//   desktopentry  answers the desktop entry id the app announces (its Wayland app id)
//   direction     answers "right-to-left" where the main window is mirrored, else "left-to-right"
//   cut           answers the labels and buttons whose text is cut off or runs into another's, in the
//                 window's own fonts, and the status line's designed texts that it would cut; "none" when all fit
//   font NAME     answers the font of the control whose objectName is NAME (QFont::toString)
//   measure NAME TEXT  answers "fits NEEDED ROOM" or "cut NEEDED ROOM": whether the label whose objectName is
//                 NAME would show TEXT whole or cut at its tail (as the status line cuts), the width TEXT takes in
//                 its font and the width the label has for a text
//   close         closes the window as its title bar's close button does
//   environment NAME  answers the variable NAME of the app's environment now, which whatever it starts gets
//   atstart NAME  answers the variable NAME as Qt's platform plugin found it when it started (just before
//                 this plugin was loaded)
//   activation    answers XDG_ACTIVATION_TOKEN as the main window's first activation saw it, "(not
//                 activated)" before it; for that, QUILLANE_TEST_DRIVER_EVENTS_AT_ONCE=1 has the window
//                 system's events delivered at once, so that the window is activated while the request is made
// A variable's value is answered "(unset)" or "(empty)" where it has none. "ready" is printed once the
// window is on screen.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <cstdio>
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

namespace {

class Driver : public QObject {
    Q_OBJECT

public:
    Driver() : m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
            m_atStart.insert(QByteArray(name), variable(name));
        if (qEnvironmentVariableIntValue("QUILLANE_TEST_DRIVER_EVENTS_AT_ONCE") == 1) {
            QWindowSystemInterface::setSynchronousWindowSystemEvents(true);
            qApp->installEventFilter(this);
        }
        connect(&m_input, &QSocketNotifier::activated, this, &Driver::readInput);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* window = mainWindow();
            if (window && window->windowHandle() && window->windowHandle()->isExposed()) {
                m_poll.stop();
                answer("ready");
            }
        });
        m_poll.start(10);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_activation.isNull() && event->type() == QEvent::WindowActivate && watched == mainWindow())
            m_activation = variable("XDG_ACTIVATION_TOKEN");
        return false;
    }

private:
    static QByteArray variable(const char* name)
    {
        if (!qEnvironmentVariableIsSet(name))
            return "(unset)";
        const QByteArray value = qgetenv(name);
        return value.isEmpty() ? QByteArray("(empty)") : value;
    }

    static QWidget* mainWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("mainWindow"))
                return widget;
        }
        return nullptr;
    }

    static void answer(const QByteArray& line)
    {
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }

    void readInput()
    {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            // The test went away, however it ended: the app ends with it rather than stay behind.
            m_input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        m_pending.append(buffer, got);
        for (qsizetype end; (end = m_pending.indexOf('\n')) >= 0;) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            run(line);
        }
    }

    // Where a label paints its text, in the window's coordinates, as its alignment puts it.
    static QRect textRect(const QLabel* label)
    {
        const QSize size(label->fontMetrics().horizontalAdvance(label->text()), label->fontMetrics().height());
        const QRect inside = label->contentsRect();
        const QRect painted = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inside);
        return QRect(label->mapTo(label->window(), painted.topLeft()), painted.size());
    }

    // Whether the label would show text cut at its tail, as the status line cuts, which a width rounded to
    // whole pixels would not always tell.
    static bool cutAtTail(const QLabel* label, const QString& text)
    {
        return label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width()) != text;
    }

    static int widthOf(const QLabel* label, const QString& text)
    {
        return qCeil(QFontMetricsF(label->font(), label).horizontalAdvance(text));
    }

    static QByteArray cutTexts(QWidget* window)
    {
        QStringList cut;
        const auto tooWide = [&](const QString& name, int needed, int room) {
            if (needed > room)
                cut.append(QStringLiteral("%1 %2>%3").arg(name).arg(needed).arg(room));
        };
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // The status line elides what does not fit by design; its own texts must fit (below).
            if (label->text().isEmpty() || label->objectName() == QLatin1String("statusLabel"))
                continue;
            tooWide(label->objectName(), label->fontMetrics().horizontalAdvance(label->text()),
                    label->contentsRect().width());
            for (const QLabel* other : labels) {
                if (other != label && !other->text().isEmpty() && other->parentWidget() == label->parentWidget() &&
                    label->objectName() < other->objectName() && textRect(label).intersects(textRect(other)))
                    cut.append(label->objectName() + QStringLiteral(" runs into ") + other->objectName());
            }
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            tooWide(button->objectName(), button->sizeHint().width(), button->width());
        if (const auto* status = window->findChild<QLabel*>(QStringLiteral("statusLabel"))) {
            for (const char* text : {"Done. Your secure link:", "Sent. Secure link (also emailed):"}) {
                const QString shown = QCoreApplication::translate("Window", text);
                if (cutAtTail(status, shown))
                    cut.append(QStringLiteral("statusLabel \"%1\" %2>%3")
                                   .arg(QString::fromUtf8(text))
                                   .arg(widthOf(status, shown))
                                   .arg(status->contentsRect().width()));
            }
        }
        return cut.isEmpty() ? QByteArray("none") : cut.join(QStringLiteral("; ")).toUtf8();
    }

    void run(const QByteArray& line)
    {
        QWidget* window = mainWindow();
        if (!window) {
            answer("error no window: " + line);
            return;
        }
        if (line.startsWith("drop ")) {
            auto* zone = window->findChild<QWidget*>(QStringLiteral("drop"));
            if (!zone) {
                answer("error no drop zone");
                return;
            }
            QMimeData mime;
            mime.setUrls({QUrl::fromLocalFile(QString::fromUtf8(line.mid(5)))});
            QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &enter);
            QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &dropped);
            answer(dropped.isAccepted() ? "dropped" : "error drop refused");
        } else if (line.startsWith("click ")) {
            auto* button = window->findChild<QPushButton*>(QString::fromUtf8(line.mid(6)));
            if (!button || !button->isEnabled()) {
                answer("error no enabled button: " + line);
                return;
            }
            // Answered first: the click may start a modal dialog that runs until it is dismissed.
            answer("clicked");
            button->click();
        } else if (line.startsWith("type ")) {
            const QByteArray rest = line.mid(5);
            const qsizetype space = rest.indexOf(' ');
            auto* field = window->findChild<QLineEdit*>(QString::fromUtf8(rest.left(space)));
            if (space < 0 || !field) {
                answer("error no field: " + line);
                return;
            }
            field->setText(QString::fromUtf8(rest.mid(space + 1)));
            answer("typed");
        } else if (line.startsWith("text ")) {
            const QString name = QString::fromUtf8(line.mid(5));
            QWidget* widget = name == window->objectName() ? window : window->findChild<QWidget*>(name);
            if (widget == window)
                answer(window->windowHandle()->title().toUtf8());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                answer(label->text().toUtf8());
            else if (auto* field = qobject_cast<QLineEdit*>(widget))
                answer(field->text().toUtf8());
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                answer(button->text().toUtf8());
            else
                answer("error no text: " + line);
        } else if (line.startsWith("font ")) {
            const QWidget* widget = window->findChild<QWidget*>(QString::fromUtf8(line.mid(5)));
            answer(widget ? widget->font().toString().toUtf8() : QByteArray("error no such control: " + line));
        } else if (line.startsWith("grab ")) {
            answer(window->grab().save(QString::fromUtf8(line.mid(5)), "PNG") ? "grabbed" : "error grab failed");
        } else if (line == "cut") {
            answer(cutTexts(window));
        } else if (line.startsWith("measure ")) {
            const QByteArray rest = line.mid(8);
            const qsizetype space = rest.indexOf(' ');
            const auto* label = window->findChild<QLabel*>(QString::fromUtf8(rest.left(space)));
            if (space < 0 || !label) {
                answer("error no label: " + line);
                return;
            }
            const QString text = QString::fromUtf8(rest.mid(space + 1));
            answer(QByteArray(cutAtTail(label, text) ? "cut " : "fits ") + QByteArray::number(widthOf(label, text)) +
                   ' ' + QByteArray::number(label->contentsRect().width()));
        } else if (line == "direction") {
            answer(window->isRightToLeft() ? "right-to-left" : "left-to-right");
        } else if (line == "desktopentry") {
            answer(QGuiApplication::desktopFileName().toUtf8());
        } else if (line.startsWith("environment ")) {
            answer(variable(line.mid(12).constData()));
        } else if (line.startsWith("atstart ")) {
            answer(m_atStart.value(line.mid(8), "error not kept: " + line));
        } else if (line == "activation") {
            answer(m_activation.isNull() ? QByteArray("(not activated)") : m_activation);
        } else if (line == "close") {
            answer("closing");
            // Through the window system's close request, as the title bar's button sends it.
            window->windowHandle()->close();
        } else {
            answer("error unknown command: " + line);
        }
    }

    QSocketNotifier m_input;
    QTimer m_poll;
    QByteArray m_pending;
    QHash<QByteArray, QByteArray> m_atStart;
    QByteArray m_activation;
};

class DriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        return key.compare(QLatin1String("quillanetestdriver"), Qt::CaseInsensitive) == 0 ? new Driver : nullptr;
    }
};

} // namespace

#include "driver.moc"
