#include "gui/app/MainWindow.h"
#include "gui/app/SplashWindow.h"
#include "gui/common/HtmlView.h"
#include "support/GuiFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTabBar>

using namespace kestrava;
using namespace kestrava::test;

// On a real X display, where a window is shown only once the window manager
// has taken it.
class PagesTest : public QObject
{
    Q_OBJECT

private slots:
    void theSplashIsOnTheScreenBeforeTheWindowIsBuilt();
    void aShownPageLoadsNoGraphicsDriver();
};

namespace {

bool hasTwoColours(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

// The window is built straight after the splash is shown, with no event loop
// running: the splash must be painted on the screen before that.
void PagesTest::theSplashIsOnTheScreenBeforeTheWindowIsBuilt()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X display");
    TempProgramFolder home;
    SplashWindow splash(home.folder().xfiles() / "splash.jpg");
    splash.showPainted(std::chrono::seconds(5));
    QVERIFY(splash.painted());
    const QImage drawn = splash.grab().toImage();
    const QImage shown =
        splash.screen()
            ->grabWindow(0, splash.x(), splash.y(), splash.width(), splash.height())
            .toImage()
            .convertToFormat(drawn.format());
    QCOMPARE(shown.size(), drawn.size());
    // The version line, white over the painted picture, is on the screen.
    const QPoint version(30, splash.height() - 52);
    QCOMPARE(shown.pixel(splash.rect().center()), drawn.pixel(splash.rect().center()));
    QVERIFY(hasTwoColours(shown.copy(QRect(version, QSize(120, 8)))));
}

// The pages are composed in software, so showing one loads no graphics
// driver, and a program started from this one (a browser for a web link)
// inherits nothing of that choice.
void PagesTest::aShownPageLoadsNoGraphicsDriver()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X display");
    ProgramFixture fixture;
    auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    auto* tabs = widget<QTabBar>(window.get(), "DockTabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto* report = widget<HtmlView>(window.get(), "CppWebBrowser1");
    report->waitUntilLoaded();
    QTRY_VERIFY_WITH_TIMEOUT(hasTwoColours(report->grab().toImage()), 5000);

    QVERIFY(!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    for (const char* driver : {"/dri/", "libLLVM", "libGLX_mesa"})
        QVERIFY2(!mapped.contains(driver), driver);
}

QTEST_MAIN(PagesTest)
#include "pagesTest.moc"
