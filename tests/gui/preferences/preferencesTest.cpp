/*
 * Drives the Preferences page of the main window through its widgets, then checks both what the
 * widgets show and what the window's state holds in Preferences. Each test builds its own
 * ProgramFixture and starts a fresh window, so no test sees another's changes. Small helpers
 * replace a line edit's text by keys, step the CBDTF combo box by arrow keys and read the preview
 * field. kChecks pairs each check box name with the bool member it is bound to, so one data-driven
 * test covers both directions of every binding. The remaining tests check captions, the restricted
 * symbols field, description sources, the blank card count limit and radio choices that live on
 * other pages.
 */
#include "gui/models/AppState.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

using namespace kestrava;
using namespace kestrava::test;

namespace {

// Replaces the whole text of the named line edit the way a user would: select all, delete, then
// type. The edit's own key handling and change signals run at each step, so the preview is rebuilt
// from what was typed.
void retype(QWidget* window, const char* name, const QString& text)
{
    auto* edit = widget<QLineEdit>(window, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Moves the combo box to index `format` one Up or Down key at a time, so each step goes through
// the box's own key handling. `format` must be a valid index of the box, because keys past the
// last entry leave the index where it is.
void chooseFormat(QWidget* window, int format)
{
    auto* formats = widget<QComboBox>(window, "CBDTF");
    formats->setFocus();
    while (formats->currentIndex() > format)
        QTest::keyClick(formats, Qt::Key_Up);
    while (formats->currentIndex() < format)
        QTest::keyClick(formats, Qt::Key_Down);
}

// Text of LabeledEdit4, which these tests read as the file name built from the template, the
// format, the typed name and the chosen spread.
QString preview(QWidget* window)
{
    return widget<QLineEdit>(window, "LabeledEdit4")->text();
}

// Names a check box and points at the bool in Preferences it must mirror. The member pointer lets
// one test body read and write any of these fields through `.*`.
struct BoundCheck
{
    const char* name;
    bool Preferences::*member;
};

// Each entry becomes one data row of checkBoxesWriteTheModel, tagged with the box name. Widgets
// are looked up by object name, so a name here must match the widget's name exactly, and a new
// binding needs only a new entry.
const BoundCheck kChecks[] = {
    {"CheckBox1", &Preferences::useBlankCards},
    {"CheckBox3", &Preferences::addDateTime},
    {"CheckBox5", &Preferences::repeatCards},
    {"CheckBoxReversedCards", &Preferences::reversedCards},
    {"CheckBox4", &Preferences::showTexts},
    {"CheckBox8", &Preferences::showCardTitles},
    {"CheckBox9", &Preferences::showPositionNumbers},
    {"CheckBox10", &Preferences::showMeanings},
    {"CheckBox11", &Preferences::addName},
    {"CheckBox12", &Preferences::addQuestion},
    {"CheckBox13", &Preferences::showFrames},
    {"CheckBoxLEBlank", &Preferences::blankLabelEnabled},
    {"CheckBoxHI", &Preferences::screenshotHeader},
    {"CheckBoxFB", &Preferences::screenshotFrame},
    {"CheckBoxACN", &Preferences::screenshotCardNumbers},
    {"CheckBoxACT", &Preferences::screenshotCardTitles},
    {"CheckBox6", &Preferences::fullScreenCardTable},
    {"CheckBox15", &Preferences::fullScreenManualChoice},
    {"CheckBoxCFD", &Preferences::faceDown},
    {"CheckBox17", &Preferences::deckAtBottom},
    {"CheckBox16", &Preferences::customBackAlways},
    {"CheckBoxCSEcr", &Preferences::spreadEditorRowNumbers},
    {"CheckBoxCSEg2", &Preferences::spreadEditorDashedGrid},
};

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot of
// the same name.
class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileNamePreview_data();
    void fileNamePreview();
    void restoreDefault();
    void withoutASpreadThePreviewStays();
    void restrictedSymbolsAreShownNotEdited();
    void checkBoxesWriteTheModel_data();
    void checkBoxesWriteTheModel();
    void descriptionSourcesAreChecked();
    void subPagesShowTheirCaptions();
    void choicesStandOnTheirOwnPages_data();
    void choicesStandOnTheirOwnPages();
    void blankCardCountStopsAtAThousand();
};

// Rows give a name to type, a template, a format index and the expected preview. #N, #S and #D are
// replaced by the name, the spread title and the date in the chosen format; format 2 puts the day
// first and drops the time part. The template is trimmed before substitution, so an empty name at
// the end still leaves the space before it. Restricted characters such as ? and : are removed, and
// lower-case #n and #s are not placeholders.
void PreferencesTest::fileNamePreview_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameTemplate");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default template") << QStringLiteral("Anna") << QStringLiteral("#N, #S, #D") << 0
                                      << QStringLiteral("Anna, Three Cards, 2024-03-05, 14-07");
    QTest::newRow("day first") << QStringLiteral("Anna") << QStringLiteral("#D #S") << 2
                               << QStringLiteral("05-03-2024 Three Cards");
    QTest::newRow("name after the trim")
        << QString() << QStringLiteral("#S #N") << 1 << QStringLiteral("Three Cards ");
    QTest::newRow("no placeholder")
        << QStringLiteral("Anna") << QStringLiteral(" a?b:c ") << 0 << QStringLiteral("abc");
    QTest::newRow("lower case stays")
        << QStringLiteral("Anna") << QStringLiteral("#n #s") << 0 << QStringLiteral("#n #s");
}

