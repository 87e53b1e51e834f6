/*
 * Deals the "Three Cards" spread in a real main window and then drives each way the card table
 * gives the reading out: saving it to the database, saving RTF, a JPEG screenshot, the HTML export
 * page, a PDF, printing, and the full-screen view. Each test builds its own ProgramFixture and
 * loads its ScriptedPrompter beforehand with the file choices and answers the program will ask
 * for. The checks then read back the questions, messages and dialog folders, names and filters the
 * prompter recorded. Controls are reached by their object names. The PDF checks run the poppler
 * command-line tools on the written file and parse their text output.
 */
#include "core/TextFile.h"
#include "core/jpeg/JpegFile.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/table/CardTablePage.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <sys/stat.h>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// The overwrite question as the prompter records it, compared whole, line break included.
const std::string kOverwrite =
    "Spread with same name already exists in DataBase.\nOverwrite existing spread with new one?";
// Compared byte for byte, so the trailing blanks belong to the expected text.
const std::string kSuccess = "Success!              ";

// Every later step needs the table, so a deal that does not reach it stops the whole run through
// qFatal instead of failing one check.
std::unique_ptr<MainWindow> dealt(ProgramFixture& fixture)
{
    auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    if (!window->pages()->isTabVisible(MainWindow::CardTable))
        qFatal("the deal did not reach the card table");
    return window;
}

// A deal for a named person whose name the report carries.
std::unique_ptr<MainWindow> dealtForAnna(ProgramFixture& fixture)
{
    auto window = fixture.start();
    // The preference is switched on before typing and dealing, so the name typed into LabeledEdit1
    // becomes part of the reading and reaches the report that verifyPrintedReading reads.
    window->state().preferences().update([](Preferences& p) { p.addName = true; });
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Anna Maria"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    return window;
}

// What a PDF reader finds in a file: its text, its paper and its pictures.
struct PdfReading
{
    // Raw standard output of pdftotext, pdfinfo and pdfimages -list, in that order; empty when a
    // tool gave nothing.
    QString text;
    QString info;
    QString images;

    // Reads the "Page size: W x H pts" line of pdfinfo and rounds each side to whole points. A4
    // portrait is 595.276 x 841.89 pts, which rounds to 595 and 842; a landscape page gives 842 x
    // 595 and fails, since the order is checked.
    bool onA4() const
    {
        const auto size =
            QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
        return size.hasMatch() && qRound(size.captured(1).toDouble()) == 595 &&
               qRound(size.captured(2).toDouble()) == 842;
    }
    // An absent "Pages:" line leaves the capture empty, and toInt of an empty string gives 0.
    int pages() const
    {
        return QRegularExpression(QStringLiteral("Pages: +([0-9]+)"))
            .match(info)
            .captured(1)
            .toInt();
    }
    // pdfimages lists two header lines, then one line per picture.
    qsizetype pictures() const { return images.count(QLatin1Char('\n')) - 2; }
};

// Runs the three tools one after another, each allowed 30 seconds. A failure only warns with the
// tool's standard error and still returns whatever output there was, so the checks that follow
// fail and show that output.
PdfReading readPdf(const std::filesystem::path& pdf)
{
    const QString file = pathText(pdf);
    const auto run = [&](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        // waitForFinished also returns false when the tool could not be started at all, for
        // example when it is not installed.
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            qWarning("%s (poppler-utils, scripts/setup --tests) cannot read %s: %s",
                     qPrintable(tool), qPrintable(file),
                     process.readAllStandardError().constData());
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // "-raw" keeps the text in the order it was drawn and "-" sends it to standard output; the
    // three results fill text, info and images in declaration order.
    return {run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")}),
            run(QStringLiteral("pdfinfo"), {file}),
            run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})};
}

