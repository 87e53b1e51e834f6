/*
 * Starts the desktop program. It answers --version and --help without a display, makes two calls
 * before the QApplication exists, picks the interface language, then claims a single instance for
 * the program folder, settles the journal folder, shows a splash and runs the main window. The
 * window runs inside a loop: the window's reopenJournal callback sets a flag and queues a quit of
 * the event loop, after which the journal is settled again and a new window is built from the same
 * services, without the command-line files. Any std::exception thrown on the way ends in the exit
 * status of reportStartFailure.
 */
#include "core/Error.h"
#include "core/ProgramFolder.h"
#include "core/app/JournalFolder.h"
#include "core/app/Product.h"
#include "core/app/ProgramStart.h"
#include "gui/app/ApplicationIdentity.h"
#include "gui/app/CommandLineAnswers.h"
#include "gui/app/GuiPrompter.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/app/JournalAtStart.h"
#include "gui/app/MemoryPolicy.h"
#include "gui/app/PaintStamp.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/SplashWindow.h"
#include "gui/app/StartFailure.h"
#include "gui/common/Guard.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/diary/JournalReload.h"
#include "gui/shell/MainWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>

int main(int argc, char* argv[])
{
    // --version and --help are answered without a display.
    if (const std::optional<int> answered =
            kestrava::answerWithoutWindow(argc, argv, QStringLiteral(KESTRAVA_LANGUAGE_CODE)))
        return *answered;
    kestrava::returnLargeBuffersToTheSystem();
    kestrava::HtmlView::prepareEngine();
    QApplication application(argc, argv);
    // The language before the first text: the messages of the start, the
    // splash and the window speak it.
    const QString language =
        kestrava::chosenInterfaceLanguage(QStringLiteral(KESTRAVA_LANGUAGE_CODE));
    // Declared in main's outer scope, so it lives until main returns and covers every window the
    // loop below builds.
    const kestrava::InterfaceTranslation translation(language);
    QLocale::setDefault(kestrava::interfaceLocale(language));
    try {
        // --journal DIR: the journal of this run, wherever Save Options put it.
        QStringList arguments = application.arguments().mid(1);
        std::optional<std::filesystem::path> journal;
        const qsizetype journalAt = arguments.indexOf(QStringLiteral("--journal"));
        if (journalAt >= 0) {
            // A missing or empty value throws and is reported by the catch below; for "kestrava
            // --journal" journalAt is 0 and the list has one entry, so 0 + 1 >= 1 throws.
            if (journalAt + 1 >= arguments.size() || arguments.at(journalAt + 1).isEmpty())
                throw kestrava::Error("option --journal needs a folder");
            journal = kestrava::toPath(arguments.at(journalAt + 1));
            // Only the first --journal is taken, since indexOf finds one; removing the option and
            // its folder keeps them out of the arguments the window gets.
            arguments.remove(journalAt, 2);
        }
        kestrava::ProgramStart start = kestrava::locateProgram();
        kestrava::SingleInstance instance(
            kestrava::SingleInstance::socketName(start.folder.root()));
        // The socket name is derived from the program folder's root. When another instance already
        // holds it, this one exits with status 0 and opens no window.
        if (!instance.claim())
            return 0;

        kestrava::applyApplicationIdentity(application,
                                           kestrava::ProgramFolder(start.desktopFiles));
        kestrava::GuiPrompter prompter;
        // A journal folder that cannot be used is said, with the ways on.
        kestrava::JournalAtStart journalAtStart(prompter, [](const QString& message) {
            return kestrava::JournalAtStart::askInBox(nullptr, message);
        });
        // Nothing means the journal folder could not be settled, and the program ends with
        // EXIT_FAILURE; otherwise the settled folder replaces the located one.
        const std::optional<kestrava::ProgramFolder> settled =
            journalAtStart.settle(start.folder, journal);
        if (!settled)
            return EXIT_FAILURE;
        start.folder = *settled;
        // Shown while the window is built, then let go with its picture.
        auto splash =
            std::make_unique<kestrava::SplashWindow>(start.folder.xfiles() / "splash.jpg");
        splash->showPainted(std::chrono::milliseconds(500));

        const kestrava::SystemClock clock;
        kestrava::Services services;
        services.prompter = &prompter;
        services.clock = &clock;
        services.site = QUrl(QString::fromLatin1(kestrava::kProductAddress.data(),
                                                 kestrava::kProductAddress.size()));
        services.openUrl = [](const QUrl& url) {
            return QDesktopServices::openUrl(url);
        };
        services.language = language;
        services.arguments = arguments;
        bool reopen = false;
        // The quit is queued, so the window's call returns first and exec() ends on the next turn
        // of the event loop; the loop then sees the flag.
        services.reopenJournal = [&reopen] {
            reopen = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        };
        int status = 0;
        for (;;) {
            services.folder = start.folder;
            // A fresh window on each pass, destroyed at the end of the pass after its connections
            // are removed.
            kestrava::MainWindow window(services);
            // The prompter is a stack object parented to the window. It must be unparented before
            // the window is destroyed, since a QObject parent deletes its children.
            prompter.setParent(&window);
            const QMetaObject::Connection raise =
                QObject::connect(&instance, &kestrava::SingleInstance::raiseRequested, &window,
                                 &kestrava::MainWindow::bringToFront);
            // The command line restored into this folder while the window was open.
            const QMetaObject::Connection reload =
                QObject::connect(&instance, &kestrava::SingleInstance::reloadRequested, &window,
                                 [&window, &prompter] {
                                     kestrava::guarded(prompter, [&] {
                                         kestrava::reloadRestoredJournal(window.state());
                                     });
                                 });
            // The splash goes just before the window appears; on later passes it is already null
            // and reset does nothing.
            splash.reset();
            kestrava::PaintStamp::watch(window);
            window.show();
            // The status of the last exec() is the one main returns.
            status = application.exec();
            // Removed before the next pass connects anew, so each request reaches only the current
            // window.
            QObject::disconnect(raise);
            QObject::disconnect(reload);
            prompter.setParent(nullptr);
            if (!reopen)
                break;
            // The journal chosen on Save Options, the files opened once only.
            reopen = false;
            // Cleared so the files named on the command line are opened only by the first window.
            services.arguments.clear();
            const std::optional<kestrava::ProgramFolder> reopened =
                journalAtStart.settle(kestrava::ProgramFolder(start.folder.root()), std::nullopt);
            if (!reopened)
                return EXIT_FAILURE;
            start.folder = *reopened;
        }
        return status;
    } catch (const std::exception& error) {
        return kestrava::reportStartFailure(error);
    }
}