// The name is typed and a spread chosen before the preferences are opened, because without a
// spread the preview stays empty (see withoutASpreadThePreviewStays). Tab 2 of PageControl3 holds
// the template and the format box.
void PreferencesTest::fileNamePreview()
{
    QFETCH(QString, name);
    QFETCH(QString, nameTemplate);
    QFETCH(int, format);
    QFETCH(QString, expected);
    ProgramFixture fixture;
    const auto window = fixture.start();
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), name);
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    widget<QTabWidget>(window.get(), "PageControl3")->setCurrentIndex(2);
    chooseFormat(window.get(), format);
    retype(window.get(), "LabeledEdit3", nameTemplate);
    QCOMPARE(preview(window.get()), expected);
}

// After both the format and the template are changed, Button12 must restore the default template,
// whose date is bracketed, and format index 0. The preview must follow at once and keep the
// brackets as plain text.
void PreferencesTest::restoreDefault()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    QTest::keyClicks(widget<QLineEdit>(window.get(), "LabeledEdit1"), QStringLiteral("Anna"));
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    widget<QTabWidget>(window.get(), "PageControl3")->setCurrentIndex(2);
    chooseFormat(window.get(), 2);
    retype(window.get(), "LabeledEdit3", QStringLiteral("#S"));
    click(window.get(), "Button12");
    QCOMPARE(widget<QLineEdit>(window.get(), "LabeledEdit3")->text(),
             QStringLiteral("#N, #S, [#D]"));
    QCOMPARE(widget<QComboBox>(window.get(), "CBDTF")->currentIndex(), 0);
    QCOMPARE(preview(window.get()), QStringLiteral("Anna, Three Cards, [2024-03-05, 14-07]"));
}

// No spread is chosen here, so even a template that holds only #S must give an empty preview.
void PreferencesTest::withoutASpreadThePreviewStays()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    widget<QTabWidget>(window.get(), "PageControl3")->setCurrentIndex(2);
    retype(window.get(), "LabeledEdit3", QStringLiteral("#S"));
    QCOMPARE(preview(window.get()), QString());
}

// LabeledEdit5 lists the characters that are kept out of file names; it is shown for reference and
// is read-only.
void PreferencesTest::restrictedSymbolsAreShownNotEdited()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* symbols = widget<QLineEdit>(window.get(), "LabeledEdit5");
    QCOMPARE(symbols->text(), QStringLiteral("/|\\^:*<?>\""));
    QVERIFY(symbols->isReadOnly());
}

// Each row carries only the index into kChecks, so only an int passes through QTest's data table
// and the member pointer stays in the array.
void PreferencesTest::checkBoxesWriteTheModel_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kChecks)); ++row)
        QTest::newRow(kChecks[row].name) << row;
}

// Checks the binding both ways. The box starts equal to the model, a click flips the model value,
// and writing the old value back through the model must update the box without any click.
void PreferencesTest::checkBoxesWriteTheModel()
{
    QFETCH(int, row);
    const BoundCheck& check = kChecks[row];
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* box = widget<QCheckBox>(window.get(), check.name);
    // The page that holds the box is the one shown.
    auto* pages = widget<QTabWidget>(window.get(), "PageControl3");
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    // Tabs are tried in order until the box becomes visible, so the test need not know which tab
    // holds it. A box found on no tab fails the check that follows.
    for (int page = 0; page < pages->count() && !box->isVisible(); ++page)
        pages->setCurrentIndex(page);
    QVERIFY(box->isVisible());
    // Reads the field through the member pointer, so the same lines work for every row of kChecks.
    const bool before = window->state().preferences().get().*check.member;
    QCOMPARE(box->isChecked(), before);
    click(window.get(), check.name);
    QCOMPARE(window->state().preferences().get().*check.member, !before);
    // And the model drives the box.
    window->state().preferences().update([&](Preferences& p) { p.*check.member = before; });
    QCOMPARE(box->isChecked(), before);
}

// CLBCDE is a checkable list. The click lands 10 pixels inside the second item's left edge, on its
// check indicator, so sourceChecks becomes {false, true} with the first source left unchecked. The
// hint label's text is compared letter for letter.
void PreferencesTest::descriptionSourcesAreChecked()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    auto* sources = widget<QListWidget>(window.get(), "CLBCDE");
    QCOMPARE(sources->item(0)->text(), QStringLiteral("Alpha"));
    QCOMPARE(sources->item(1)->text(), QStringLiteral("Beta"));
    const QRect place = sources->visualItemRect(sources->item(1));
    QTest::mouseClick(sources->viewport(), Qt::LeftButton, {},
                      QPoint(place.left() + 10, place.center().y()));
    QCOMPARE(window->state().preferences().get().sourceChecks, std::vector<bool>({false, true}));
    QCOMPARE(widget<QLabel>(window.get(), "LabelCLBCDEHint")->text(),
             QStringLiteral("* Check one or more at your choise"));
}