// The spread, the person, the title of every card that fell and the cards'
// pictures are printed, on A4 paper.
void verifyPrintedReading(MainWindow& window, const std::filesystem::path& pdf)
{
    const PdfReading reading = readPdf(pdf);
    QVERIFY2(reading.onA4(), qPrintable(reading.info));
    QVERIFY2(reading.text.contains(QStringLiteral("THREE CARDS")), qPrintable(reading.text));
    QVERIFY2(reading.text.contains(QStringLiteral("Name: Anna Maria")), qPrintable(reading.text));
    const auto titles = window.state().titleList();
    // Card ids are decimal strings that index titleList; the three-card spread yields exactly
    // three.
    const Lines& fortune = window.state().session().rendered().fortune;
    QCOMPARE(fortune.size(), 3u);
    // Each id is parsed with std::stoul; escape keeps any punctuation in a title literal inside
    // the pattern.
    for (const std::string& id : fortune) {
        // "Title 1" must not be found in "Title 12".
        const QRegularExpression title(
            QRegularExpression::escape(QString::fromStdString(titles[std::stoul(id)])) +
            QStringLiteral("(?![0-9])"));
        QVERIFY2(reading.text.contains(title), qPrintable(title.pattern() + reading.text));
    }
    // The three cards on the table and the first card's picture beside its text.
    QVERIFY2(reading.pictures() >= 4, qPrintable(reading.images));
}

// Select-all and Delete clear the box through key events rather than setText, so the box's own
// symbol filtering and the enabling of Button4 react just as they would to a user; the new name is
// then typed key by key.
void setName(QWidget* window, const QString& name)
{
    auto* box = widget<QLineEdit>(window, "Edit2");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, name);
}

} // namespace

// QtTest runs each private slot as a test, in the order declared; a slot ending in _data fills a
// table and its partner runs once per row, reading the columns with QFETCH.
class TableTest : public QObject
{
    Q_OBJECT

private slots:
    void saveSrml_data();
    void saveSrml();
    void nameBoxDropsRestrictedSymbols();
    void saveRtf_data();
    void saveRtf();
    void saveRtfAsksBeforeReplacing_data();
    void saveRtfAsksBeforeReplacing();
    void saveRtfAsksInTheRealQuestionBox();
    void screenshot_data();
    void screenshot();
    void saveHtmlShowsAndSavesTheExportPage();
    void saveHtmlAsksBeforeReplacing();
    void saveHtmlReportsAFailedSave();
    void saveHtmlWritesThroughTheSavePath_data();
    void saveHtmlWritesThroughTheSavePath();
    void savePdfPrintsTheReportOnA4();
    void savePdfAsksBeforeReplacing_data();
    void savePdfAsksBeforeReplacing();
    void savePdfReportsAFailedSave();
    void printPrintsTheReportOnTheChosenPrinter();
    void printCancelledPrintsNothing();
    void exportsStartOnTheDesktopOnlyWhenItExists();
    void fullScreenAndBackToNewReading();
    void alwaysFullScreenTakesADealToFullScreen();
};

// exists puts an old file at the target; answer is the scripted reply to the overwrite question
// and goes unused where no question comes; written means the target ends up holding the new
// reading; unwritable puts a plain file where the database folder should be.
void TableTest::saveSrml_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("unwritable");
    QTest::newRow("new name") << false << int(Answer::Cancel) << true << false;
    QTest::newRow("existing name, No") << true << int(Answer::No) << false << false;
    QTest::newRow("existing name, Cancel") << true << int(Answer::Cancel) << false << false;
    QTest::newRow("existing name, Yes") << true << int(Answer::Yes) << true << false;
    QTest::newRow("database cannot be written") << false << int(Answer::Cancel) << false << true;
}

