/*
 * Checks the About page's update check and the site links against a local HTTP server whose
 * address is passed to the fixture's start as the site. VersionServer records each requested path
 * and answers every request with one canned response, so a test controls the status and body and
 * sees what was fetched. Results are read from the version labels, the version.txt file in xfiles,
 * the last-check preference and the prompter's messages. XXX is what the labels show when no
 * version was fetched. Link tests read the fixture's list of opened addresses instead of starting
 * a browser.
 */
#include "core/TextFile.h"
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"

#include <QEnterEvent>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Answers every request with one fixed HTTP response and remembers the paths asked for.
class VersionServer : public QObject
{
public:
    // Listens on a free port of the loopback address; site() reads that port back.
    explicit VersionServer(QByteArray response) : m_response(std::move(response))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                const QByteArray request = socket->readAll();
                // The request line's second space-separated word is the path: GET /version.txt
                // HTTP/1.1 gives /version.txt.
                paths.append(QString::fromLatin1(request.split(' ').value(1)));
                // Every connection gets the same response and is then closed, matching its
                // Connection: close header.
                socket->write(m_response);
                socket->disconnectFromHost();
            });
        });
    }

    QUrl site() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
    }

    // Requested paths in the order the requests were read.
    QStringList paths;

private:
    QTcpServer m_server;
    QByteArray m_response;
};

// Content-Length is the body's byte count: for 9.2.0\r\nNews\r\n that is 5 + 2 + 4 + 2 = 13.
QByteArray response(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

QString text(QWidget* window, const char* label)
{
    return widget<QLabel>(window, label)->text();
}

} // namespace

class UpdatesTest : public QObject
{
    Q_OBJECT

private slots:
    void checkForUpdates_data();
    void checkForUpdates();
    void refusedConnectionChangesNothing();
    void startUpShowsTheLastVersionFile();
    void linksOpenTheSite();
    void aLinkNoBrowserOpensSaysSoWithItsAddress();
    void siteLinkChangesColourUnderThePointer();
};

void UpdatesTest::checkForUpdates_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("newest");
    QTest::newRow("served version")
        << QByteArray("200 OK") << QByteArray("9.2.0\r\nNews\r\n") << QStringLiteral("9.2.0");
    QTest::newRow("not found") << QByteArray("404 Not Found") << QByteArray("missing")
                               << QStringLiteral("XXX");
    // Both failure rows expect XXX: a 404 status and an empty 200 both count as no version.
    QTest::newRow("empty body") << QByteArray("200 OK") << QByteArray() << QStringLiteral("XXX");
}

void UpdatesTest::checkForUpdates()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, newest);
    VersionServer server(response(status, body));
    ProgramFixture fixture;
    const auto window = fixture.start(server.site());
    window->pages()->setCurrentIndex(MainWindow::About);
    click(window.get(), "ButtonCheckUpdates");

    // Exactly one request, for /version.txt, is made per check.
    QCOMPARE(server.paths, QStringList{QStringLiteral("/version.txt")});
    // LabelVersion1 stays 9.1.21 whatever the server answers, while LabelVersion2 shows only the
    // body's first line.
    QCOMPARE(text(window.get(), "LabelVersion1"), QStringLiteral("9.1.21"));
    QCOMPARE(text(window.get(), "LabelVersion2"), newest);
    const bool succeeded = newest != QLatin1String("XXX");
    const auto file = fixture.folder().xfiles() / "version.txt";
    // version.txt is written only when a version came back, and then holds the whole body byte for
    // byte.
    QCOMPARE(std::filesystem::exists(file), succeeded);
    if (succeeded) {
        QCOMPARE(readFile(file), body.toStdString());
        QVERIFY(text(window.get(), "LabelVersion3").contains(QStringLiteral("14:07:00")));
        // The time shown is also the value stored as lastUpdateCheck.
        QCOMPARE(window->state().preferences().get().lastUpdateCheck,
                 text(window.get(), "LabelVersion3").toStdString());
    } else {
        QCOMPARE(text(window.get(), "LabelVersion3"), QStringLiteral("XXX"));
    }
    // Neither outcome raises a message.
    QVERIFY(fixture.prompter.messages.empty());
}

