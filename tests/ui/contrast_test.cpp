// The window on a dark desktop theme: it keeps its own light look, and every text stays readable
// against what it is painted on, measured in the rendered window.
#include "memorysettings.h"
#include "ui/elidedlabel.h"
#include "ui/mainwindowcontroller.h"
#include "uisupport/sendfixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>

namespace quillane {
namespace {

using namespace test;

// WCAG 2 relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as painted: the colour that fills most of its box is what it is drawn on, and the pixel
// that stands out most from that is the text (the core of a glyph, not its anti-aliased edge).
struct Painted {
    QColor background;
    QColor text;
    double ratio = 1.0;
};

Painted measure(const QImage& image, const QRect& box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y)];
    Painted painted;
    painted.background = QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first);
    painted.text = painted.background;
    for (const auto& [rgb, count] : counts) {
        const double ratio = contrast(QColor(rgb), painted.background);
        if (ratio > painted.ratio) {
            painted.ratio = ratio;
            painted.text = QColor(rgb);
        }
    }
    return painted;
}

// What a dark desktop theme hands the application (close to a common dark GTK theme).
QPalette darkPalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    return dark;
}

class DarkThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Before the window is built, as the platform theme sets it at start-up.
        m_themePalette = QApplication::palette();
        QApplication::setPalette(darkPalette());
        m_settings.setApiKey(QStringLiteral("qk_live_7f3a9"));
        m_settings.setServer(QString::fromStdString(m_server.baseUrl()));
        m_controller = std::make_unique<MainWindowController>(m_settings, m_settings.apiKeyAtOnce());
        m_controller->showWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_controller->window()));
    }
    void TearDown() override
    {
        m_controller.reset();
        QApplication::setPalette(m_themePalette);
    }

    // The text of widget as painted in the whole window; inset keeps a field's or button's frame out.
    Painted painted(const char* name, int inset = 0) const
    {
        QWidget* window = m_controller->window();
        const QWidget* widget = window->findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        if (!widget)
            return {};
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        return measure(window->grab().toImage(), box.adjusted(inset, inset, -inset, -inset));
    }

    void expectReadable(const char* name, int inset = 0) const
    {
        SCOPED_TRACE(name);
        const Painted p = painted(name, inset);
        EXPECT_GE(p.ratio, 4.5) << p.text.name().toStdString() << " on " << p.background.name().toStdString();
        EXPECT_GT(luminance(p.background), 0.5) << "the light look: " << p.background.name().toStdString();
    }

    MemorySettings m_settings;
    LoopbackServer m_server;
    TempDir m_dir;
    QPalette m_themePalette;
    std::unique_ptr<MainWindowController> m_controller;
};

TEST_F(DarkThemeTest, EveryTextKeepsItsContrast)
{
    constexpr int frame = 3;
    m_controller->recipientsField()->setText(QStringLiteral("ann@example.com"));
    m_controller->passwordField()->setText(QStringLiteral("secret"));
    m_controller->setPending({QString::fromStdString(m_dir.write("report.pdf", "%PDF"))});
    m_controller->showProgress(1, 3, QStringLiteral("Reading report.pdf"));

    expectReadable("header");
    expectReadable("subtitle");
    for (const char* caption : {"keyCaption", "serverCaption", "recipientsCaption", "passwordCaption", "daysCaption"})
        expectReadable(caption);
    for (const char* field : {"keyField", "serverField", "recipientsField", "passwordField", "daysField"})
        expectReadable(field, frame);
    expectReadable("dropLabel");
    expectReadable("sendButton", frame + 2);
    expectReadable("statusLabel");

    // The status after a send that ends well, with its link, and after one that fails.
    m_server.setHandler([](const RecordedRequest& request) { return answerAsTheService(request); });
    m_controller->startOrCancel();
    ASSERT_TRUE(waitFor([&] { return !m_controller->isRunning(); }));
    ASSERT_EQ(m_controller->statusLabel()->text(), QStringLiteral("Sent. Secure link (also emailed):"));
    expectReadable("statusLabel");
    expectReadable("resultField", frame);
    expectReadable("copyButton", frame + 2);

    m_server.setHandler([](const RecordedRequest&) {
        return ScriptedResponse::json(400, R"({"error": {"message": "Quota exceeded."}})");
    });
    m_controller->startOrCancel();
    ASSERT_TRUE(waitFor([&] { return !m_controller->isRunning(); }));
    ASSERT_EQ(m_controller->statusLabel()->text(), QStringLiteral("Quota exceeded."));
    expectReadable("statusLabel");
}

} // namespace
} // namespace quillane
