/*
 * Qt Test suite for how the program starts: the defaults of a first start, settings saved at close
 * and read back at the next start, wheel paging that skips hidden tabs, a reading given on the
 * command line, errors during the start, Russian captions, the single-instance guard, and the box
 * shown for an unusable program folder. Most tests build a ProgramFixture, set its arguments,
 * language or files, then call start() and look up child widgets of the returned main window by
 * object name. The fixture's prompter collects the messages the start shows, so tests can count
 * them. The instance tests drive SingleInstance directly, and one of them launches the built
 * program as a second process.
 */
#include "core/TextFile.h"
#include "core/app/ProgramStart.h"
#include "core/app/SettingsFile.h"
#include "core/srml/ReadingDocument.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/app/SingleInstance.h"
#include "gui/app/StartFailure.h"
#include "gui/models/AppState.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/ReadingSession.h"
#include "support/GuiFixture.h"
#include "support/PreferenceFixtures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <cerrno>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Starts from everyPreferenceChanged() and then pins the fields the restart test checks on screen:
// custom titles, source "Beta", deck "Majors", querent "Anna" and only the second source checked.
Preferences changedPreferencesOfFixture()
{
    Preferences p = everyPreferenceChanged();
    p.defaultTitles = false;
    p.selectedHiddenSource = "Beta";
    p.selectedDeck = "Majors";
    p.querentName = "Anna";
    // These two flags are written as the lines "0" and "1" of the source checks file, which the
    // restart test compares.
    p.sourceChecks = {false, true};
    return p;
}

// A three-card diary reading rendered to lines by composeDiary; commandLineDocument swaps its
// first line for each header under test.
Lines diaryReading()
{
    DiaryEntry entry;
    entry.spreadName = "Three Cards";
    entry.cards = "3";
    entry.person = "Anna";
    // Shown after a restart as "05.03.2024 14:07:00" in LabelVersion3, which proves the date is
    // parsed and reformatted rather than copied.
    entry.dateTime = "2024-03-05, 14-07";
    entry.question = {"Which way?"};
    entry.meanings = {"Past", "Present", "Future"};
    entry.positions = {"10,10", "50,10", "90,10"};
    entry.fortune = {"1", "2", "3"};
    entry.mirrors = {"normal", "normal", "normal"};
    return composeDiary(entry);
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartShowsTheDefaults();
    void settingsAreSavedAtCloseAndReadAtTheNextStart();
    void hiddenPagesArePassedOver();
    void commandLineDocument_data();
    void commandLineDocument();
    void anErrorDuringTheStartIsShownAndEndsIt();
    void aCommandLineReadingWhosePagesCannotBeWritten();
    void russianBuildCaptions_data();
    void russianBuildCaptions();
    void secondInstanceRaisesTheFirst();
    void instancesAreKeptApartByProgramFolder();
    void secondStartOfTheProgramEnds();
    void aFolderThatCannotBeWrittenStopsTheStart_data();
    void aFolderThatCannotBeWrittenStopsTheStart();
};

