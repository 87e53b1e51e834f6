#include "gui/common/Announce.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineScript>

using namespace kestrava;
using namespace kestrava::test;

// Generated pages and description files are documents: the embedded view
// runs no script and fetches nothing from the network.
class ViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesRunNoScript();
    void pagesFetchNothingRemote();
    void srmlPagesShowAsPages();
    void aLateViewShowsWhatAnEarlyOneShows_data();
    void aLateViewShowsWhatAnEarlyOneShows();
    void theWindowStartsWithoutTheEngine();
    void aPageIsSaidWhenTheFocusComesIn();
    void theFocusGivenBeforeTheEngineStartsReachesThePage();
};

namespace {

// What a user sees of a page: its title and its text, once it is loaded.
QString shown(HtmlView& view)
{
    view.waitUntilLoaded();
    QString text;
    bool done = false;
    view.page()->toPlainText([&](const QString& shownText) {
        text = shownText;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QStringLiteral("(no text)");
    return view.title() + QLatin1Char('|') + text;
}

} // namespace

void ViewsTest::pagesRunNoScript()
{
    TempProgramFolder home;
    const auto page =
        home.writeLines("xfiles/page.html", {"<html><head><title>document</title></head><body>",
                                             "<script>document.title = 'script ran';</script>",
                                             "<p>text</p></body></html>"});
    HtmlView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.showFile(page);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(view.title(), QStringLiteral("document"));
}

void ViewsTest::srmlPagesShowAsPages()
{
    TempProgramFolder home;
    home.writeRaw("cards/Deck/normal/1.jpg", "x");
    const auto page =
        home.writeLines("cards/preview.srml", {"<html><head><title>deck page</title></head><body>",
                                               "<p>The <b>Fool</b></p></body></html>"});
    HtmlView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.showFile(page);
    QVERIFY(loaded.wait(20000));
    QCOMPARE(view.title(), QStringLiteral("deck page"));
    QString text;
    view.page()->toPlainText([&](const QString& shown) { text = shown; });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
    QVERIFY(!text.contains(QStringLiteral("<b>")));
    QVERIFY(text.contains(QStringLiteral("The Fool")));
}

void ViewsTest::pagesFetchNothingRemote()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    int requests = 0;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        ++requests;
        delete server.nextPendingConnection();
    });
    const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
    TempProgramFolder home;
    const std::string remote = address.toStdString();
    const auto page = home.writeLines(
        "xfiles/page.html",
        {"<html><head><title>document</title>",
         "<link rel=\"stylesheet\" href=\"" + remote + "style.css\" /></head><body>",
         "<img src=\"" + remote + "picture.png\" />",
         "<iframe src=\"" + remote + "frame\"></iframe>", "</body></html>"});
    HtmlView view;
    view.resize(400, 300);
    view.show();
    QSignalSpy loaded(&view, &HtmlView::loadFinished);
    view.showFile(page);
    QVERIFY(loaded.wait(20000));
    QCoreApplication::processEvents();
    QCOMPARE(requests, 0);
}

// A view that is given its page while hidden creates nothing until it is
// shown (its engine starts once the page around it has painted), then shows
// what a view created at once showed: the page as it was when it was given
// (a generated page may be rewritten since), the last of several, and a
// reload of the same file.
void ViewsTest::aLateViewShowsWhatAnEarlyOneShows_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<bool>("twice");
    QTest::newRow("html") << QStringLiteral(".html") << false << false;
    QTest::newRow("srml") << QStringLiteral(".srml") << false << false;
    QTest::newRow("srml rewritten after") << QStringLiteral(".srml") << true << false;
    QTest::newRow("html, the last of two") << QStringLiteral(".html") << false << true;
}

