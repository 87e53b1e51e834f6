// The browser engine's side of the program's page views, built as a module of
// its own and loaded at the first page shown.

#include "web/DocumentPage.h"
#include "web/WebView.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <memory>

namespace kestrava::web {

namespace {

// A card's picture in a report links to the card's lines, and its picture
// says nothing (the file's words are fixed): the link is named after the
// lines it leads to ("Card 2: The obstacle, The Tower (Reversed)"), in the
// program's own script world, so a screen reader says where it goes. The
// page's own scripts stay off and the file is not changed.
constexpr const char* kNamePictureLinks = R"(
(function () {
  for (const link of document.querySelectorAll('a[href^="#"]')) {
    if (link.textContent.trim() !== '' || link.hasAttribute('aria-label') ||
        !link.querySelector('img'))
      continue;
    const target = document.getElementById(link.getAttribute('href').slice(1));
    if (!target || !target.parentElement)
      continue;
    const line = target.parentElement;
    let name = line.textContent.trim();
    let next = line.nextElementSibling;
    while (next && next.tagName === 'BR')
      next = next.nextElementSibling;
    if (next && next.classList.contains('tn'))
      name += ', ' + next.textContent.trim();
    if (name !== '')
      link.setAttribute('aria-label', name);
  }
})();
)";

class EngineView final : public QWebEngineView, public View
{
public:
    EngineView(QWidget* parent, ViewEvents events) : QWebEngineView(parent)
    {
        // One profile for every view: the engine's own, which keeps nothing on disk.
        auto* shown = new QWebEnginePage(QWebEngineProfile::defaultProfile(), this);
        makeDocumentOnly(*shown);
        setPage(shown);
        setContextMenuPolicy(Qt::NoContextMenu);
        if (events.loadStarted)
            connect(this, &QWebEngineView::loadStarted, this, events.loadStarted);
        connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
            if (ok)
                page()->runJavaScript(QString::fromLatin1(kNamePictureLinks),
                                      QWebEngineScript::ApplicationWorld);
        });
        if (events.loadFinished)
            connect(this, &QWebEngineView::loadFinished, this, events.loadFinished);
        if (events.printFinished)
            connect(this, &QWebEngineView::printFinished, this, events.printFinished);
    }

    QWidget* widget() override { return this; }
    QWebEnginePage* page() override { return QWebEngineView::page(); }
    void setContent(const QByteArray& html, const QUrl& base) override
    {
        QWebEngineView::setContent(html, QStringLiteral("text/html"), base);
    }
    void load(const QUrl& url) override { QWebEngineView::load(url); }
    void reload() override { QWebEngineView::reload(); }
    QUrl url() const override { return QWebEngineView::url(); }
    QString title() const override { return QWebEngineView::title(); }
    void print(QPrinter* printer) override { QWebEngineView::print(printer); }
    void printToPdf(std::function<void(const QByteArray&)> done) override
    {
        printPageToPdf(*page(), std::move(done));
    }

    void plainText(std::function<void(const QString&)> done) override
    {
        page()->toPlainText(std::move(done));
    }
};

View* createView(QWidget* parent, ViewEvents events)
{
    return new EngineView(parent, std::move(events));
}

struct Wait
{
    bool finished = false;
    QEventLoop* loop = nullptr;
};

// Runs the event loop until the started work calls its finish or the time is
// up; a finish that comes later finds nothing to wake.
bool waitFor(const std::function<void(std::function<void()>)>& start, int timeoutMs)
{
    QEventLoop loop;
    auto wait = std::make_shared<Wait>();
    wait->loop = &loop;
    start([wait] {
        wait->finished = true;
        if (wait->loop)
            wait->loop->quit();
    });
    if (!wait->finished) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    wait->loop = nullptr;
    return wait->finished;
}

PrintedPage printFile(const QString& file, int timeoutMs)
{
    PrintedPage printed;
    // What the engine hands back outlives the page, which may still call back as it goes.
    auto loaded = std::make_shared<bool>(false);
    auto document = std::make_shared<QByteArray>();
    // A profile of its own keeps nothing on disk.
    QWebEngineProfile profile;
    QWebEnginePage page(&profile);
    makeDocumentOnly(page);

    QMetaObject::Connection loading;
    const bool loadDone = waitFor(
        [&](std::function<void()> finish) {
            loading = QObject::connect(&page, &QWebEnginePage::loadFinished, &page,
                                       [loaded, finish](bool ok) {
                                           *loaded = ok;
                                           finish();
                                       });
            page.load(QUrl::fromLocalFile(file));
        },
        timeoutMs);
    QObject::disconnect(loading);
    if (!loadDone || !*loaded) {
        printed.failure = PrintedPage::Failure::NotShown;
        return printed;
    }
    const bool printDone = waitFor(
        [&](std::function<void()> finish) {
            printPageToPdf(page, [document, finish](const QByteArray& bytes) {
                *document = bytes;
                finish();
            });
        },
        timeoutMs);
    if (!printDone) {
        printed.failure = PrintedPage::Failure::NotFinished;
        return printed;
    }
    printed.pdf = *document;
    return printed;
}

constexpr Module kModule{kModuleVersion, &createView, &printFile};

} // namespace

} // namespace kestrava::web

extern "C" __attribute__((visibility("default"))) const kestrava::web::Module* kestrava_web_module()
{
    // Before the first view builds its scene.
    if (kestrava::web::composesInSoftware())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return &kestrava::web::kModule;
}