void StartupTest::firstStartShowsTheDefaults()
{
    ProgramFixture fixture;
    const auto window = fixture.start();

    QCOMPARE(window->windowTitle(), QStringLiteral("KESTRAVA"));
    // Equal minimum and maximum sizes mean the window cannot be resized; 796x558 is the fixed
    // size.
    QCOMPARE(window->size(), QSize(796, 558));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const QStringList captions =
        QString::fromLatin1("New Reading,Card Table,My Readings,SYS,My Decks,Editors,Tools,"
                            "Preferences,About | Updates")
            .split(QLatin1Char(','));
    // The tab order must match the MainWindow page enum, because later checks use enum values as
    // tab indices.
    QTabWidget* pages = window->pages();
    QCOMPARE(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        QCOMPARE(pages->tabText(i), captions.at(i));
    // At a first start SYS stays hidden, and so does the card table, which has no reading yet.
    QVERIFY(!pages->isTabVisible(MainWindow::Sys));
    QVERIFY(!pages->isTabVisible(MainWindow::CardTable));
    QCOMPARE(pages->currentIndex(), int(MainWindow::NewReading));
    QVERIFY(widget<QLabel>(window.get(), "StatusBarPanel")
                ->text()
                .endsWith(QStringLiteral("Assembly Version 9.1.21")));

    // Defaults of the settings table, nothing checked among the sources.
    QVERIFY(widget<QRadioButton>(window.get(), "RadioButton3")->isChecked());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioDefaultCardNames")->isChecked());
    for (const char* on : {"CheckBox3", "CheckBox4", "CheckBoxHI", "CheckBoxFB", "CheckBoxCFD",
                           "CheckBoxLEBlank", "CheckBoxLENormal", "CheckBoxLEReversed"})
        QVERIFY2(widget<QCheckBox>(window.get(), on)->isChecked(), on);
    for (const char* off : {"CheckBox1", "CheckBox2", "CheckBox5", "CheckBox6", "CheckBox13",
                            "CheckBoxReversedCards", "CheckBox16"})
        QVERIFY2(!widget<QCheckBox>(window.get(), off)->isChecked(), off);
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit3")->text(), QStringLiteral("#N, #S, #D"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEditNormal")->text(),
             QStringLiteral("Normal"));
    // Two sources are listed and none is checked; a current row of -1 in ListBox3 means no spread
    // is preselected.
    auto* sources = widget<QListWidget>(window.get(), "CLBCDE");
    QCOMPARE(sources->count(), 2);
    for (int row = 0; row < sources->count(); ++row)
        QCOMPARE(sources->item(row)->checkState(), Qt::Unchecked);
    QCOMPARE(widget<QListWidget>(window.get(), "ListBox3")->currentRow(), -1);

    // With no deck remembered the first deck is taken, so a deal works at once.
    QCOMPARE(widget<QListWidget>(window.get(), "FileListBox2")->currentItem()->text(),
             QStringLiteral("Full"));

    QCOMPARE(widget<QLabel>(window.get(), "LabelVersion1")->text(), QStringLiteral("9.1.21"));
    QCOMPARE(widget<QLabel>(window.get(), "LabelVersion2")->text(), QStringLiteral("XXX"));
    QCOMPARE(widget<QLabel>(window.get(), "LabelVersion3")->text(), QStringLiteral("XXX"));
    auto* components = widget<QListWidget>(window.get(), "ListBoxComponents");
    QCOMPARE(components->item(0)->text(), QStringLiteral("Program 9.1.21"));
    // Row 6 carries its own version, 9.1.20, which differs from the program's 9.1.21.
    QCOMPARE(components->item(6)->text(), QStringLiteral("Diary/Database 9.1.20"));

    // Centred on the primary screen, with up to 2 px of Manhattan distance allowed for rounding.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY((window->geometry().center() - screen.center()).manhattanLength() <= 2);
}

void StartupTest::settingsAreSavedAtCloseAndReadAtTheNextStart()
{
    ProgramFixture fixture;
    Lines custom;
    // Custom titles are chosen in the changed preferences, so a titles file must exist; without it
    // the start reports an error, as anErrorDuringTheStartIsShownAndEndsIt shows.
    for (int i = 0; i < 42; ++i)
        custom.push_back("Custom " + std::to_string(i));
    fixture.home().writeLines("titles/custom.srml", custom);
    const Preferences changed = changedPreferencesOfFixture();
    {
        const auto window = fixture.start();
        window->state().preferences().set(changed);
        // The user types the name; it is remembered because "Remember the Name" is on.
        auto* name = widget<QLineEdit>(window.get(), "LabeledEdit1");
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Anna"));
        window->move(40, 30);
        // close() returning true means the close was accepted; the settings are written then.
        QVERIFY(window->close());
    }
    // The settings file is written with 52 lines, and the source checks go to their own file.
    QCOMPARE(readLines(fixture.folder().xfiles() / kSettingsFileName).size(), 52u);
    QCOMPARE(readLines(fixture.folder().xfiles() / kSourceChecksFileName), Lines({"0", "1"}));

    const auto window = fixture.start();
    // The whole model must round-trip, including the name typed into the edit.
    QCOMPARE(window->state().preferences().get(), changed);
    // What the user sees follows the model.
    QVERIFY(widget<QCheckBox>(window.get(), "CheckBox6")->isChecked());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioButton2")->isChecked());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioCustomCardNames")->isChecked());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioButton5")->isChecked());
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit1")->text(), QStringLiteral("Anna"));
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit3")->text(), QStringLiteral("#S for #N"));
    QCOMPARE(widget<QListWidget>(window.get(), "ListBox3")->currentItem()->text(),
             QStringLiteral("Three Cards"));
    QCOMPARE(widget<QListWidget>(window.get(), "CLBCDE")->item(1)->checkState(), Qt::Checked);
    QCOMPARE(widget<QTabWidget>(window.get(), "PageControl3")->currentIndex(), 2);
    QCOMPARE(widget<QLabel>(window.get(), "LabelVersion3")->text(),
             QStringLiteral("05.03.2024 14:07:00"));
}