void ViewsTest::aLateViewShowsWhatAnEarlyOneShows()
{
    QFETCH(QString, ending);
    QFETCH(bool, rewritten);
    QFETCH(bool, twice);
    TempProgramFolder home;
    const auto write = [&](const std::string& name, const std::string& words) {
        return home.writeLines("xfiles/page" + ending.toStdString(),
                               {"<html><head><title>" + name + "</title></head><body>",
                                "<p>The <b>" + words + "</b></p></body></html>"});
    };
    const auto other =
        home.writeLines("xfiles/other.html", {"<html><head><title>other</title></head><body>",
                                              "<p>Another page</p></body></html>"});
    const auto page = write("first", "Fool");
    HtmlView early;
    early.resize(400, 300);
    early.show();
    QTRY_VERIFY(early.isCreated());
    HtmlView late;
    late.resize(400, 300);
    if (twice) {
        early.showFile(other);
        late.showFile(other);
        early.waitUntilLoaded();
    }
    early.showFile(page);
    late.showFile(page);
    const QString first = shown(early);
    QVERIFY(!late.isCreated());
    if (rewritten)
        write("second", "Magician");
    late.show();
    QTRY_VERIFY(late.isCreated());
    QCOMPARE(shown(late), first);
    QVERIFY(first.startsWith(QStringLiteral("first|")));
    QVERIFY(first.contains(QStringLiteral("The Fool")));
}

// The window's pages show no HTML until a spread is chosen, so no view and no
// browser engine exist after start; a view created by choosing its tab shows
// the page the program wrote for it.
void ViewsTest::theWindowStartsWithoutTheEngine()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    for (HtmlView* view : window->findChildren<HtmlView*>())
        QVERIFY2(!view->isCreated(), qPrintable(view->objectName()));

    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    auto* report = widget<HtmlView>(window.get(), "CppWebBrowser1");
    QVERIFY(!report->isCreated());
    auto* tabs = widget<QTabBar>(window.get(), "DockTabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTRY_VERIFY(report->isCreated());
    HtmlView reference;
    reference.resize(400, 300);
    reference.show();
    reference.showFile(window->state().reportFile());
    const QString expected = shown(reference);
    QVERIFY(expected.contains(QStringLiteral("Three Cards"), Qt::CaseInsensitive));
    QCOMPARE(shown(*report), expected);
}

// A screen reader names the page when the focus comes into a view and reads
// no further, so the page's text is announced then: the report's spread and
// its cards are heard.
void ViewsTest::aPageIsSaidWhenTheFocusComesIn()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    auto* tabs = widget<QTabBar>(window.get(), "DockTabSet1");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    auto* report = widget<HtmlView>(window.get(), "CppWebBrowser1");
    shown(*report);
    QTRY_VERIFY(!report->spokenText().isEmpty());
    bool aCard = false;
    for (const std::string& title : window->state().titleList())
        aCard = aCard || (!title.empty() && report->spokenText().contains(toQt(title)));
    QVERIFY2(aCard, qPrintable(report->spokenText()));
    QVERIFY(report->spokenText().contains(QStringLiteral("Three Cards"), Qt::CaseInsensitive));

    // A card's picture links to its lines, named after them; the page's own
    // scripts stay off.
    QString linkName;
    report->page()->runJavaScript(
        QStringLiteral("document.querySelector('a[href=\"#a1\"]').getAttribute('aria-label')"),
        QWebEngineScript::ApplicationWorld,
        [&linkName](const QVariant& name) { linkName = name.toString(); });
    QTRY_VERIFY(!linkName.isEmpty());
    QVERIFY2(linkName.startsWith(QStringLiteral("Card 1: ")), qPrintable(linkName));

    // Tab from the view's tabs into the page.
    tabs->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(report->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(lastAnnouncement(window.get()), report->spokenText());
}

// A view given the focus as it shows, before its engine has started (the
// Card Table's focus after a manual choice), passes it on to its page.
void ViewsTest::theFocusGivenBeforeTheEngineStartsReachesThePage()
{
    TempProgramFolder home;
    const auto page = home.writeLines(
        "xfiles/page.html",
        {"<html><head><title>page</title></head><body><p>A page.</p></body>", "</html>"});
    HtmlView view;
    view.resize(400, 300);
    view.showFile(page);
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.setFocus(Qt::OtherFocusReason);
    QVERIFY(!view.isCreated());
    QTRY_VERIFY(view.isCreated());
    QTRY_VERIFY(view.isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(ViewsTest)
#include "viewsTest.moc"