// Saves the dealt reading under a name into the database and checks the question, the file, the
// messages, the focus and which store My Readings shows afterwards.
void TableTest::saveSrml()
{
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(bool, unwritable);
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    // Moves My Readings off the database store first, so the last checks can tell whether saving
    // switched it back (store 1, RadioButton4) or left it on store 2.
    click(window.get(), "RadioButton5");
    window->pages()->setCurrentIndex(MainWindow::CardTable);
    const auto target = fixture.folder().database() / "My reading.srml";
    if (exists)
        fixture.home().writeLines("database/My reading.srml", {"old"});
    if (unwritable)
        fixture.home().writeLines("database", {"a file where the folder should be"});
    fixture.prompter.answers.push_back(static_cast<Answer>(answer));
    // The blanks around the name are trimmed: "  My reading " is saved as "My reading.srml", the
    // target checked below.
    setName(window.get(), QStringLiteral("  My reading "));
    // Each change of the database index records how many messages had been said by then; {0} means
    // exactly one re-read, before the success message.
    std::vector<std::size_t> refreshes; // the messages said at each re-read of the list
    QObject::connect(&window->state().storeIndex(Store::Database), &StoreIndexModel::changed,
                     window.get(), [&] { refreshes.push_back(fixture.prompter.messages.size()); });
    click(window.get(), "Button4");

    QCOMPARE(fixture.prompter.questions.size(), exists ? 1u : 0u);
    if (exists)
        QCOMPARE(fixture.prompter.questions.front(), kOverwrite);
    if (!unwritable)
        QCOMPARE(readLines(target), written ? window->state().session().reading() : Lines{"old"});
    // After a declined overwrite the focus goes back to the name box, so another name can be typed
    // at once.
    if (exists && !written)
        QVERIFY(widget<QLineEdit>(window.get(), "Edit2")->hasFocus());
    // Success is said only after writing; an error says itself and leaves
    // the store shown as it was, anything else shows the database.
    QCOMPARE(fixture.prompter.messages.size(), written || unwritable ? 1u : 0u);
    if (written)
        QCOMPARE(fixture.prompter.messages.front(), kSuccess);
    QCOMPARE(refreshes, written ? std::vector<std::size_t>{0} : std::vector<std::size_t>{});
    QCOMPARE(window->state().preferences().get().savedReadingsStore, unwritable ? 2 : 1);
    QCOMPARE(widget<QRadioButton>(window.get(), "RadioButton4")->isChecked(), !unwritable);
}

// Typed symbols that cannot stand in a file name are dropped as they arrive, and the save button
// follows whether a usable name remains.
void TableTest::nameBoxDropsRestrictedSymbols()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    setName(window.get(), QStringLiteral("a/b|c\\d^e:f*g<h?i>j\"k"));
    // The ten symbols go and the eleven letters stay, in order.
    QCOMPARE(widget<QLineEdit>(window.get(), "Edit2")->text(), QStringLiteral("abcdefghijk"));
    QVERIFY(widget<QPushButton>(window.get(), "Button4")->isEnabled());
    setName(window.get(), QString());
    QVERIFY(!widget<QPushButton>(window.get(), "Button4")->isEnabled());
    // Blanks alone are no name: the file would be a hidden ".srml".
    setName(window.get(), QStringLiteral("   "));
    QVERIFY(!widget<QPushButton>(window.get(), "Button4")->isEnabled());
    // A symbol typed in the middle goes; the cursor stays where the user types.
    auto* box = widget<QLineEdit>(window.get(), "Edit2");
    setName(window.get(), QStringLiteral("abc"));
    // Trace: after "abc" the cursor is at 3 and Left moves it to 2; "?" is dropped, "x" goes in at
    // 2, giving "abxc" with the cursor after the x at 3.
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClicks(box, QStringLiteral("?x"));
    QCOMPARE(box->text(), QStringLiteral("abxc"));
    QCOMPARE(box->cursorPosition(), 3);
}

// An empty file stands for a cancelled dialog; "missing/" names a folder that is never made.
void TableTest::saveRtf_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("error");
    QTest::newRow("chosen file") << QStringLiteral("out/reading.rtf") << true << false;
    QTest::newRow("cancelled") << QString() << false << false;
    QTest::newRow("folder that does not exist")
        << QStringLiteral("missing/reading.rtf") << false << true;
}

void TableTest::saveRtf()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    QFETCH(bool, error);
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    // Creating the placeholder makes the "out" folder, so the "chosen file" row has a folder to
    // write into.
    fixture.home().writeLines("out/placeholder.txt", {});
    const auto target = fixture.home().root() / file.toStdString();
    if (file.isEmpty())
        fixture.prompter.files.push_back(std::nullopt);
    else
        fixture.prompter.files.push_back(target);
    click(window.get(), "ButtonSaveRTF");

    // The dialog opens exactly once, offering only the RTF filter, in every row, the cancelled one
    // included.
    QCOMPARE(fixture.prompter.dialogFilters,
             std::vector<std::string>{"Rich Text Format File (*.rtf)"});
    // A cancelled row has no target to look for, so the empty-file check comes first.
    QCOMPARE(!file.isEmpty() && std::filesystem::exists(target), written);
    if (written)
        QVERIFY(readFile(target).starts_with("{\\rtf1"));
    // A file that cannot be written is reported, not passed over.
    QCOMPARE(fixture.prompter.messages.size(), error ? 1u : 0u);
}