void StartupTest::hiddenPagesArePassedOver()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    QTabBar* tabs = window->pages()->tabBar();
    QList<int> shown;
    // Each notch moves down to the next shown tab: it starts at New Reading, passes over the
    // hidden Card Table and SYS, and stays on About, the last tab, so the sixth and seventh turns
    // both give About.
    for (int turn = 0; turn < 7; ++turn) {
        // An angle delta of -120 is one notch downward, sent at a point inside the tab bar.
        QWheelEvent wheel(QPointF(5, 5), tabs->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tabs, &wheel);
        shown.append(window->pages()->currentIndex());
    }
    // Neither the card table without a reading nor SYS ever shows.
    QCOMPARE(shown, (QList<int>{MainWindow::MyReadings, MainWindow::MyDecks, MainWindow::Editors,
                                MainWindow::Tools, MainWindow::Prefs, MainWindow::About,
                                MainWindow::About}));
}

void StartupTest::commandLineDocument_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("opened");
    const QString diary = QString::fromLatin1(kDiaryHeader.data());
    // Only a diary header opens the reading; a database header or plain text is passed over
    // without any message.
    QTest::newRow("diary reading") << diary << false << true;
    QTest::newRow("diary reading, always full screen") << diary << true << true;
    QTest::newRow("database reading")
        << QString::fromLatin1(kReadingHeader.data()) << false << false;
    QTest::newRow("not a reading") << QStringLiteral("plain text") << false << false;
}

void StartupTest::commandLineDocument()
{
    QFETCH(QString, header);
    QFETCH(bool, fullScreen);
    QFETCH(bool, opened);
    ProgramFixture fixture;
    Lines reading = diaryReading();
    // Replaces the diary header with the row's header while keeping the reading's body as it is.
    reading.front() = header.toStdString();
    const auto file = fixture.home().writeLines("diary/Evening reading.srml", reading);
    fixture.arguments = {QString::fromStdString(file.string())};
    // Written as settings before start() so the start reads them; the deck and source are named so
    // the opened reading can be shown.
    Preferences always;
    always.fullScreenCardTable = fullScreen;
    always.selectedDeck = "Full";
    always.selectedHiddenSource = "Alpha";
    saveSettings(fixture.folder(), always);

    const auto window = fixture.start();
    QCOMPARE(window->pages()->isTabVisible(MainWindow::CardTable), opened);
    // A full-screen card table hides the pages; ButtonNSV returns to them before the current page
    // is checked.
    QCOMPARE(window->pages()->isVisible(), !fullScreen);
    if (fullScreen)
        click(window.get(), "ButtonNSV");
    // The start ends on "New Reading", also behind a full-screen card table.
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::NewReading));
    // The report file exists only when the reading was opened and rendered.
    QCOMPARE(std::filesystem::exists(window->state().reportFile()), opened);
    if (opened) {
        QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(),
                 QStringLiteral("Evening reading"));
        QCOMPARE(window->state().session().reading(), reading);
    }
    // None of the rows shows a message, so a document that is not a diary reading is ignored
    // silently.
    QVERIFY(fixture.prompter.messages.empty());
}

