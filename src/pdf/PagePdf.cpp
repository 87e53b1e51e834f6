#include "pdf/PagePdf.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "pdf/PdfFile.h"
#include "web/ModuleLoader.h"
#include "web/WebView.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>

namespace kestrava {

namespace {

// The engine gets this long to load and to print a page before a headless run gives up.
constexpr int kHeadlessTimeoutMs = 120'000;

QtMessageHandler previousHandler = nullptr;

// A headless run has no session, no sandbox as root and no graphics: the
// platform's and the engine's notes about that are noise on a command line's
// error output.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const char* note : {"QStandardPaths:", "Sandboxing disabled by user",
                             "WebEngineContext used before", "No suitable graphics backend"})
        if (message.startsWith(QLatin1String(note)))
            return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void ensurePdfApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    web::prepareEngine();
    previousHandler = qInstallMessageHandler(quietHandler);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    static int argc = 1;
    static char name[] = "kestrava";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the engine's threads outlive main, and an application
    // torn down under them crashes the exit.
    static QGuiApplication* const app = new QGuiApplication(argc, argv);
    Q_UNUSED(app);
}

void printFileToPdf(const std::filesystem::path& file, const std::filesystem::path& pdf)
{
    ensurePdfApplication();
    QString failure;
    const web::Module* engine = web::engineModule(failure);
    if (!engine)
        throw Error("Cannot save " + pdf.string() +
                    ": the page cannot be printed: " + failure.toStdString());
    const web::PrintedPage printed =
        engine->printFile(QFile::decodeName(file.c_str()), kHeadlessTimeoutMs);
    switch (printed.failure) {
    case web::PrintedPage::Failure::NotShown:
        throw Error("Cannot save " + pdf.string() + ": the page " + file.string() +
                    " could not be shown.");
    case web::PrintedPage::Failure::NotFinished:
        throw Error("Cannot save " + pdf.string() + ": printing did not finish.");
    case web::PrintedPage::Failure::None:
        break;
    }
    writePdf(pdf, printed.pdf);
}

void printHtmlToPdf(std::string_view html, const std::filesystem::path& pdf)
{
    ensurePdfApplication();
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Error("Cannot save " + pdf.string() + ": no temporary folder for the page (" +
                    folder.errorString().toStdString() + ").");
    const std::filesystem::path page =
        std::filesystem::path(QFile::encodeName(folder.path()).toStdString()) / "reading.html";
    writeFileAtomically(page, html);
    printFileToPdf(page, pdf);
}

} // namespace kestrava