void TableTest::saveRtfAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("No") << int(Answer::No) << false;
    QTest::newRow("Cancel") << int(Answer::Cancel) << false;
    QTest::newRow("Yes") << int(Answer::Yes) << true;
}

// The existing file has a name outside ASCII, so the question must carry the path text unchanged.
void TableTest::saveRtfAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    const std::string name = "существующий.rtf";
    fixture.home().writeRaw(name, "{}");
    const auto target = fixture.home().root() / name;
    fixture.prompter.files.push_back(target);
    fixture.prompter.answers.push_back(static_cast<Answer>(answer));
    click(window.get(), "ButtonSaveRTF");

    // Exactly one question, with the full path as std::filesystem gives it.
    QCOMPARE(
        fixture.prompter.questions,
        std::vector<std::string>{target.string() + " already exists.\nDo you want to replace it?"});
    if (replaced)
        QVERIFY(readFile(target).starts_with("{\\rtf1"));
    else
        QCOMPARE(readFile(target), std::string("{}"));
    // Declining to replace is no error, so nothing is reported in any row.
    QVERIFY(fixture.prompter.messages.empty());
}

// The save dialog from the script, the question in the program's own box.
class RealQuestions : public ScriptedPrompter
{
public:
    GuiPrompter real;
    Answer ask(std::string_view question) override
    {
        questions.emplace_back(question);
        return real.ask(question);
    }
};

void TableTest::saveRtfAsksInTheRealQuestionBox()
{
    ProgramFixture fixture;
    RealQuestions prompter;
    // Set before start, so the window asks through this prompter rather than the fixture's
    // scripted one.
    fixture.realPrompter = &prompter;
    const auto window = dealt(fixture);
    prompter.real.setParent(window.get());
    const std::string name = "существующий.rtf";
    fixture.home().writeRaw(name, "{}");
    const auto target = fixture.home().root() / name;
    prompter.files.push_back(target);
    QString asked;
    QString caption;
    // The question box runs its own modal loop inside click, so the test can only answer it from a
    // timer started beforehand. The timer polls every 10 ms, stops at the first visible message
    // box, records its text and title and clicks No, which lets click return.
    auto* answer = new QTimer(window.get());
    answer->setInterval(10);
    connect(answer, &QTimer::timeout, window.get(), [&, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        answer->stop();
        asked = box->text();
        caption = box->windowTitle();
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    answer->start();
    click(window.get(), "ButtonSaveRTF");

    QCOMPARE(caption, QStringLiteral("What to do?"));
    QCOMPARE(asked,
             pathText(target) + QStringLiteral(" already exists.\nDo you want to replace it?"));
    // Answering No in the real box leaves the old bytes.
    QCOMPARE(readFile(target), std::string("{}"));
}

// Rows without a question carry Cancel, which is never consumed; the last row points into a folder
// that does not exist, which must end in a message.
void TableTest::screenshot_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    const QString table = QStringLiteral("table.jpg");
    QTest::newRow("new file") << table << false << int(Answer::Cancel) << true;
    QTest::newRow("existing file, No") << table << true << int(Answer::No) << false;
    QTest::newRow("existing file, Yes") << table << true << int(Answer::Yes) << true;
    QTest::newRow("folder that does not exist")
        << QStringLiteral("missing/table.jpg") << false << int(Answer::Cancel) << false;
}

void TableTest::screenshot()
{
    QFETCH(QString, file);
    QFETCH(bool, exists);
    QFETCH(int, answer);
    QFETCH(bool, written);
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    const auto target = fixture.home().root() / file.toStdString();
    if (exists)
        fixture.home().writeRaw("table.jpg", "old");
    fixture.prompter.answers.push_back(static_cast<Answer>(answer));
    fixture.prompter.files.push_back(target);
    click(window.get(), "ButtonScreenshot");

    QCOMPARE(fixture.prompter.dialogFilters, std::vector<std::string>{"KAJPEG Image File (*.jpg)"});
    QCOMPARE(fixture.prompter.questions.size(), exists ? 1u : 0u);
    // A written picture is decoded and must be as large as the session's rendered table picture.
    if (written) {
        const RgbImage picture = decodeJpeg(target);
        QCOMPARE(QSize(picture.width, picture.height),
                 window->state().session().picture().image().size());
    } else if (exists) {
        QCOMPARE(readFile(target), std::string("old"));
    }
    // A picture that cannot be written is reported.
    QCOMPARE(fixture.prompter.messages.size(), !written && !exists ? 1u : 0u);
}

// Saving HTML switches the dock to its export page, shows the preview panel and writes the page
// the preview shows.
void TableTest::saveHtmlShowsAndSavesTheExportPage()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    auto* tabs = widget<QTabBar>(window.get(), "DockTabSet1");
    // Tab 0 is selected first, so the later switch to tab 2 can only come from the button.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    const auto target = fixture.home().root() / "page.html";
    fixture.prompter.files.push_back(target);
    click(window.get(), "Button6");

    QCOMPARE(tabs->currentIndex(), 2);
    QVERIFY(widget<QWidget>(window.get(), "PanelPreviewHTML")->isVisible());
    // The view's own dialog: the program gives it neither folder nor name.
    QCOMPARE(fixture.prompter.dialogFolders, std::vector<std::filesystem::path>{{}});
    QCOMPARE(fixture.prompter.dialogNames, std::vector<std::string>{""});
    // The view writes the file after click returns, hence the waits of up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(target), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(readFile(target).find("Three Cards") != std::string::npos, 20000);
    // The page's own bytes: nothing the view adds for a screen reader is saved.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(target), readFile(window->state().previewFile()), 20000);
}