void StartupTest::anErrorDuringTheStartIsShownAndEndsIt()
{
    ProgramFixture fixture;
    // A one-line settings file that selects custom titles, while no titles/custom.srml exists; the
    // start fails at the titles step.
    fixture.home().writeLines("xfiles/" + std::string(kSettingsFileName), {"false"});
    const auto file = fixture.home().writeLines("diary/Evening reading.srml", diaryReading());
    fixture.arguments = {QString::fromStdString(file.string())};
    const auto window = fixture.start();

    // The custom titles are missing: said once, and the steps after the
    // titles (the document of the command line among them) do not run.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    // The window still shows, but the command-line reading is not opened and the start ends on New
    // Reading.
    QVERIFY(window->isVisible());
    QVERIFY(widget<QRadioButton>(window.get(), "RadioCustomCardNames")->isChecked());
    QVERIFY(!window->pages()->isTabVisible(MainWindow::CardTable));
    QVERIFY(window->state().session().reading().empty());
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::NewReading));
}

void StartupTest::aCommandLineReadingWhosePagesCannotBeWritten()
{
    ProgramFixture fixture;
    // A directory stands where the reading's page file would be written, so writing it fails.
    std::filesystem::create_directories(fixture.folder().xfiles() / "newSpread-0001.html");
    const auto file = fixture.home().writeLines("diary/Evening reading.srml", diaryReading());
    fixture.arguments = {QString::fromStdString(file.string())};
    const auto window = fixture.start();

    // Rendered, so the picture shows it; not written, so neither named nor
    // shown on its page.
    QCOMPARE(fixture.prompter.messages.size(), 1u);
    QCOMPARE(window->state().session().reading(), diaryReading());
    // The image is rendered, yet the name edit stays empty and the card table stays hidden because
    // the page was not written.
    QVERIFY(!widget<QLabel>(window.get(), "ImageCardTable")->pixmap().isNull());
    QVERIFY(widget<QLineEdit>(window.get(), "Edit2")->text().isEmpty());
    QVERIFY(!window->pages()->isTabVisible(MainWindow::CardTable));
}

void StartupTest::russianBuildCaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    // Each row gives a control's object name and the caption it must show in the Russian build.
    QTest::newRow("page") << QStringLiteral("TabSheet2") << QStringLiteral(u"Новый расклад");
    QTest::newRow("about page") << QStringLiteral("TabSheet5") << QStringLiteral(u"О программе");
    QTest::newRow("sub-page") << QStringLiteral("TabSheet7")
                              << QStringLiteral(u"Редактор названий карт");
    QTest::newRow("button") << QStringLiteral("Button2")
                            << QStringLiteral(u"Тасовать и Разложить карты");
    QTest::newRow("check box") << QStringLiteral("CheckBox2") << QStringLiteral(u"Запомнить имя");
    QTest::newRow("radio") << QStringLiteral("RadioButton3")
                           << QStringLiteral(u"Использовать всю колоду (78 карт)");
    QTest::newRow("labelled edit") << QStringLiteral("LabeledEdit1") << QStringLiteral(u"Имя:");
    QTest::newRow("group") << QStringLiteral("GroupBox4") << QStringLiteral(u"Выберите расклад");
    QTest::newRow("label") << QStringLiteral("Label64") << QStringLiteral(u"Язык: Русский");
    QTest::newRow("card table") << QStringLiteral("ButtonFSV") << QStringLiteral(u"Во весь экран");
}

void StartupTest::russianBuildCaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);
    ProgramFixture fixture;
    // The language is set before start() so every caption is built in Russian from the beginning.
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    QWidget* target = window->findChild<QWidget*>(control);
    QVERIFY(target);
    QString shown;
    // A tab page's parent is the tab widget's internal stack, whose parent is the QTabWidget
    // itself, so pages take their caption from the tab text.
    if (auto* tabs = qobject_cast<QTabWidget*>(target->parentWidget()->parentWidget()))
        shown = tabs->tabText(tabs->indexOf(target));
    else if (auto* button = qobject_cast<QAbstractButton*>(target))
        shown = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(target))
        shown = group->title();
    else if (auto* label = qobject_cast<QLabel*>(target))
        shown = label->text();
    else
        shown =
            widget<QLabel>(window.get(), (control + QStringLiteral("Label")).toLatin1())->text();
    QCOMPARE(shown, caption);
    // The report words switch with the interface language too, not just the widget captions.
    QCOMPARE(reportWords().dateCaption, std::string("Дата"));
}

