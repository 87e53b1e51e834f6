/*
 * Tests importing a folder of card pictures as a deck, and searching card descriptions. The import
 * dialog is opened from My Decks and reads a folder, mapping file names or numbers to cards and
 * listing what it could not place. Import then writes JPEG card pictures and a back into the deck
 * folder, selects the new deck and previews it. Further tests cover replacing a deck only after a
 * Yes, leaving no folder when a picture fails, the progress dialog with Cancel and its translated
 * texts, and thumbnails that keep the card's shape. Helpers write solid PNGs, read list texts and
 * open the dialog on a folder.
 */
#include "core/TextFile.h"
#include "core/cards/Card.h"
#include "core/jpeg/JpegFile.h"
#include "gui/models/AppState.h"
#include "gui/reference/ImportDeckDialog.h"
#include "gui/reference/ReadCardsPage.h"
#include "support/GuiFixture.h"

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using namespace kestrava;
using namespace kestrava::test;

namespace fs = std::filesystem;

namespace {

void png(const fs::path& file, int width, int height, QRgb colour)
{
    // Parent folders are made first. A failed save ends the whole run, since a missing picture
    // would make every later check meaningless.
    fs::create_directories(file.parent_path());
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    if (!picture.save(QString::fromStdString(file.string()), "PNG"))
        qFatal("cannot write %s", file.c_str());
}

std::string twoDigits(int n)
{
    // Pads to two digits: 7 gives "07", 21 stays "21".
    return (n < 10 ? "0" : "") + std::to_string(n);
}

QStringList texts(const QListWidget* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->item(i)->text();
    return all;
}

// Opens the import dialog from My Decks and reads a folder into it.
ImportDeckDialog* openAndRead(QWidget* window, const fs::path& folder)
{
    showPageOf(widget<QWidget>(window, "ButtonImportDeck"));
    click(window, "ButtonImportDeck");
    auto* dialog = window->findChild<ImportDeckDialog*>();
    // qFatal rather than QVERIFY, because QVERIFY returns nothing and this function returns a
    // pointer.
    if (!dialog || !dialog->isVisible())
        qFatal("the import dialog did not open");
    auto* edit = widget<QLineEdit>(dialog, "EditImportFolder");
    // The path is typed key by key into the folder field before Read is pressed.
    QTest::keyClicks(edit, QString::fromStdString(folder.string()));
    click(dialog, "ButtonImportRead");
    return dialog;
}

} // namespace

class DecksTest : public QObject
{
    Q_OBJECT

private slots:
    void pngTrumpsBecomeADeckThatShowsAndDeals();
    void theMappingNamesTheCardsAndWhatItCouldNotPlace();
    void replacingADeckAsks();
    void aFailureMidwayLeavesNoFolder();
    void theImportCountsThePicturesAndCancelLeavesNothing();
    void theProgressSpeaksTheSecondLanguage();
    void theThumbnailIsTheCardAsWritten();
    void searchingTheDescriptions();
};