// The view asks before replacing an existing page, and No leaves it untouched.
void TableTest::saveHtmlAsksBeforeReplacing()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    fixture.home().writeRaw("page.html", "old");
    const auto target = fixture.home().root() / "page.html";
    fixture.prompter.files.push_back(target);
    fixture.prompter.answers.push_back(Answer::No);
    click(window.get(), "Button6");

    QCOMPARE(
        fixture.prompter.questions,
        std::vector<std::string>{target.string() + " already exists.\nDo you want to replace it?"});
    // Half a second for any late write to show before the old bytes are checked.
    QTest::qWait(500);
    QCOMPARE(readFile(target), std::string("old"));
}

void TableTest::saveHtmlReportsAFailedSave()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    // A folder in the file's place: the page cannot be written there.
    std::filesystem::create_directories(fixture.home().root() / "page.html");
    fixture.prompter.files.push_back(fixture.home().root() / "page.html");
    // Something stands at the target, so the replace question comes first; Yes lets the save go
    // ahead and fail.
    fixture.prompter.answers.push_back(Answer::Yes);
    click(window.get(), "Button6");

    QTRY_COMPARE_WITH_TIMEOUT(fixture.prompter.messages.size(), 1u, 20000);
    QVERIFY(fixture.prompter.messages.front().starts_with("Cannot save "));
}

// there names what stands at the target before saving: a file, a symbolic link to a file, a
// folder, or a FIFO.
void TableTest::saveHtmlWritesThroughTheSavePath_data()
{
    QTest::addColumn<QString>("there");
    // What the message gives as the reason; empty when the page is saved.
    QTest::addColumn<QString>("reason");
    QTest::newRow("a file") << "file" << QString();
    QTest::newRow("a link to a file") << "link" << QString();
    QTest::newRow("a folder") << "folder" << QStringLiteral("It is a folder.");
    QTest::newRow("a FIFO nobody reads") << "fifo" << QStringLiteral("Nothing reads from it.");
}