void UpdatesTest::refusedConnectionChangesNothing()
{
    QUrl site;
    {
        // The server closes at the end of this scope, leaving a port that refuses connections.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        site = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    }
    ProgramFixture fixture;
    fixture.home().writeLines("xfiles/version.txt", {"9.1.30"});
    const auto window = fixture.start(site);
    click(window.get(), "ButtonCheckUpdates");
    // A refused check keeps the version read from the existing file and shows XXX for the check
    // time.
    QCOMPARE(text(window.get(), "LabelVersion2"), QStringLiteral("9.1.30"));
    QCOMPARE(text(window.get(), "LabelVersion3"), QStringLiteral("XXX"));
    QVERIFY(fixture.prompter.messages.empty());
}

void UpdatesTest::startUpShowsTheLastVersionFile()
{
    ProgramFixture fixture;
    // Only the first line of version.txt shows; the later lines are ignored.
    fixture.home().writeLines("xfiles/version.txt", {"9.3.1", "later lines"});
    const auto window = fixture.start();
    QCOMPARE(text(window.get(), "LabelVersion2"), QStringLiteral("9.3.1"));
}

void UpdatesTest::linksOpenTheSite()
{
    ProgramFixture fixture;
    const QUrl site(QStringLiteral("https://kestrava.example"));
    const auto window = fixture.start(site);
    window->pages()->setCurrentIndex(MainWindow::About);
    click(window.get(), "ButtonDownloadNewest");
    QTest::mouseClick(widget<QLabel>(window.get(), "LabelWebSite"), Qt::LeftButton);
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    click(window.get(), "ButtonDMTD");
    const QUrl downloads(QStringLiteral("https://kestrava.example/en/downloads/"));
    // Both download buttons open the site's /en/downloads/ page and the label opens the site
    // itself, recorded in click order.
    QCOMPARE(fixture.openedUrls, (std::vector<QUrl>{downloads, site, downloads}));
    QVERIFY(fixture.prompter.messages.empty());
}

void UpdatesTest::aLinkNoBrowserOpensSaysSoWithItsAddress()
{
    ProgramFixture fixture;
    fixture.browserOpens = false;
    const QUrl site(QStringLiteral("https://kestrava.example"));
    const auto window = fixture.start(site);
    // Passes only when exactly one message was raised, and clears the messages so the next click
    // is judged on its own.
    const auto saidFor = [&fixture](const QString& address) {
        if (fixture.prompter.messages.size() != 1u)
            return false;
        const QString said = QString::fromStdString(fixture.prompter.messages.back());
        fixture.prompter.messages.clear();
        return said.contains(QStringLiteral("No web browser could be opened")) &&
               said.contains(address);
    };
    window->pages()->setCurrentIndex(MainWindow::MyDecks);
    click(window.get(), "ButtonDMTD");
    QVERIFY(saidFor(QStringLiteral("https://kestrava.example/en/downloads/")));
    window->pages()->setCurrentIndex(MainWindow::About);
    QTest::mouseClick(widget<QLabel>(window.get(), "LabelWebSite"), Qt::LeftButton);
    QVERIFY(saidFor(QStringLiteral("https://kestrava.example")));
}

void UpdatesTest::siteLinkChangesColourUnderThePointer()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::About);
    auto* link = widget<QLabel>(window.get(), "LabelWebSite");
    QCOMPARE(link->toolTip(), QStringLiteral("Click to Visit WebSite"));
    QVERIFY(link->font().underline());
    QVERIFY(link->styleSheet().contains(QStringLiteral("green")));
    // A synthetic enter at a point inside the label turns its style red; the leave that follows
    // returns it to green.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(link, &enter);
    QVERIFY(link->styleSheet().contains(QStringLiteral("red")));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    QVERIFY(link->styleSheet().contains(QStringLiteral("green")));
}

QTEST_MAIN(UpdatesTest)
#include "updatesTest.moc"
