#include "gui/common/HtmlView.h"

#include "core/Error.h"
#include "core/Prompter.h"
#include "core/ReplaceQuestion.h"
#include "core/TextFile.h"
#include "gui/common/Announce.h"
#include "gui/common/CoreText.h"
#include "gui/common/Texts.h"
#include "web/ModuleLoader.h"
#include "web/WebView.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>

namespace kestrava {

namespace {

// setContent takes pages up to 2 MB; a larger one is loaded from its file.
constexpr std::uintmax_t kMaxContentBytes = 1'900'000;
// Enough for a reading of many cards with their descriptions.
constexpr qsizetype kSpokenTextLimit = 6000;

} // namespace

HtmlView::HtmlView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QStackedLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

HtmlView::~HtmlView() = default;

void HtmlView::prepareEngine()
{
    web::prepareEngine();
}

web::View* HtmlView::view()
{
    if (m_view || m_unavailable)
        return m_view;
    QString failure;
    const web::Module* module = web::engineModule(failure);
    if (!module) {
        // Said in place of the page, once; the view stays without a page.
        m_unavailable = true;
        auto* note = new QLabel(tr("The page cannot be shown: %1").arg(failure), this);
        note->setObjectName(QStringLiteral("HtmlViewUnavailable"));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignCenter);
        layout()->addWidget(note);
        m_pending.reset();
        return nullptr;
    }
    web::ViewEvents events;
    events.loadStarted = [this] {
        m_loading = true;
    };
    events.loadFinished = [this](bool ok) {
        m_loading = false;
        m_spokenText.clear();
        if (ok)
            readSpokenText();
        emit loadFinished(ok);
    };
    events.printFinished = [this](bool ok) {
        emit printFinished(ok);
    };
    // Disabled until it has a page, the new view would drop a focus it took over.
    const bool hadFocus = QApplication::focusWidget() == this;
    m_view = module->createView(this, std::move(events));
    QWidget* shown = m_view->widget();
    layout()->addWidget(shown);
    setFocusProxy(shown);
    // An empty view is no Tab stop: a screen reader would find nothing there
    // to say. It takes the focus again with its first page.
    shown->setEnabled(false);
    if (isVisible())
        shown->show();
    if (m_pending) {
        const Pending pending = std::move(*m_pending);
        m_pending.reset();
        display(pending);
    }
    // The focus given to the view before its engine started goes to its page.
    if (hadFocus && shown->isEnabled())
        shown->setFocus(Qt::OtherFocusReason);
    return m_view;
}

void HtmlView::readSpokenText()
{
    // A screen reader on this desktop names the page when the focus comes
    // in, and reads no further: the text is said then, as an announcement.
    QPointer<HtmlView> self(this);
    m_view->plainText([self](const QString& text) {
        if (self)
            self->m_spokenText = text.simplified().left(kSpokenTextLimit);
    });
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* from, QWidget* to) {
            for (QWidget* w = to; w; w = w->parentWidget()) {
                auto* view = qobject_cast<HtmlView*>(w);
                if (!view)
                    continue;
                if (!view->isAncestorOf(from) && !view->spokenText().isEmpty())
                    announce(view, view->spokenText());
                return;
            }
        });
        return true;
    }();
    (void)watching;
}

void HtmlView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startAfterPaint();
}

void HtmlView::startAfterPaint()
{
    if (m_view || m_unavailable || m_starting)
        return;
    // The engine's module is loaded on a worker, so the window keeps
    // answering; the first view is made in a turn of its own once the module
    // is there, after the page around the view has painted. Whatever needs the
    // view before then (a print, a save) makes it at once.
    m_starting = true;
    QTimer::singleShot(0, this, [this] {
        web::loadEngineModule(this, [this] {
            QTimer::singleShot(0, this, [this] {
                m_starting = false;
                view();
            });
        });
    });
}

QWebEnginePage* HtmlView::page()
{
    web::View* shown = view();
    return shown ? shown->page() : nullptr;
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
    if (web::View* shown = view())
        shown->print(printer);
    else
        emit printFinished(false);
}

void HtmlView::printToPdf(std::function<void(const QByteArray&)> done)
{
    if (web::View* shown = view())
        shown->printToPdf(std::move(done));
    else
        done(QByteArray());
}

void HtmlView::showFile(const std::filesystem::path& file)
{
    // A view whose engine cannot be loaded shows no page: nothing to read.
    if (m_unavailable)
        return;
    m_shownFile = file;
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
    if (!m_view && (!isVisible() || m_starting)) {
        m_pending = std::move(pending);
        return;
    }
    if (view())
        display(pending);
}

void HtmlView::display(const Pending& pending)
{
    m_loading = true;
    m_view->widget()->setEnabled(true);
    if (pending.content)
        m_view->setContent(*pending.content, pending.url);
    else if (pending.url == m_view->url())
        m_view->reload();
    else
        m_view->load(pending.url);
}

void HtmlView::waitUntilLoaded()
{
    if (!view() || !m_loading)
        return;
    QEventLoop loop;
    connect(this, &HtmlView::loadFinished, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void HtmlView::saveAs(Prompter& prompter, const std::filesystem::path& folder)
{
    const auto file = chooseFileToWrite(prompter, toBytes(tr("Save As")),
                                        toBytes(tr("Web Page, HTML only (*.html *.htm)")), folder, {});
    if (!file)
        return;
    const QString target = pathText(*file);
    // The page's own bytes, as the program wrote them, go through the one save
    // path: nothing the engine adds for a screen reader is saved, and a failed
    // write leaves what was there before.
    std::optional<Message> failure =
        Message(QT_TRANSLATE_NOOP("Core", "the page could not be written."));
    if (view() && !m_shownFile.empty()) {
        try {
            writeFileAtomically(*file, readFile(m_shownFile));
            failure.reset();
        } catch (const Error& error) {
            failure = error.message();
        }
    }
    if (!failure) {
        emit saved(target);
        return;
    }
    prompter.tell(
        Message(QT_TRANSLATE_NOOP("Core", "Cannot save %1: %2"), file->string(), *failure));
    emit saveFailed(target);
}

} // namespace kestrava