void TableTest::saveHtmlWritesThroughTheSavePath()
{
    QFETCH(QString, there);
    QFETCH(QString, reason);
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    const std::filesystem::path root = fixture.home().root();
    const std::filesystem::path target = root / "page.html";
    if (there == QLatin1String("file")) {
        fixture.home().writeRaw("page.html", "old");
    } else if (there == QLatin1String("link")) {
        fixture.home().writeRaw("real.html", "old");
        // The link's relative target is resolved from the link's own folder, so it names
        // root/real.html.
        std::filesystem::create_symlink("real.html", target);
    } else if (there == QLatin1String("folder")) {
        std::filesystem::create_directories(target);
    } else {
        // mkfifo returns 0 on success; no process opens the FIFO for reading.
        QCOMPARE(::mkfifo(target.c_str(), 0600), 0);
    }
    auto* view = widget<HtmlView>(window.get(), "CppWebBrowserPreview");
    // Exactly one of the two view signals must fire in each row.
    QSignalSpy saved(view, &HtmlView::saved);
    QSignalSpy failed(view, &HtmlView::saveFailed);
    fixture.prompter.files.push_back(target);
    fixture.prompter.answers.push_back(Answer::Yes);
    click(window.get(), "Button6");

    // Something stands at the target in every row, so each asks once before saving.
    QCOMPARE(fixture.prompter.questions.size(), 1u);
    const std::string preview = readFile(window->state().previewFile());
    if (reason.isEmpty()) {
        QCOMPARE(saved.count(), 1);
        QCOMPARE(failed.count(), 0);
        QVERIFY(fixture.prompter.messages.empty());
        QCOMPARE(readFile(target), preview);
        // A link stays a link; the file it names takes the page.
        QCOMPARE(std::filesystem::is_symlink(target), there == QLatin1String("link"));
    } else {
        QCOMPARE(saved.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(fixture.prompter.messages.size(), 1u);
        const std::string& message = fixture.prompter.messages.front();
        // The message has the form "Cannot save <path>: <reason>", with the reason from the data
        // row at its end.
        QVERIFY2(message.starts_with("Cannot save " + target.string() + ": "), message.c_str());
        QVERIFY2(message.ends_with(reason.toStdString()), message.c_str());
        // What stood there stays as it was.
        QCOMPARE(std::filesystem::is_directory(target), there == QLatin1String("folder"));
        QCOMPARE(std::filesystem::is_fifo(target), there == QLatin1String("fifo"));
    }
    // Nothing half-written is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(root))
        QVERIFY2(!isTemporaryFileName(entry.path().filename().string()), entry.path().c_str());
}

// The PDF is saved in the background while the button stays disabled; pdfSaved carries the written
// path as its first argument.
void TableTest::savePdfPrintsTheReportOnA4()
{
    ProgramFixture fixture;
    const auto window = dealtForAnna(fixture);
    auto* page = window->findChild<CardTablePage*>();
    QSignalSpy saved(page, &CardTablePage::pdfSaved);
    const auto target = fixture.home().root() / "reading.pdf";
    fixture.prompter.files.push_back(target);
    auto* button = widget<QPushButton>(window.get(), "ButtonSavePdf");
    // The accessible name wins when one is set; otherwise the button's visible text must read
    // "Save PDF".
    QCOMPARE(button->accessibleName().isEmpty() ? button->text() : button->accessibleName(),
             QStringLiteral("Save PDF"));
    click(window.get(), "ButtonSavePdf");

    // back() is the filter of the latest dialog.
    QCOMPARE(fixture.prompter.dialogFilters.back(), std::string("PDF Document (*.pdf)"));
    // The page printed is the report, shown while it prints; one print at a time.
    QCOMPARE(widget<QTabBar>(window.get(), "DockTabSet1")->currentIndex(), 1);
    QVERIFY(!button->isEnabled());
    // Printing the report may take a while, so the signal is awaited for up to 30 seconds before
    // the button must be enabled again.
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
    QVERIFY(button->isEnabled());
    QCOMPARE(saved.front().front().toString(), pathText(target));
    QVERIFY(fixture.prompter.messages.empty());
    verifyPrintedReading(*window, target);
}

void TableTest::savePdfAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("No") << int(Answer::No) << false;
    QTest::newRow("Cancel") << int(Answer::Cancel) << false;
    QTest::newRow("Yes") << int(Answer::Yes) << true;
}