void DecksTest::pngTrumpsBecomeADeckThatShowsAndDeals()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "incoming" / "Sunrise";
    // Twenty-two red trumps named "trump 00" to "trump 21", plus a dark blue back.
    for (int n = 0; n <= 21; ++n)
        png(source / ("trump " + twoDigits(n) + ".png"), 600, 1000, qRgb(200, 40, 40));
    png(source / "back.png", 600, 1000, qRgb(0, 0, 90));
    const auto window = fixture.start();
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    // The deck name defaults to the folder's name.
    QCOMPARE(widget<QLineEdit>(dialog, "EditImportName")->text(), QStringLiteral("Sunrise"));
    QTest::keyClicks(widget<QLineEdit>(dialog, "EditImportDesigner"), QStringLiteral("Ann"));
    QTest::keyClicks(widget<QPlainTextEdit>(dialog, "MemoImportDescription"),
                     QStringLiteral("Bright"));
    auto* import = widget<QPushButton>(dialog, "ButtonImport");
    QVERIFY(import->isEnabled());
    click(dialog, "ButtonImport");
    QVERIFY(fixture.prompter.messages.empty());
    QVERIFY(!dialog->isVisible());

    const fs::path deck = fixture.folder().deckFolder("Sunrise");
    QCOMPARE(deckSize(deck), std::string("22"));
    const RgbImage card = decodeJpeg(deck / "normal" / "21.jpg");
    // Cards are written at 144×233 whatever the source size, here 600×1000.
    QCOMPARE(card.width, 144);
    QCOMPARE(card.height, 233);
    // The first red sample is allowed to differ from 200 by up to 5, for JPEG loss.
    QVERIFY(std::abs(int(card.rgb[0]) - 200) < 6);
    QVERIFY(fs::is_regular_file(deck / "reversed" / "21.jpg"));
    QVERIFY(fs::is_regular_file(deck / "blank" / "0.jpg"));
    // The back keeps its blue: the blue channel stays above 60.
    QCOMPARE(decodeJpeg(deck / "back.jpg").rgb[2] > 60, true);

    // The new deck is the selected one, and its page shows.
    auto* decks = widget<QListWidget>(window.get(), "FileListBox2");
    QCOMPARE(decks->currentItem()->text(), QStringLiteral("Sunrise"));
    QCOMPARE(window->state().preferences().get().selectedDeck,
             std::optional<std::string>("Sunrise"));
    // The preview page shows the new card picture, the designer and the description typed into the
    // dialog.
    const std::string page = readFile(fixture.folder().cards() / "preview.srml");
    QVERIFY(page.find("Sunrise/normal/21.jpg") != std::string::npos);
    QVERIFY(page.find("<span class=\"ch\">Designer:</span> Ann<br />") != std::string::npos);
    QVERIFY(page.find("Bright<br />") != std::string::npos);
    QCOMPARE(widget<QWidget>(window.get(), "CppWebBrowser3")->accessibleName(),
             QStringLiteral("Deck page: Sunrise"));

    clickListEntry(window.get(), "ListBox3", QStringLiteral("Path of Trumps"));
    // Dealing Path of Trumps uses the new deck, so its name and a card title reach the report.
    click(window.get(), "Button2");
    QVERIFY(fixture.prompter.messages.empty());
    const std::string report = readFile(fixture.folder().xfiles() / "newSpread-0001.html");
    QVERIFY(report.find("Sunrise") != std::string::npos);
    QVERIFY(report.find("Title 21") != std::string::npos);
}

