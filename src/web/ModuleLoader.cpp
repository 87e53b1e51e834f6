#include "web/ModuleLoader.h"

#include "web/WebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPointer>
#include <QStringList>
#include <cstdlib>
#include <dlfcn.h>
#include <future>
#include <optional>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Beside the program; else, for a test or a tool that runs in a build, the
// build's program folder seen from a folder above the executable's. No path
// of the build is kept in the executable, so an installed one names none.
QStringList moduleFiles()
{
    const QString name = QStringLiteral(KESTRAVA_WEB_MODULE_NAME);
    QDir folder(QCoreApplication::applicationDirPath());
    QStringList files{folder.filePath(name)};
    for (int up = 0; up < 3 && folder.cdUp(); ++up) {
        const QString built =
            folder.filePath(QStringLiteral(KESTRAVA_WEB_MODULE_BUILD_FOLDER) + u'/' + name);
        if (QFileInfo(built).isFile())
            files.push_back(built);
    }
    return files;
}

QStringList candidateFiles()
{
    const QString chosen = qEnvironmentVariable("KESTRAVA_WEB_MODULE");
    return chosen.isEmpty() ? moduleFiles() : QStringList{chosen};
}

using Entry = const Module* (*)();

// A candidate file linked into the process, or why not. Linking reads the
// module and the engine's libraries and relocates them all: the long part of
// the load, done on a worker thread when it can be.
struct Linked
{
    QString file;
    Entry entry = nullptr;
    QString failure;
};

Linked link(const QString& file)
{
    Linked linked{file, nullptr, QString()};
    if (!QFileInfo(file).isFile()) {
        linked.failure = QStringLiteral("%1 is missing.").arg(file);
        return linked;
    }
    // Never unloaded: the engine's threads run until the program ends.
    void* handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        linked.failure = QStringLiteral("Cannot load library %1: %2")
                             .arg(file, why ? QString::fromLocal8Bit(why) : QString());
        return linked;
    }
    linked.entry = reinterpret_cast<Entry>(::dlsym(handle, kModuleEntry));
    if (!linked.entry)
        linked.failure = QStringLiteral("%1 belongs to another version of the program.").arg(file);
    return linked;
}

// Links the candidates in turn until one links with its entry.
std::vector<Linked> linkFirst(const QStringList& files)
{
    std::vector<Linked> tried;
    for (const QString& file : files) {
        tried.push_back(link(file));
        if (tried.back().entry)
            break;
    }
    return tried;
}

// On the application's thread: the module's entry (it prepares the scene
// graph) and its version, trying the later candidates when the one linked
// belongs to another version.
Loaded finish(std::vector<Linked> tried, const QStringList& files)
{
    Loaded loaded;
    for (qsizetype next = 0; next < files.size(); ++next) {
        if (static_cast<std::size_t>(next) >= tried.size())
            tried.push_back(link(files.at(next)));
        const Linked& linked = tried[static_cast<std::size_t>(next)];
        if (!linked.entry) {
            // A missing file is said only when nothing better is known.
            if (loaded.failure.isEmpty() || QFileInfo(linked.file).isFile())
                loaded.failure = linked.failure;
            continue;
        }
        const Module* module = linked.entry();
        if (module && module->version == kModuleVersion) {
            loaded.module = module;
            loaded.failure.clear();
            break;
        }
        loaded.failure =
            QStringLiteral("%1 belongs to another version of the program.").arg(linked.file);
    }
    return loaded;
}

// The load as it goes: begun on a worker, finished on the application's
// thread, by whichever asks first.
struct Loading
{
    std::optional<Loaded> loaded;
    QStringList files;
    std::future<std::vector<Linked>> linking;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Loading& loading()
{
    static Loading state;
    return state;
}

void prepare(Loading& state)
{
    askForAccessiblePages();
    prepareSharedContext();
    state.files = candidateFiles();
}

const Loaded& settle()
{
    Loading& state = loading();
    if (!state.loaded) {
        if (!state.linking.valid()) {
            prepare(state);
            state.loaded = finish(linkFirst(state.files), state.files);
        } else {
            state.loaded = finish(state.linking.get(), state.files);
        }
    }
    return *state.loaded;
}

void wakeWaiting()
{
    settle();
    auto waiting = std::move(loading().waiting);
    loading().waiting.clear();
    for (auto& [context, ready] : waiting) {
        if (context)
            ready();
    }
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
    const Loaded& loaded = settle();
    failure = loaded.failure;
    return loaded.module;
}

void loadEngineModule(QObject* context, std::function<void()> ready)
{
    Loading& state = loading();
    if (state.loaded) {
        ready();
        return;
    }
    state.waiting.emplace_back(context, std::move(ready));
    if (state.linking.valid())
        return;
    prepare(state);
    state.linking = std::async(std::launch::async, [files = state.files] {
        std::vector<Linked> tried = linkFirst(files);
        // An application that has ended meanwhile has no one waiting.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, &wakeWaiting, Qt::QueuedConnection);
        return tried;
    });
}

} // namespace kestrava::web