// Tab captions are compared in order, and the tab count must equal the caption count, so adding a
// tab also means adding its caption here.
void PreferencesTest::subPagesShowTheirCaptions()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    auto* pages = widget<QTabWidget>(window.get(), "PageControl3");
    const QStringList captions =
        QString::fromLatin1("Cards Options|Appearance|Save Options|Windows Settings").split(u'|');
    QCOMPARE(pages->count(), captions.size());
    for (int page = 0; page < pages->count(); ++page)
        QCOMPARE(pages->tabText(page), captions.at(page));
}

// Each row names a radio button, the main page that must hold it, an optional tab of PageControl2
// that must also hold it, and the title of the group box that is its parent.
void PreferencesTest::choicesStandOnTheirOwnPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("subPage");
    QTest::addColumn<QString>("group");
    const QString titles = QStringLiteral("Save New Settings");
    const QString store = QStringLiteral("Saved KestravaReadings and ZiriVidevavi - The Diary");
    QTest::newRow("custom titles")
        << QStringLiteral("RadioCustomCardNames") << int(MainWindow::Editors)
        << QStringLiteral("TabSheet7") << titles;
    QTest::newRow("default titles")
        << QStringLiteral("RadioDefaultCardNames") << int(MainWindow::Editors)
        << QStringLiteral("TabSheet7") << titles;
    QTest::newRow("diary") << QStringLiteral("RadioButton5") << int(MainWindow::MyReadings)
                           << QString() << store;
    QTest::newRow("database") << QStringLiteral("RadioButton4") << int(MainWindow::MyReadings)
                              << QString() << store;
}

void PreferencesTest::choicesStandOnTheirOwnPages()
{
    QFETCH(QString, control);
    QFETCH(int, page);
    QFETCH(QString, subPage);
    QFETCH(QString, group);
    ProgramFixture fixture;
    Lines custom;
    // A custom titles file of 42 lines is written before the window starts, so it already exists
    // when the custom choice is clicked; no message may be shown then.
    for (int i = 0; i < 42; ++i)
        custom.push_back("Custom " + std::to_string(i));
    fixture.home().writeLines("titles/custom.srml", custom);
    const auto window = fixture.start();
    const QByteArray name = control.toLatin1();
    auto* choice = widget<QRadioButton>(window.get(), name.constData());
    // The choice must not sit anywhere under the Prefs page, only under its own page.
    QVERIFY(!window->pages()->widget(MainWindow::Prefs)->isAncestorOf(choice));
    QVERIFY(window->pages()->widget(page)->isAncestorOf(choice));
    auto* box = qobject_cast<QGroupBox*>(choice->parentWidget());
    QVERIFY(box);
    QCOMPARE(box->title(), group);
    window->pages()->setCurrentIndex(page);
    // Only the editor rows name a tab; that tab is brought forward so the button is visible before
    // it is clicked.
    if (!subPage.isEmpty()) {
        auto* sub = widget<QWidget>(window.get(), subPage.toLatin1().constData());
        QVERIFY(sub->isAncestorOf(choice));
        auto* subPages = widget<QTabWidget>(window.get(), "PageControl2");
        subPages->setCurrentWidget(sub);
    }
    QVERIFY(choice->isVisible());

    // Turning the choice on there is what changes the preference.
    const Preferences before = window->state().preferences().get();
    click(window.get(), name.constData());
    QVERIFY(choice->isChecked());
    const Preferences& after = window->state().preferences().get();
    // Only RadioCustomCardNames clears defaultTitles. RadioButton5 sets the store to 2, and the
    // other rows expect 1.
    QCOMPARE(after.defaultTitles, control != QLatin1String("RadioCustomCardNames"));
    QCOMPARE(after.savedReadingsStore, control == QLatin1String("RadioButton5") ? 2 : 1);
    QVERIFY(fixture.prompter.messages.empty());
    // The default value is checked last: defaultTitles starts true, so the custom row really
    // changes it.
    QCOMPARE(before.defaultTitles, true);
}

// The field refuses any keystroke that would push the number above 1000. When 2000 is typed it
// stops at 200, while 1000 itself is accepted and stored as the string in blankCardCount.
void PreferencesTest::blankCardCountStopsAtAThousand()
{
    ProgramFixture fixture;
    const auto window = fixture.start();
    window->pages()->setCurrentIndex(MainWindow::Prefs);
    auto* count = widget<QLineEdit>(window.get(), "EditBlankCard");
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("2000"));
    // The last digit would make 2000: the field refuses it.
    QCOMPARE(count->text(), QStringLiteral("200"));
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("1000"));
    QCOMPARE(window->state().preferences().get().blankCardCount, std::string("1000"));
}

// QTEST_MAIN creates the application object and runs every slot. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(PreferencesTest)
#include "preferencesTest.moc"
