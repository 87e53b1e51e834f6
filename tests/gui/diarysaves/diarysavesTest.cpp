/*
 * Drives the readings editor's save buttons and checks what reaches the disk. Each test starts a
 * program fixture, picks a spread in ListBox3, opens the editor with Button16, sets cards with
 * setCard and then clicks a save button. The first test gives the fixture a GuiPrompter so the
 * toolkit's own save dialog opens; the results are read right after the click, so the dialog must
 * be answered while the click is still running, and whenSaveDialogOpens does that from a timer set
 * up beforehand. The second test keeps the scripted prompter, queues the file path for it and
 * checks the sections saved for a forty-position reading.
 */
#include "core/TextFile.h"
#include "core/diary/ReadingEditor.h"
#include "core/srml/SectionReader.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/Texts.h"
#include "support/GuiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;

namespace {

namespace fs = std::filesystem;

// Clicks the picture named ImageC plus the position, picks row `card` of ListBox8 and confirms
// with Button15; for position 2 and card 2 that is label ImageC2 and the list's third row, since
// rows count from zero.
void setCard(QWidget* window, int position, int card)
{
    auto* picture = widget<QLabel>(window, qPrintable(QStringLiteral("ImageC%1").arg(position)));
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    auto* chooser = widget<QListWidget>(window, "ListBox8");
    // Scrolled first so that visualItemRect lies inside the viewport; for an item scrolled out of
    // view the click point would fall outside it and miss.
    chooser->scrollToItem(chooser->item(card));
    QTest::mouseClick(chooser->viewport(), Qt::LeftButton, {},
                      chooser->visualItemRect(chooser->item(card)).center());
    click(window, "Button15");
}

// Runs `act` on the save dialog once it is shown; a dialog still open five
// seconds later is cancelled, so a failing test ends.
void whenSaveDialogOpens(std::function<void(QFileDialog*)> act)
{
    // Parented to the application so it outlives this function, polling every 20 ms among the
    // top-level widgets until a visible QFileDialog turns up.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            // Stopped and deleted as soon as a dialog is found, so `act` runs once.
            timer->stop();
            timer->deleteLater();
            // The QPointer becomes null if the dialog is gone by the time the five seconds pass,
            // so a closed dialog is never touched; using the dialog as context also drops the
            // single shot along with it.
            QTimer::singleShot(5000, dialog, [guard = QPointer<QFileDialog>(dialog)] {
                if (guard && guard->isVisible())
                    guard->reject();
            });
            act(dialog);
            return;
        }
    });
    timer->start();
}

// Resolves links and "." or ".." parts so the same folder reached by two spellings compares equal;
// for a path that does not exist the result is an empty string.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// The readings editor's saves: the real save dialog, and readings with more
// positions than the editor shows.
class DiarySavesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theSaveDialogOpensInTheDiary_data();
    void theSaveDialogOpensInTheDiary();
    void aReadingOfFortyPositionsIsSavedWithThirtySet();
};

void DiarySavesTest::initTestCase()
{
    // The dialog of the toolkit itself, the same on every desktop, so its fields can be read.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

// One row per save button; both must open the dialog in the diary folder with no name proposed.
void DiarySavesTest::theSaveDialogOpensInTheDiary_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Save as New") << QStringLiteral("ButtonSaveToDiary");
    QTest::newRow("Save Changes of a new reading") << QStringLiteral("Button20");
}

void DiarySavesTest::theSaveDialogOpensInTheDiary()
{
    QFETCH(QString, button);
    ProgramFixture fixture;
    GuiPrompter prompter;
    fixture.realPrompter = &prompter;
    const auto window = fixture.start();
    // The window exists only after start, so the prompter is given it as parent afterwards, making
    // the dialogs it opens children of the window.
    prompter.setParent(window.get());
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button16");
    for (int position = 1; position <= 3; ++position)
        setCard(window.get(), position, position);

    QString folder;
    // A marker that stays if the dialog has no fileNameEdit field, so the comparison with an empty
    // name then fails.
    QString proposed = QStringLiteral("<no name field>");
    whenSaveDialogOpens([&](QFileDialog* dialog) {
        folder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        proposed = name->text();
        // The proposed text is read before typing; selecting it all makes the typed name replace
        // it.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Maria"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    click(window.get(), qPrintable(button));

    const fs::path diary = fixture.folder().diary();
    QCOMPARE(canonical(folder), canonical(pathText(diary)));
    QCOMPARE(proposed, QString());
    QVERIFY(fs::exists(diary / "Maria.srml"));
    // The reading must go only into the diary, not into the home root.
    QVERIFY(!fs::exists(fixture.home().root() / "Maria.srml"));
    QCOMPARE(findSection(readLines(diary / "Maria.srml"), "FORTUNE"), (Lines{"1", "2", "3"}));

    // The saved reading must show on My Readings under its name without the extension once
    // RadioButton5 is chosen.
    window->pages()->setCurrentIndex(MainWindow::MyReadings);
    click(window.get(), "RadioButton5");
    QVERIFY(listEntries(window.get(), "FileListBox1").contains(QStringLiteral("Maria")));
}

void DiarySavesTest::aReadingOfFortyPositionsIsSavedWithThirtySet()
{
    ProgramFixture fixture;
    fixture.addSpread("Forty", 40);
    const auto window = fixture.start();
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Forty"));
    click(window.get(), "Button16");
    // Only the positions the editor shows can be set here.
    for (int position = 1; position <= kEditorPositions; ++position)
        setCard(window.get(), position, position);
    const fs::path file = fixture.folder().diary() / "Forty.srml";
    // The scripted prompter hands back this path as the chosen save file.
    fixture.prompter.files.push_back(file);
    click(window.get(), "ButtonSaveToDiary");

    QVERIFY(fixture.prompter.messages.empty());
    const Lines saved = readLines(file);
    Lines expected;
    // Forty lines: the first kEditorPositions hold their number, the rest are empty, so the
    // positions the editor never showed are still saved, blank.
    for (int position = 1; position <= 40; ++position)
        expected.push_back(position <= kEditorPositions ? std::to_string(position) : "");
    QCOMPARE(findSection(saved, "FORTUNE"), expected);
    // CARDS holds the reading's position count, while POSITIONS keeps one line for each of the
    // forty.
    QCOMPARE(findSection(saved, "CARDS"), Lines{"40"});
    QCOMPARE(findSection(saved, "POSITIONS").size(), std::size_t(40));
}

QTEST_MAIN(DiarySavesTest)
#include "diarysavesTest.moc"