void DecksTest::theMappingNamesTheCardsAndWhatItCouldNotPlace()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "named";
    png(source / "the-fool.png", 30, 50, qRgb(1, 2, 3));
    png(source / "cups-ace.png", 30, 50, qRgb(1, 2, 3));
    png(source / "shop label.png", 30, 50, qRgb(1, 2, 3));
    const auto window = fixture.start();
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    auto* mapping = widget<QListWidget>(dialog, "ListImportMapping");
    // "the-fool" places card 21 and "cups-ace" card 37; each row shows the card number and title.
    QCOMPARE(texts(mapping), QStringList({QStringLiteral("21 Title 21"),
                                          QStringLiteral("37 Title 27 Title 41 Title 24")}));
    QCOMPARE(mapping->item(0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Card 21: Title 21, from the-fool.png"));
    QVERIFY(!mapping->item(0)->icon().isNull());
    QCOMPARE(texts(widget<QListWidget>(dialog, "ListImportUnplaced")),
             QStringList({QStringLiteral("shop label.png (its name names no card)")}));
    QVERIFY(widget<QLabel>(dialog, "LabelImportSummary")
                ->text()
                .contains(QStringLiteral("76 missing")));
    QVERIFY(!widget<QPushButton>(dialog, "ButtonImport")->isEnabled());

    // The same folder numbered 00-77 instead.
    fs::remove_all(source);
    // 78 numbered files, 00 to 77, replace the named ones.
    for (int n = 0; n <= 77; ++n)
        png(source / (twoDigits(n) + ".jpg"), 8, 12, qRgb(9, 9, 9));
    // Return in the folder field reads the folder again, and imports nothing.
    QTest::keyClick(widget<QLineEdit>(dialog, "EditImportFolder"), Qt::Key_Return);
    QCOMPARE(mapping->count(), 78);
    QVERIFY(dialog->isVisible());
    QVERIFY(!fs::exists(fixture.folder().deckFolder("named")));
    QVERIFY(widget<QPushButton>(dialog, "ButtonImport")->isEnabled());
    // Row 20 is taken from 00.jpg and row 36 from 36.jpg.
    QCOMPARE(mapping->item(20)->toolTip(), QStringLiteral("00.jpg"));
    QCOMPARE(mapping->item(36)->toolTip(), QStringLiteral("36.jpg"));
    // Choosing RadioImportIds reads the same names another way, and Import turns off with it.
    click(dialog, "RadioImportIds");
    QVERIFY(!widget<QPushButton>(dialog, "ButtonImport")->isEnabled());
    click(dialog, "ButtonImportCancel");
    QVERIFY(!dialog->isVisible());
    // Cancel closes the dialog without writing a deck folder.
    QVERIFY(!fs::exists(fixture.folder().deckFolder("named")));
}

void DecksTest::replacingADeckAsks()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "Full";
    for (int n = 1; n <= 22; ++n)
        png(source / (std::to_string(n) + ".png"), 20, 30, qRgb(5, 5, 5));
    const auto window = fixture.start();
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    // Answers are queued before the click that asks. No keeps the dialog open and the old 78-card
    // deck.
    fixture.prompter.answers.push_back(Answer::No);
    click(dialog, "ButtonImport");
    QCOMPARE(fixture.prompter.questions.size(), std::size_t(1));
    QVERIFY(fixture.prompter.questions.front().find("\"Full\"") != std::string::npos);
    QVERIFY(dialog->isVisible());
    QCOMPARE(deckSize(fixture.folder().deckFolder("Full")), std::string("78"));

    fixture.prompter.answers.push_back(Answer::Yes);
    click(dialog, "ButtonImport");
    QVERIFY(!dialog->isVisible());
    QCOMPARE(deckSize(fixture.folder().deckFolder("Full")), std::string("22"));
    // Replacing leaves the deck list with the same two names.
    QCOMPARE(texts(widget<QListWidget>(window.get(), "FileListBox2")),
             QStringList({QStringLiteral("Full"), QStringLiteral("Majors")}));
}

void DecksTest::aFailureMidwayLeavesNoFolder()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "Broken";
    for (int n = 1; n <= 22; ++n)
        png(source / (std::to_string(n) + ".png"), 20, 30, qRgb(5, 5, 5));
    // The PNG signature comes first but no picture follows, so decoding fails partway through the
    // import.
    fixture.home().writeRaw("Broken/17.png", "\x89PNG\r\n\x1a\n but not a picture");
    const auto window = fixture.start();
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    click(dialog, "ButtonImport");
    QCOMPARE(fixture.prompter.messages.size(), std::size_t(1));
    QVERIFY(fixture.prompter.messages.front().find("17.png") != std::string::npos);
    QVERIFY(dialog->isVisible());
    // Only directories are compared: the cards folder must hold the same two decks, with no
    // partial Broken folder.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(fixture.folder().cards())) {
        if (entry.is_directory())
            entries.push_back(entry.path().filename().string());
    }
    std::sort(entries.begin(), entries.end());
    QCOMPARE(entries, (std::vector<std::string>{"Full", "Majors"}));
}

// Lists every entry, files included, sorted so that listings taken before and after can be
// compared.
std::vector<std::string> cardsFolder(const ProgramFixture& fixture)
{
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(fixture.folder().cards()))
        entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