// The replace question comes before any printing; only Yes leads to pdfSaved and a file starting
// with "%PDF-".
void TableTest::savePdfAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    ProgramFixture fixture;
    const auto window = dealtForAnna(fixture);
    QSignalSpy saved(window->findChild<CardTablePage*>(), &CardTablePage::pdfSaved);
    fixture.home().writeRaw("reading.pdf", "old");
    const auto target = fixture.home().root() / "reading.pdf";
    fixture.prompter.files.push_back(target);
    fixture.prompter.answers.push_back(static_cast<Answer>(answer));
    click(window.get(), "ButtonSavePdf");

    QCOMPARE(
        fixture.prompter.questions,
        std::vector<std::string>{target.string() + " already exists.\nDo you want to replace it?"});
    if (replaced) {
        QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 30000);
        QVERIFY(readFile(target).starts_with("%PDF-"));
    } else {
        // Half a second for a stray write to show; the button must be enabled, since no print
        // runs.
        QTest::qWait(500);
        QCOMPARE(readFile(target), std::string("old"));
        QVERIFY(widget<QPushButton>(window.get(), "ButtonSavePdf")->isEnabled());
    }
}

// A folder in the file's place makes the save fail: one message naming the file, no pdfSaved, and
// the button enabled again.
void TableTest::savePdfReportsAFailedSave()
{
    ProgramFixture fixture;
    const auto window = dealtForAnna(fixture);
    QSignalSpy saved(window->findChild<CardTablePage*>(), &CardTablePage::pdfSaved);
    // A folder in the file's place: the document cannot be written there.
    const auto target = fixture.home().root() / "reading.pdf";
    std::filesystem::create_directories(target);
    fixture.prompter.files.push_back(target);
    fixture.prompter.answers.push_back(Answer::Yes);
    click(window.get(), "ButtonSavePdf");

    QTRY_COMPARE_WITH_TIMEOUT(fixture.prompter.messages.size(), 1u, 30000);
    QVERIFY2(fixture.prompter.messages.front().find("reading.pdf") != std::string::npos,
             fixture.prompter.messages.front().c_str());
    QCOMPARE(saved.size(), 0);
    // The folder stays empty: nothing was written inside it.
    QVERIFY(std::filesystem::is_empty(target));
    QVERIFY(widget<QPushButton>(window.get(), "ButtonSavePdf")->isEnabled());
}

// The chooser replaces the print dialog. It records the layout the program offered, sends the
// output to a PDF file and returns true as an accepted dialog would, so the printed pages can be
// read back with poppler.
void TableTest::printPrintsTheReportOnTheChosenPrinter()
{
    ProgramFixture fixture;
    const auto window = dealtForAnna(fixture);
    const auto target = fixture.home().root() / "printed.pdf";
    QPageLayout offered;
    window->findChild<CardTablePage*>()->setPrinterChooser([&](QPrinter& printer, QWidget*) {
        offered = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pathText(target));
        return true;
    });
    auto* button = widget<QPushButton>(window.get(), "ButtonPrint");
    // The text ends in the single ellipsis character, not three dots.
    QCOMPARE(button->text(), QStringLiteral("Print…"));
    click(window.get(), "ButtonPrint");

    // The dialog starts on A4 portrait.
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
    QCOMPARE(widget<QTabBar>(window.get(), "DockTabSet1")->currentIndex(), 1);
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
    QVERIFY(fixture.prompter.messages.empty());
    // The engine prints each page as a picture onto the printer, on the paper chosen.
    const PdfReading printed = readPdf(target);
    QVERIFY2(printed.onA4(), qPrintable(printed.info));
    QVERIFY(printed.pages() >= 1);
    QCOMPARE(printed.pictures(), printed.pages());
}

// A chooser that returns false acts as a cancelled dialog: it is consulted once, nothing prints,
// the button stays enabled and nothing is reported.
void TableTest::printCancelledPrintsNothing()
{
    ProgramFixture fixture;
    const auto window = dealtForAnna(fixture);
    int asked = 0;
    window->findChild<CardTablePage*>()->setPrinterChooser([&](QPrinter&, QWidget*) {
        ++asked;
        return false;
    });
    click(window.get(), "ButtonPrint");
    QCOMPARE(asked, 1);
    QVERIFY(widget<QPushButton>(window.get(), "ButtonPrint")->isEnabled());
    QVERIFY(fixture.prompter.messages.empty());
}

