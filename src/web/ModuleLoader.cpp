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

// Where no OpenGL is to be had the engine draws without it.
void prepareSharedContext()
{
    if (qt_gl_global_share_context())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
}

struct Loaded
{
    const Module* module = nullptr;
    QString failure;
};

Loaded load()
{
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