void DecksTest::theImportCountsThePicturesAndCancelLeavesNothing()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "Slow";
    for (int n = 1; n <= 22; ++n)
        png(source / (std::to_string(n) + ".png"), 300, 500, qRgb(5, 5, 5));
    const auto window = fixture.start();
    const std::vector<std::string> before = cardsFolder(fixture);
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    auto* progress = widget<QProgressDialog>(dialog, "ImportProgressDialog");
    auto* bar = widget<QProgressBar>(progress, "ProgressImport");
    auto* stop = widget<QPushButton>(progress, "ButtonImportStop");
    QVERIFY(!progress->isVisible());
    QCOMPARE(stop->accessibleName(), QStringLiteral("Cancel"));
    QCOMPARE(bar->accessibleName(), QStringLiteral("Card pictures written"));

    // Between pictures the program handles events: this timer ticks, sees the
    // count, and presses Cancel once three cards are written.
    int ticks = 0;
    bool shown = false;
    int total = 0;
    QTimer watcher;
    // An interval of 0 fires whenever the event loop is idle, which here happens between pictures.
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, this, [&] {
        ++ticks;
        shown = shown || progress->isVisible();
        total = bar->maximum();
        if (bar->value() >= 3) {
            watcher.stop();
            // Stop is pressed from inside the import's own event handling, once the bar shows at
            // least 3.
            QTest::mouseClick(stop, Qt::LeftButton);
        }
    });
    watcher.start();
    // click returns only when the import has ended or been cancelled, so the timer's ticks all
    // come during it.
    click(dialog, "ButtonImport");
    watcher.stop();
    QVERIFY(shown);
    // The bar's maximum is 23 for the 22 pictures.
    QCOMPARE(total, 23);
    QVERIFY(ticks >= 4);
    QVERIFY(fixture.prompter.messages.empty());
    QVERIFY(dialog->isVisible());
    QVERIFY(!progress->isVisible());
    // A cancelled import leaves the cards folder exactly as it was before.
    QCOMPARE(cardsFolder(fixture), before);

    // Not cancelled, the same import runs to its end.
    click(dialog, "ButtonImport");
    QVERIFY(!dialog->isVisible());
    QVERIFY(!progress->isVisible());
    QCOMPARE(deckSize(fixture.folder().deckFolder("Slow")), std::string("22"));
}

void DecksTest::theProgressSpeaksTheSecondLanguage()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    showPageOf(widget<QWidget>(window.get(), "ButtonImportDeck"));
    click(window.get(), "ButtonImportDeck");
    auto* dialog = window->findChild<ImportDeckDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* progress = widget<QProgressDialog>(dialog, "ImportProgressDialog");
    QCOMPARE(progress->windowTitle(), QStringLiteral("Импорт колоды"));
    QCOMPARE(widget<QLabel>(progress, "LabelImportProgress")->text(),
             QStringLiteral("Запись картинок карт…"));
    auto* stop = widget<QPushButton>(progress, "ButtonImportStop");
    QCOMPARE(stop->text(), QStringLiteral("Отмена"));
    QCOMPARE(stop->accessibleName(), QStringLiteral("Отмена"));
    // The dialog is closed without reading or importing anything.
    dialog->reject();
}

void DecksTest::theThumbnailIsTheCardAsWritten()
{
    ProgramFixture fixture;
    const fs::path source = fixture.home().root() / "Square";
    // Card-sized pictures for all 22, so only the square in 5.png needs to be fitted.
    for (int n = 1; n <= 22; ++n)
        png(source / (std::to_string(n) + ".png"), 144, 233, qRgb(5, 5, 5));
    // A square in bands: green at the top, red between, blue at the bottom.
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(qRgb(220, 0, 0));
    QPainter painter(&square);
    painter.fillRect(0, 0, 300, 30, QColor(0, 200, 0));
    painter.fillRect(0, 270, 300, 30, QColor(0, 0, 200));
    painter.end();
    QVERIFY(square.save(QString::fromStdString((source / "5.png").string()), "PNG"));
    const auto window = fixture.start();
    ImportDeckDialog* dialog = openAndRead(window.get(), source);
    auto* mapping = widget<QListWidget>(dialog, "ListImportMapping");
    // Row 4 comes from 5.png.
    QCOMPARE(mapping->item(4)->toolTip(), QStringLiteral("5.png"));
    const QImage shown = mapping->item(4)
                             ->icon()
                             .pixmap(mapping->iconSize())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // The card's shape, with the square undistorted in its middle and the
    // margins above and below in the colours of its edges.
    QVERIFY(std::abs(shown.height() * 144 - shown.width() * 233) <= 233);
    const auto at = [&](int cardRow) {
        // cardRow is given on the 233-row card scale and mapped to the thumbnail's height.
        return QColor(shown.pixel(shown.width() / 2, cardRow * shown.height() / 233));
    };
    const auto near = [](const QColor& seen, int red, int green, int blue) {
        return std::abs(seen.red() - red) < 40 && std::abs(seen.green() - green) < 40 &&
               std::abs(seen.blue() - blue) < 40;
    };
    // Scaled to width 144, the square fills rows 44.5 to 188.5, so rows 30 and 205 fall in the
    // margins, which take the green top edge and the blue bottom edge; row 116 is the red middle.
    QVERIFY(near(at(30), 0, 200, 0));
    QVERIFY(near(at(116), 220, 0, 0));
    QVERIFY(near(at(205), 0, 0, 200));
    click(dialog, "ButtonImportCancel");
}

