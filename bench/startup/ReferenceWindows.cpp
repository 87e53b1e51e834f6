// The two reference windows of the start-up benchmark, the size of the main
// window: a bare Qt Widgets window (a main window holding a tab widget with
// one label) and, built with WEB_VIEW, a window with one embedded web view
// showing a local page.

#include "gui/app/PaintStamp.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>
#ifdef WEB_VIEW
#include <QUrl>
#include <QWebEngineView>
#include <unistd.h>
#endif

int main(int argc, char* argv[])
{
#ifdef WEB_VIEW
    if (::geteuid() == 0)
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(796, 558);
    auto* tabs = new QTabWidget(&window);
    window.setCentralWidget(tabs);
#ifdef WEB_VIEW
    window.setWindowTitle(QStringLiteral("bench-web"));
    auto* view = new QWebEngineView(tabs);
    if (argc > 1)
        view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    tabs->addTab(view, QStringLiteral("Page"));
#else
    window.setWindowTitle(QStringLiteral("bench-bare"));
    tabs->addTab(new QLabel(QStringLiteral("A label"), tabs), QStringLiteral("Page"));
#endif
    kestrava::PaintStamp::watch(window);
    window.show();
    return application.exec();
}
