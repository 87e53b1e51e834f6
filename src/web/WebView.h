#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>

class QPrinter;
class QWebEnginePage;
class QWidget;

// The browser engine is heavy: linked into the program it is loaded, and its
// graphics prepared, at every start. So the program reaches it only through
// this interface, implemented by a module loaded when the first page is shown.
namespace kestrava::web {

struct ViewEvents
{
    std::function<void()> loadStarted;
    std::function<void(bool ok)> loadFinished;
    std::function<void(bool ok)> printFinished;
};

// One view of a generated page: JavaScript off, nothing fetched from the
// network, one profile shared by every view. The widget is owned by the
// parent it was created under, and the view goes with it.
class View
{
public:
    virtual ~View() = default;

    virtual QWidget* widget() = 0;
    virtual QWebEnginePage* page() = 0;
    virtual void setContent(const QByteArray& html, const QUrl& base) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual void print(QPrinter* printer) = 0;
    // Prints the page as shown, on A4 with the reading's margins; an empty
    // document means the engine failed.
    virtual void printToPdf(std::function<void(const QByteArray&)> done) = 0;
    // The page's text as the engine lays it out, once it has it.
    virtual void plainText(std::function<void(const QString&)> done) = 0;
};

// A page printed without a window, for the command line.
struct PrintedPage
{
    enum class Failure { None, NotShown, NotFinished };
    Failure failure = Failure::None;
    // Empty when the engine printed nothing.
    QByteArray pdf;
};

struct Module
{
    // Changes whenever this interface does, so a stale module is refused.
    int version;
    View* (*createView)(QWidget* parent, ViewEvents events);
    // Loads a local page with a profile of its own (nothing kept on disk),
    // prints it and waits for the engine, giving each step `timeoutMs`.
    PrintedPage (*printFile)(const QString& file, int timeoutMs);
};

inline constexpr int kModuleVersion = 3;
inline constexpr const char* kModuleEntry = "kestrava_web_module";

// The pages are still documents, so the engine composes them on the
// processor: no OpenGL context and no graphics driver in the process. A user
// who names a scene graph backend of their own keeps it.
inline bool composesInSoftware()
{
    return qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") &&
           qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND");
}

} // namespace kestrava::web
