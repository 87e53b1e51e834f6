#include "gui/app/SplashWindow.h"
#include "gui/cards/ManualChoicePanel.h"
#include "gui/common/HtmlView.h"
#include "gui/shell/MainWindow.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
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
    void fullScreenKeepsTheWindowActiveAndTheFocusShown_data();
    void fullScreenKeepsTheWindowActiveAndTheFocusShown();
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

void PagesTest::fullScreenKeepsTheWindowActiveAndTheFocusShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("language");
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        // The Russian captions make the Card Table's buttons wider than the window.
        QTest::addRow("card table, %s", qPrintable(language))
            << QStringLiteral("card table") << QStringLiteral("ButtonFSV")
            << QStringLiteral("ButtonNSV") << language;
        QTest::addRow("readings editor, %s", qPrintable(language))
            << QStringLiteral("readings editor") << QStringLiteral("Button23")
            << QStringLiteral("Button24") << language;
        QTest::addRow("manual choice, %s", qPrintable(language))
            << QStringLiteral("manual choice") << QStringLiteral("ButtonFSV2")
            << QStringLiteral("ButtonNSV2") << language;
    }
}

// The frame goes and comes back with full screen, which makes the window
// anew: the window stays the active one, with the focus on a shown control,
// so the keys act where the user sees.
void PagesTest::fullScreenKeepsTheWindowActiveAndTheFocusShown()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs an X display");
    QFETCH(QString, page);
    QFETCH(QString, enter);
    QFETCH(QString, leave);
    QFETCH(QString, language);
    ProgramFixture fixture;
    fixture.language = language;
    auto window = fixture.start();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    if (page == QLatin1String("card table")) {
        click(window.get(), "Button2");
    } else if (page == QLatin1String("readings editor")) {
        showPageOf(widget<QWidget>(window.get(), "Button23"));
    } else {
        click(window.get(), "ButtonShowDeck");
        QVERIFY(window->findChild<ManualChoicePanel*>()->isVisible());
    }
    auto* enterButton = widget<QPushButton>(window.get(), enter.toLatin1().constData());
    auto* leaveButton = widget<QPushButton>(window.get(), leave.toLatin1().constData());
    QTRY_VERIFY(enterButton->isVisible());
    enterButton->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), enterButton);

    QTest::keyClick(enterButton, Qt::Key_Space);
    QTRY_VERIFY(window->isFullScreen());
    // The window manager takes the frame off: the window is the screen.
    QTRY_COMPARE(window->frameGeometry(), window->screen()->geometry());
    // and stays so once the page has shown its full-screen buttons.
    QTest::qWait(300);
    QVERIFY(window->isFullScreen());
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(QApplication::focusWidget(), leaveButton);
    QVERIFY(leaveButton->isVisible());

    QTest::keyClick(leaveButton, Qt::Key_Space);
    QTRY_VERIFY(!window->isFullScreen());
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(QApplication::focusWidget(), enterButton);
    QVERIFY(enterButton->isVisible());
    // Tab moves on from there to another shown control of the window.
    QTest::keyClick(enterButton, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != enterButton);
    QVERIFY(QApplication::focusWidget()->isVisible());
    QCOMPARE(QApplication::focusWidget()->window(), window.get());
}

QTEST_MAIN(PagesTest)
#include "pagesTest.moc"