void StartupTest::secondInstanceRaisesTheFirst()
{
    // The process id is part of the name, so parallel runs of the test do not share a socket.
    const QString name = QStringLiteral("kestrava-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    QVERIFY(first.claim());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    SingleInstance second(name);
    // The second instance fails to claim the name and asks the first to raise; wait() returns once
    // raiseRequested arrives.
    QVERIFY(!second.claim());
    QVERIFY(raised.wait());
}

void StartupTest::instancesAreKeptApartByProgramFolder()
{
    const TempProgramFolder a;
    const TempProgramFolder b;
    // The link points at folder a, so both paths must give the same socket name; the names must be
    // resolved from the real path.
    std::filesystem::create_directory_symlink(a.root(), b.root() / "link");
    QCOMPARE(SingleInstance::socketName(a.root()), SingleInstance::socketName(b.root() / "link"));
    QVERIFY(SingleInstance::socketName(a.root()) != SingleInstance::socketName(b.root()));

    // Another folder's instance does not absorb this one's start.
    SingleInstance other(SingleInstance::socketName(b.root()));
    QVERIFY(other.claim());
    SingleInstance mine(SingleInstance::socketName(a.root()));
    QVERIFY(mine.claim());
}

void StartupTest::secondStartOfTheProgramEnds()
{
    // The socket name comes from the built program's own folder, so the launched process sees this
    // instance as the first.
    SingleInstance first(
        SingleInstance::socketName(std::filesystem::path(KESTRAVA_PROGRAM).parent_path()));
    if (!first.claim())
        QSKIP("the program runs already for this user");
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QProcess second;
    second.start(QStringLiteral(KESTRAVA_PROGRAM), {});
    // The second start must end on its own with exit code 0, well within the 60-second limit.
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The signal may already have arrived while waiting for the process, so a count of 1 is
    // accepted before waiting.
    QVERIFY(raised.count() == 1 || raised.wait());
}

void StartupTest::aFolderThatCannotBeWrittenStopsTheStart_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("said");
    // Each row gives the interface language, the errno reason and the phrase the box must contain
    // for it.
    QTest::newRow("read-only, English")
        << QStringLiteral("EN") << EROFS << QStringLiteral("the file system is read-only");
    QTest::newRow("read-only, Russian") << QStringLiteral("RU") << EROFS
                                        << QStringLiteral(u"файловая система доступна только для "
                                                          u"чтения");
    QTest::newRow("a file in the way, Russian")
        << QStringLiteral("RU") << ENOTDIR << QStringLiteral(u"на месте папки стоит файл");
}

// The box as the program shows it: the folder, the reason and the way out,
// whole in the interface language; OK ends the program with a failure.
void StartupTest::aFolderThatCannotBeWrittenStopsTheStart()
{
    QFETCH(QString, language);
    QFETCH(int, reason);
    QFETCH(QString, said);
    // Sets the interface language used by the failure box while this object lives.
    const InterfaceTranslation translation(language);
    // A Cyrillic path checks that non-ASCII folder names appear intact in the text.
    const std::filesystem::path folder = "/дом/анна/Kestrava";
    const UnusableProgramFolder failure(folder, std::error_code(reason, std::generic_category()));
    QString shown;
    // reportStartFailure blocks in a modal box, so a timer polls every 10 ms for the active
    // QMessageBox, records its text, clicks OK and then stops and deletes itself.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        shown = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    timer->start();

    // Clicking OK makes reportStartFailure return a non-zero code, which the program uses as its
    // failure exit.
    QVERIFY(reportStartFailure(failure) != 0);

    QVERIFY2(shown.contains(QString::fromStdString(folder.string())), qPrintable(shown));
    QVERIFY2(shown.contains(said), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("KESTRAVA_HOME=")), qPrintable(shown));
    if (language == QLatin1String("RU")) {
        // Whole: no English word besides the names of the variable and the program.
        QString rest = shown;
        // Removing "Kestrava" case-insensitively also strips it from the folder path, so any run
        // of two Latin letters left over counts as untranslated English.
        rest.remove(QStringLiteral("KESTRAVA_HOME"), Qt::CaseInsensitive);
        rest.remove(QStringLiteral("Kestrava"), Qt::CaseInsensitive);
        QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))),
                 qPrintable(shown));
    }
}

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(StartupTest)
#include "startupTest.moc"
