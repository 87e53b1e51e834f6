#include "web/DocumentPage.h"

#include "web/PageLayout.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace kestrava {

namespace {

class LocalOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String("file") && scheme != QLatin1String("data"))
            info.block(true);
    }
};

// On paper a card's block (its position, its title, its picture and its
// lines) stays on one page where it fits, so no heading is left at the foot of
// a page with its picture on the next. The style is added to the page as the
// engine holds it, for print only: the file shown is not changed.
constexpr const char* kKeepCardBlocksTogether = R"(
(function () {
  const style = document.createElement('style');
  style.media = 'print';
  style.textContent = '.border, .border table, .border tr ' +
      '{ break-inside: avoid; page-break-inside: avoid; }';
  (document.head || document.documentElement).appendChild(style);
})();
)";

void addPrintStyle(QWebEnginePage& page)
{
    const QString name = QStringLiteral("kestrava-print-style");
    if (!page.scripts().find(name).isEmpty())
        return;
    QWebEngineScript script;
    script.setName(name);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromLatin1(kKeepCardBlocksTogether));
    page.scripts().insert(script);
}

} // namespace

void makeDocumentOnly(QWebEnginePage& page)
{
    QWebEngineProfile* profile = page.profile();
    // One interceptor per profile, owned by it.
    if (!profile->findChild<LocalOnly*>(QString(), Qt::FindDirectChildrenOnly))
        profile->setUrlRequestInterceptor(new LocalOnly(profile));
    QWebEngineSettings* settings = page.settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    addPrintStyle(page);
}

void printPageToPdf(QWebEnginePage& page, std::function<void(const QByteArray&)> done)
{
    page.printToPdf([done = std::move(done)](const QByteArray& pdf) { done(pdf); },
                    readingPageLayout());
}

} // namespace kestrava