void DecksTest::searchingTheDescriptions()
{
    ProgramFixture fixture;
    // One description file with a normal card 4 and a reversed card 50; both contain "father".
    fixture.home().writeLines("descriptions/Alpha.srml",
                              {"[NAME]", "Alpha", "[/NAME]", R"([CARD ID="4" TYPE="NORMAL"])",
                               "A stern <i>father</i><br />", R"([/CARD ID="4" TYPE="NORMAL"])",
                               R"([CARD ID="50" TYPE="REVERSED"])", "A cold father<br />",
                               R"([/CARD ID="50" TYPE="REVERSED"])"});
    const auto window = fixture.start();
    auto* page = window->findChild<ReadCardsPage*>();
    showPageOf(page);
    auto* query = widget<QLineEdit>(window.get(), "EditSearchDescriptions");
    auto* found = widget<QListWidget>(window.get(), "ListBoxFoundCards");
    auto* outcome = widget<QLabel>(window.get(), "LabelFoundCards");
    QTest::keyClicks(query, QStringLiteral("Father"));
    QTest::keyClick(query, Qt::Key_Return);
    // With no source checked, the search finds nothing and says why.
    QVERIFY(found->count() == 0);
    QCOMPARE(outcome->text(), QStringLiteral("Check the description sources to search in."));

    click(window.get(), "CheckBox14");
    click(window.get(), "ButtonSearchDescriptions");
    // "Father" matches both cards, so the match ignores case and reaches the word inside the <i>
    // tags.
    QCOMPARE(texts(found), QStringList({QStringLiteral("4 Title 4"),
                                        QStringLiteral("50 Title 40 Title 41 Title 24")}));
    QCOMPARE(outcome->text(), QStringLiteral("2 cards found."));
    QCOMPARE(found->item(0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Card 4: Title 4"));

    // A found card opens as "Read the Card" would show it.
    const QRect place = found->visualItemRect(found->item(1));
    QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, place.center());
    // Clicking the second result selects card 50, which is row 49 counted from 0, in Read the
    // Card.
    QCOMPARE(widget<QListWidget>(window.get(), "ListBox10")->currentRow(), 49);
    // The page written for the card holds the reversed description.
    const std::string rc = readFile(fixture.folder().xfiles() / "rc.srml");
    QVERIFY(rc.find("A cold father<br />") != std::string::npos);
    QCOMPARE(widget<QWidget>(window.get(), "CppWebBrowser5")->accessibleName(),
             QStringLiteral("Read the Card: card 50, Title 40 Title 41 Title 24"));

    query->selectAll();
    QTest::keyClicks(query, QStringLiteral("stern cold"));
    QTest::keyClick(query, Qt::Key_Return);
    // No description holds both "stern" and "cold", so each word must appear in the same
    // description.
    QCOMPARE(found->count(), 0);
    QCOMPARE(outcome->text(), QStringLiteral("No card's description holds these words."));
}

QTEST_MAIN(DecksTest)
#include "decksTest.moc"
