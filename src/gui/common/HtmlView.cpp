#include "gui/common/HtmlView.h"

#include "core/Prompter.h"
#include "core/TextFile.h"
#include "gui/common/Texts.h"
#include "pdf/DocumentPage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStackedLayout>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace kestrava {

namespace {

// setContent takes pages up to 2 MB; a larger one is loaded from its file.
constexpr std::uintmax_t kMaxContentBytes = 1'900'000;

// Why a save failed, in the program's own words: the engine's own texts come
// from resources that are not always there.
QString failureText(QWebEngineDownloadRequest::DownloadInterruptReason reason)
{
    using R = QWebEngineDownloadRequest;
    switch (reason) {
    case R::FileAccessDenied:
        return QStringLiteral("access to the file was denied.");
    case R::FileNoSpace:
        return QStringLiteral("the disk is full.");
    case R::FileNameTooLong:
        return QStringLiteral("the file name is too long.");
    case R::FileTooLarge:
        return QStringLiteral("the file is too large for the disk.");
    case R::UserCanceled:
        return QStringLiteral("the save was cancelled.");
    default:
        return QStringLiteral("the page could not be written.");
    }
}

// One profile for every view: the engine's own, which keeps nothing on disk.
QWebEngineProfile* sharedProfile()
{
    return QWebEngineProfile::defaultProfile();
}

} // namespace

HtmlView::HtmlView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

HtmlView::~HtmlView() = default;

void HtmlView::prepareEngine()
{
    // The embedded browser refuses to run as root inside its sandbox.
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    // The pages are local documents of one program: one renderer serves them
    // all rather than one per view.
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --renderer-process-limit=1").trimmed());
    // The embedded browser shares its OpenGL context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QWebEngineView* HtmlView::view()
{
    if (m_view)
        return m_view;
    m_view = new QWebEngineView(this);
    auto* page = new QWebEnginePage(sharedProfile(), m_view);
    makeDocumentOnly(*page);
    m_view->setPage(page);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_view, &QWebEngineView::loadStarted, this, [this] { m_loading = true; });
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        m_loading = false;
        emit loadFinished(ok);
    });
    connect(m_view, &QWebEngineView::printFinished, this, &HtmlView::printFinished);
    layout()->addWidget(m_view);
    setFocusProxy(m_view);
    if (isVisible())
        m_view->show();
    if (m_pending) {
        const Pending pending = std::move(*m_pending);
        m_pending.reset();
        display(pending);
    }
    return m_view;
}

void HtmlView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    view();
}

QWebEnginePage* HtmlView::page()
{
    return view()->page();
}

QString HtmlView::title() const
{
    return m_view ? m_view->title() : QString();
}

QUrl HtmlView::url() const
{
    if (m_pending)
        return m_pending->url;
    return m_view ? m_view->url() : QUrl();
}

void HtmlView::print(QPrinter* printer)
{
    view()->print(printer);
}

void HtmlView::showFile(const std::filesystem::path& file)
{
    Pending pending{QUrl::fromLocalFile(pathText(file)), std::nullopt};
    // The generated pages are XHTML whatever their name (".srml" too); the
    // engine would take an unknown ending for plain text and show the markup.
    // Such a page is read now, as the engine would have read it.
    const std::string ending = file.extension().string();
    if (ending != ".html" && ending != ".htm") {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (!error && size < kMaxContentBytes) {
            const std::string bytes = readFile(file);
            pending.content = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        }
    }
    if (!m_view && !isVisible()) {
        m_pending = std::move(pending);
        return;
    }
    view();
    display(pending);
}

void HtmlView::display(const Pending& pending)
{
    m_loading = true;
    if (pending.content)
        m_view->setContent(*pending.content, QStringLiteral("text/html"), pending.url);
    else if (pending.url == m_view->url())
        m_view->reload();
    else
        m_view->load(pending.url);
}

void HtmlView::waitUntilLoaded()
{
    view();
    if (!m_loading)
        return;
    QEventLoop loop;
    connect(this, &HtmlView::loadFinished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void HtmlView::saveAs(Prompter& prompter, const std::filesystem::path& folder)
{
    const auto file =
        prompter.chooseSaveFile("Save As", "Web Page, HTML only (*.html *.htm)", folder, {});
    if (!file)
        return;
    std::error_code error;
    if (std::filesystem::exists(*file, error) &&
        prompter.ask(file->string() + " already exists.\nDo you want to replace it?") !=
            Answer::Yes)
        return;
    waitUntilLoaded();
    QWebEngineProfile* profile = page()->profile();
    const QString target = pathText(*file);
    auto* guard = new QObject(this);
    Prompter* asker = &prompter;
    connect(profile, &QWebEngineProfile::downloadRequested, guard,
            [this, guard, target, asker](QWebEngineDownloadRequest* download) {
                // The engine reports the end of a download through several
                // signals in an order of its own; the first one that finds it
                // over settles it, once.
                auto settled = std::make_shared<bool>(false);
                const auto settle = [this, download, target, asker, settled] {
                    const auto state = download->state();
                    if (*settled || !download->isFinished() ||
                        (state != QWebEngineDownloadRequest::DownloadCompleted &&
                         state != QWebEngineDownloadRequest::DownloadCancelled &&
                         state != QWebEngineDownloadRequest::DownloadInterrupted))
                        return;
                    *settled = true;
                    // Only a completed download is a save; anything else says why.
                    // The engine may call a download complete that wrote
                    // elsewhere (a folder in the file's place): the file must be there.
                    std::error_code error;
                    if (state == QWebEngineDownloadRequest::DownloadCompleted &&
                        std::filesystem::is_regular_file(toPath(target), error)) {
                        emit saved(target);
                        return;
                    }
                    asker->tell(
                        toBytes(QStringLiteral("Cannot save %1: %2")
                                    .arg(target, failureText(download->interruptReason()))));
                    emit saveFailed(target);
                };
                connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, settle);
                connect(download, &QWebEngineDownloadRequest::stateChanged, this, settle);
                guard->deleteLater();
            });
    page()->save(target, QWebEngineDownloadRequest::SingleHtmlSaveFormat);
}

} // namespace kestrava