void TableTest::exportsStartOnTheDesktopOnlyWhenItExists()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    // HOME and XDG_CONFIG_HOME are saved so they can be put back before any check can return
    // early.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const auto user = fixture.home().root() / "user";
    std::filesystem::create_directories(user / "config");
    // The home now points into the temporary folder, where user/Desktop does not exist until after
    // the RTF save.
    qputenv("HOME", QByteArray::fromStdString(user.string()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((user / "config").string()));
    // The reading's name in Edit2, which both dialogs must propose as the file name.
    const std::string name = toBytes(widget<QLineEdit>(window.get(), "Edit2")->text());

    click(window.get(), "ButtonSaveRTF");
    std::filesystem::create_directories(user / "Desktop");
    click(window.get(), "ButtonScreenshot");
    // Restored before the checks, because a failing QCOMPARE returns from the test at once.
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);

    // Without a desktop folder the dialog keeps its own folder; the name is proposed apart.
    QCOMPARE(fixture.prompter.dialogFolders,
             (std::vector<std::filesystem::path>{{}, user / "Desktop"}));
    QCOMPARE(fixture.prompter.dialogNames, (std::vector<std::string>{name, name}));
}

// Full screen lifts Panel2 out of the card-table page into the window, hiding the pages and the
// status bar; "return" puts it back and opens New Reading.
void TableTest::fullScreenAndBackToNewReading()
{
    ProgramFixture fixture;
    const auto window = dealt(fixture);
    QWidget* page = window->pages()->widget(MainWindow::CardTable);
    QWidget* panel = widget<QWidget>(window.get(), "Panel2");
    click(window.get(), "ButtonFSV");

    QVERIFY(!window->pages()->isVisible());
    QVERIFY(!window->statusBar()->isVisible());
    QVERIFY(panel->isVisible());
    // The panel now sits outside both the page stack and the card-table page.
    QVERIFY(!panel->isAncestorOf(window->pages()) && !page->isAncestorOf(panel));
    QVERIFY(!widget<QPushButton>(window.get(), "ButtonFSV")->isVisible());
    QVERIFY(widget<QPushButton>(window.get(), "ButtonNSV")->isVisible());
    QVERIFY(widget<QPushButton>(window.get(), "ButtonReturnNS")->isVisible());

    click(window.get(), "ButtonReturnNS");
    QVERIFY(window->pages()->isVisible());
    QVERIFY(window->statusBar()->isVisible());
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::NewReading));
    QVERIFY(page->isAncestorOf(panel));
    QCOMPARE(window->size(), QSize(796, 558));
    QVERIFY(!window->isFullScreen());
    // isVisibleTo(panel) checks the buttons against the panel itself, whatever the window around
    // it shows.
    QVERIFY(!widget<QPushButton>(window.get(), "ButtonNSV")->isVisibleTo(panel));
    QVERIFY(!widget<QPushButton>(window.get(), "ButtonReturnNS")->isVisibleTo(panel));
}

// CheckBox6, on the fourth tab of the preferences, makes a deal open straight in full screen;
// ButtonNSV then leads back to the pages on the card table, not on New Reading.
void TableTest::alwaysFullScreenTakesADealToFullScreen()
{
    ProgramFixture fixture;
    auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    widget<QTabWidget>(window.get(), "PageControl3")->setCurrentIndex(3);
    click(window.get(), "CheckBox6");
    window->pages()->setCurrentIndex(MainWindow::NewReading);
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button2");
    QVERIFY(!window->pages()->isVisible());
    QVERIFY(widget<QPushButton>(window.get(), "ButtonNSV")->isVisible());
    click(window.get(), "ButtonNSV");
    QVERIFY(window->pages()->isVisible());
    QCOMPARE(window->pages()->currentIndex(), int(MainWindow::CardTable));
}

// QTEST_MAIN builds the QApplication and runs the slots; the moc file is included because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TableTest)
#include "tableTest.moc"
