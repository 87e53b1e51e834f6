#include "web/ModuleLoader.h"

#include "web/WebView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>
#include <cstdlib>
#include <unistd.h>

// The application's shared OpenGL context, which the engine draws through.
// QtGui makes it at start when asked to, in every program that asks, whether
// it shows a page or not; this program makes it when the engine is loaded.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace kestrava::web {

namespace {

// The X11 platform picks its OpenGL integration once, when first asked, and
// the engine asks as it starts whether OpenGL can be used from threads: that
// loads the graphics driver, with its software rasteriser about 40 MiB. Pages
// composed in software need none of it, so the platform picks none here; the
// choice is taken out of the environment again, so programs started from this
// one (a browser for a web link) do not inherit it.
void settlePlatformWithoutOpenGL()
{
    static const char* const kIntegration = "QT_XCB_GL_INTEGRATION";
    if (qEnvironmentVariableIsSet(kIntegration))
        return;
    qputenv(kIntegration, "none");
    QOpenGLContext::supportsThreadedOpenGL();
    qunsetenv(kIntegration);
}

// The engine draws through the application's shared context, and wants one
// to exist even when it composes in software; it is only made (`create`)
// when the pages are composed by OpenGL. Where no OpenGL is to be had the
// engine draws without it.
void prepareSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (composesInSoftware())
        settlePlatformWithoutOpenGL();
    else
        context->create();
    qt_gl_set_global_share_context(context);
}

struct Loaded
{
    const Module* module = nullptr;
    QString failure;
};

// The engine of Qt 6.4 hands its pages to the desktop's accessibility bus
// only when asked to before it starts (later versions always do): without
// it a screen reader finds every page empty. A user's own setting wins.
void askForAccessiblePages()
{
    ::setenv("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1", 0);
}

Loaded load()
{
    askForAccessiblePages();
    prepareSharedContext();
    Loaded loaded;
    QStringList files{QCoreApplication::applicationDirPath() + u'/' +
                          QStringLiteral(KESTRAVA_WEB_MODULE_NAME),
                      QStringLiteral(KESTRAVA_WEB_MODULE_FILE)};
    const QString chosen = qEnvironmentVariable("KESTRAVA_WEB_MODULE");
    if (!chosen.isEmpty())
        files = QStringList{chosen};
    for (const QString& file : files) {
        if (!QFileInfo(file).isFile()) {
            if (loaded.failure.isEmpty())
                loaded.failure = QStringLiteral("%1 is missing.").arg(file);
            continue;
        }
        // Never unloaded: the engine's threads run until the program ends.
        QLibrary library(file);
        if (!library.load()) {
            loaded.failure = library.errorString();
            continue;
        }
        using Entry = const Module* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(kModuleEntry));
        const Module* module = entry ? entry() : nullptr;
        if (!module || module->version != kModuleVersion) {
            loaded.failure =
                QStringLiteral("%1 belongs to another version of the program.").arg(file);
            continue;
        }
        loaded.module = module;
        loaded.failure.clear();
        break;
    }
    return loaded;
}

} // namespace

void prepareEngine()
{
    askForAccessiblePages();
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--renderer-process-limit"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --renderer-process-limit=1").trimmed());
}

const Module* engineModule(QString& failure)
{
    static const Loaded loaded = load();
    failure = loaded.failure;
    return loaded.module;
}

} // namespace kestrava::web
