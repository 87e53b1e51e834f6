/*
 * Checks that the interface follows its language: the translator loads Russian texts for the
 * program and for Qt, English loads none, and a separate program run takes its language from the
 * locale environment. It also checks that captions and spoken names match a table of expected
 * Russian texts, that no translated source text is left showing, and that a new language needs
 * only its translation file. The helpers build every page by bringing each tab forward, collect
 * the texts a control shows or speaks, and key them by each control's path of object names, so the
 * English and Russian windows can be compared place by place. keptInEnglish lists the texts
 * allowed to stay the same in both languages. The last tests check generated page and picture
 * words and the Card Table layout in both languages.
 */
#include "SecondLanguageCaptions.h"
#include "core/app/Preferences.h"
#include "core/reference/DeckPage.h"
#include "gui/app/InterfaceTranslation.h"
#include "gui/diary/RestoreDialog.h"
#include "gui/models/AppState.h"
#include "gui/models/InterfaceWords.h"
#include "support/GuiFixture.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace kestrava;
using namespace kestrava::test;

// Each slot loads a language or starts a window of its own; translators installed by one are not
// read by another.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void secondLanguageLoadsTheProgramsTextsAndQts();
    void englishLoadsNothing();
    void theDesktopsLanguageDecidesAtStart_data();
    void theDesktopsLanguageDecidesAtStart();
    void everyCaptionOfTheTableHasItsSecondLanguageText();
    void noSourceTextIsLeftOnAPageInTheSecondLanguage();
    void noControlSaysTheSameEnglishInBothLanguages();
    void aThirdLanguageNeedsOnlyItsTranslationFile();
    void generatedPagesAndPicturesSpeakTheInterfaceLanguage();
    void theCardTablesNameFieldKeepsItsRoomInBothLanguages();
};

namespace {

// What a control shows as its caption: a page its tab's text, a labelled edit
// its label's text.
QString captionOf(QWidget* control)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so a page's tab widget is its
    // parent's parent, and its caption is its tab's text.
    if (auto* stack = qobject_cast<QStackedWidget*>(control->parentWidget())) {
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            return tabs->tabText(tabs->indexOf(control));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* dialog = qobject_cast<QDialog*>(control))
        return dialog->windowTitle();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // An edit has no caption of its own, so the caption is taken from a label anywhere in its
    // window whose buddy is this edit.
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const auto labels = edit->window()->findChildren<QLabel*>();
        for (QLabel* label : labels) {
            if (label->buddy() == edit)
                return label->text();
        }
    }
    // A mark that cannot equal an expected text, so a control with no caption is reported with a
    // readable value.
    return QStringLiteral("<no caption>");
}

// Brings every page and sub-page to the front once, so each is built.
void showEveryPage(QWidget* window)
{
    // Three rounds, because showing a page can reveal tab widgets and tabs that the findChildren
    // of an earlier round did not list.
    for (int round = 0; round < 3; ++round) {
        const auto groups = window->findChildren<QTabWidget*>();
        for (QTabWidget* tabs : groups) {
            for (int i = 0; i < tabs->count(); ++i) {
                // Hidden tabs are skipped, but events are still processed, so each page shown gets
                // to build and lay out.
                if (tabs->isTabVisible(i))
                    tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
        }
    }
}

// The source texts of the translation file with their translations.
QHash<QString, QString> translatedSources()
{
    // The path of the translation source is set by the build as KESTRAVA_TRANSLATION_SOURCE;
    // without this file the test stops at once.
    QFile file(QStringLiteral(KESTRAVA_TRANSLATION_SOURCE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the translation source");
    QHash<QString, QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // At an end element or the end of the document there is no start element to read, so the
        // loop goes on to the next token.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") ||
                 xml.name() == QLatin1String("numerusform")) {
            // Also takes the text of child elements instead of stopping with an error when the
            // translation holds some.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Unfinished translations and ones that equal their source are left out, so only texts
            // that a translation changes are looked for; a source translated to itself is not in
            // the map.
            if (!translation.isEmpty() && translation != source)
                sources.insert(source, translation);
        }
    }
    return sources;
}

// Every text a control shows or speaks.
QStringList textsOf(QWidget* control)
{
    // The accessible name, tooltip and description are collected for every control, and the texts
    // of its kind are added below.
    QStringList texts{control->accessibleName(), control->toolTip(),
                      control->accessibleDescription()};
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        texts << button->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        texts << label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        texts << group->title();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        texts << edit->placeholderText();
    if (auto* dialog = qobject_cast<QDialog*>(control))
        texts << dialog->windowTitle();
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    // For item views only the horizontal header texts are taken, one per column.
    if (auto* view = qobject_cast<QAbstractItemView*>(control); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
    }
    // Drops the empty texts, so a control without a tooltip adds nothing to the comparisons.
    texts.removeAll(QString());
    return texts;
}

// A control's place in the window: the names of its ancestors and its own.
QString pathOf(const QWidget* control)
{
    QStringList names;
    // Walks up the parent chain to the top, so the path runs from the window down to the control,
    // joined with '/'.
    for (const QObject* o = control; o; o = o->parent()) {
        QString name = o->objectName();
        // An unnamed control by its kind and its place among its siblings.
        if (name.isEmpty() && o->parent())
            name = QStringLiteral("%1#%2")
                       .arg(QLatin1String(o->metaObject()->className()))
                       .arg(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

// The texts of every named control of a window in a language, by place.
QHash<QString, QStringList> textsByPlace(const QString& language)
{
    // A fresh window in the given language, with every page shown, so controls built lazily are
    // also counted.
    ProgramFixture fixture;
    fixture.language = language;
    const auto window = fixture.start();
    showEveryPage(window.get());
    QHash<QString, QStringList> texts;
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        // Unnamed controls and Qt's own "qt_" children are skipped; controls with the same path
        // put their texts together.
        if (!control->objectName().isEmpty() &&
            !control->objectName().startsWith(QLatin1String("qt_")))
            texts[pathOf(control)] += textsOf(control);
    }
    return texts;
}

// Texts that read the same in both languages: names that come from files
// (decks, spreads, card titles), the product's name, keys, the version
// fields' placeholder "XXX", the hidden system page, numbers and addresses.
bool keptInEnglish(const QString& text)
{
    // A text without two Latin letters in a row, such as "12" or "№", is not English words and is
    // kept.
    static const QRegularExpression words(QStringLiteral("[A-Za-z]{2,}"));
    // Key names such as "Ctrl+S" or "Ctrl+Shift+N".
    static const QRegularExpression keys(QStringLiteral("^((Ctrl|Alt|Shift)\\+)+\\S+$"));
    // The test folder's title set names its cards "Title N".
    static const QRegularExpression titles(QStringLiteral("^Title \\d+$"));
    if (!words.match(text).hasMatch() || keys.match(text).hasMatch() ||
        titles.match(text).hasMatch() || text == QLatin1String("XXX") ||
        text == QLatin1String("SYS"))
        return true;
    static const QStringList kept{
        QStringLiteral("KESTRAVA"), QStringLiteral("Kestrava"), QStringLiteral("http"),
        QStringLiteral(".srml"),    QStringLiteral("SRML"),     QStringLiteral("UTF-8"),
    };
    // A text is kept when it contains any of these pieces, for example a caption holding ".srml"
    // or a link.
    for (const QString& k : kept) {
        if (text.contains(k))
            return true;
    }
    return false;
}

} // namespace

void LanguageTest::secondLanguageLoadsTheProgramsTextsAndQts()
{
    const InterfaceTranslation translation(QStringLiteral("RU"));
    // loaded() is true only when the Russian translation was found; the check below then reads a
    // program text through the translator.
    QVERIFY(translation.loaded());
    QCOMPARE(QCoreApplication::translate("kestrava::MainWindow", "New Reading"),
             QStringLiteral(u"Новый расклад"));
    // Qt's own buttons speak it too.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // A Qt standard button shows Russian too, which needs Qt's own translation as well as the
    // program's.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral(u"Отмена"));
}

void LanguageTest::englishLoadsNothing()
{
    const InterfaceTranslation translation(QStringLiteral("EN"));
    QVERIFY(!translation.loaded());
    QCOMPARE(QCoreApplication::translate("kestrava::MainWindow", "New Reading"),
             QStringLiteral("New Reading"));
}

void LanguageTest::theDesktopsLanguageDecidesAtStart_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("version");
    // KESTRAVA_VERSION is a string literal joined to the text by the compiler, so the expected
    // line matches the built version.
    const QString english = QStringLiteral("Assembly Version " KESTRAVA_VERSION);
    const QString russian = QStringLiteral(u"Версия сборки " KESTRAVA_VERSION);
    QTest::newRow("Russian") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << russian;
    QTest::newRow("British") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")} << english;
    QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << english;
    // LC_MESSAGES decides the language of messages even when LANG is British English.
    QTest::newRow("messages in Russian") << QStringList{QStringLiteral("LANG=en_GB.UTF-8"),
                                                        QStringLiteral("LC_MESSAGES=ru_RU.UTF-8")}
                                         << russian;
    // LANGUAGE lists German first; the expected answer is Russian, the second language listed.
    QTest::newRow("German, then Russian")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:ru")}
        << russian;
}

void LanguageTest::theDesktopsLanguageDecidesAtStart()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, version);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The locale variables of the test's own environment are removed so that only the row's
    // settings decide.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The offscreen platform lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KESTRAVA_PROGRAM), {QStringLiteral("--version")});
    // Allows up to 30 seconds for the program to print its version and exit.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(), version);
}

void LanguageTest::everyCaptionOfTheTableHasItsSecondLanguageText()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    showEveryPage(window.get());
    // The dialogs are made when first needed: Import Deck as a user opens it,
    // the restore's as the backup panel makes it.
    showPageOf(widget<QWidget>(window.get(), "ButtonImportDeck"));
    click(window.get(), "ButtonImportDeck");
    // Made with ButtonRestore as parent, so the window's findChildren below also finds the
    // dialog's controls; it is deleted at the end.
    auto* restore = new RestoreDialog(widget<QWidget>(window.get(), "ButtonRestore"));
    QStringList wrong;
    for (const ExpectedCaption& row : kSecondLanguageCaptions) {
        const QString expected = QString::fromUtf16(row.text);
        const auto controls = window->findChildren<QWidget*>(QString::fromLatin1(row.control));
        // A control named in the table but absent is reported instead of being passed over
        // silently.
        if (controls.isEmpty())
            wrong << QStringLiteral("%1: not found").arg(QLatin1String(row.control));
        for (QWidget* control : controls) {
            if (captionOf(control) != expected)
                wrong << QStringLiteral("%1: \"%2\" instead of \"%3\"")
                             .arg(QLatin1String(row.control), captionOf(control), expected);
        }
    }
    for (const ExpectedCaption& row : kSecondLanguageNames) {
        const QString expected = QString::fromUtf16(row.text);
        const auto controls = window->findChildren<QWidget*>(QString::fromLatin1(row.control));
        if (controls.isEmpty())
            wrong << QStringLiteral("%1: not found").arg(QLatin1String(row.control));
        for (QWidget* control : controls) {
            // This second table checks spoken names rather than captions.
            if (control->accessibleName() != expected)
                wrong << QStringLiteral("%1 speaks \"%2\" instead of \"%3\"")
                             .arg(QLatin1String(row.control), control->accessibleName(), expected);
        }
    }
    // The meaning grid of the spread editor: its header cells.
    auto* grid = widget<QAbstractItemView>(window.get(), "sg");
    // The grid's header texts come from its model, not from widgets, so they are checked
    // separately.
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral(u"№"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral(u"Значение карты в раскладе"));
    QCOMPARE(reportWords().readingHeading, std::string("Чтение расклада"));
    widget<QDialog>(window.get(), "ImportDeckDialog")->reject();
    delete restore;
    // All mismatches are gathered first, so one failure lists every wrong caption.
    if (!wrong.isEmpty())
        QFAIL(qPrintable(wrong.join(QLatin1Char('\n'))));
}

void LanguageTest::noSourceTextIsLeftOnAPageInTheSecondLanguage()
{
    const QHash<QString, QString> sources = translatedSources();
    // A low count would mean the file was read badly, and the check below would then pass without
    // checking.
    QVERIFY(sources.size() > 100);
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    const auto window = fixture.start();
    showEveryPage(window.get());
    QStringList left;
    const auto controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        for (const QString& text : textsOf(control)) {
            // A text left exactly as a source that has a translation means that control was not
            // translated.
            if (sources.contains(text))
                left << QStringLiteral("%1: \"%2\"").arg(control->objectName(), text);
        }
    }
    left.removeDuplicates();
    if (!left.isEmpty())
        QFAIL(qPrintable(left.join(QLatin1Char('\n'))));
}

void LanguageTest::noControlSaysTheSameEnglishInBothLanguages()
{
    const QHash<QString, QStringList> english = textsByPlace(QStringLiteral("EN"));
    const QHash<QString, QStringList> second = textsByPlace(QStringLiteral("RU"));
    QStringList same;
    for (auto it = second.cbegin(); it != second.cend(); ++it) {
        // A place missing from the English window gives an empty list, so its texts can never
        // match.
        const QStringList designed = english.value(it.key());
        for (const QString& text : it.value()) {
            // Only English texts that should have been translated are reported; keptInEnglish lets
            // the shared ones pass.
            if (designed.contains(text) && !keptInEnglish(text))
                same << QStringLiteral("%1: \"%2\"")
                            .arg(it.key().section(QLatin1Char('/'), -1), text);
        }
    }
    same.removeDuplicates();
    if (!same.isEmpty())
        QFAIL(qPrintable(same.join(QLatin1Char('\n'))));
}

// A language is the translation file built into the program: a German file,
// built as the build builds every file of translations/, is found, chosen
// for a German desktop or build, and speaks.
void LanguageTest::aThirdLanguageNeedsOnlyItsTranslationFile()
{
    // Without a folder given, the program carries Russian only.
    QCOMPARE(carriedLanguages(), QStringList{QStringLiteral("ru")});
    QTemporaryDir folder;
    QFile source(folder.filePath(QStringLiteral("kestrava_de.ts")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>kestrava::MainWindow</name>
    <message>
        <source>New Reading</source>
        <translation>Neue Legung</translation>
    </message>
</context>
</TS>
)");
    source.close();
    QProcess lrelease;
    // lrelease compiles the .ts file into a .qm file beside it, in the temporary folder, which the
    // calls below search.
    lrelease.start(QStringLiteral("/usr/lib/qt6/bin/lrelease"),
                   {QStringLiteral("-silent"), source.fileName()});
    QVERIFY(lrelease.waitForFinished() && lrelease.exitCode() == 0);

    QCOMPARE(carriedLanguages(folder.path()), QStringList{QStringLiteral("de")});
    // A German desktop language chooses the German file, given in upper case like the other
    // language codes.
    QCOMPARE(chosenInterfaceLanguage(QStringLiteral("de"), folder.path()), QStringLiteral("DE"));
    const InterfaceTranslation german(QStringLiteral("DE"), folder.path());
    QVERIFY(german.loaded());
    QCOMPARE(QCoreApplication::translate("kestrava::MainWindow", "New Reading"),
             QStringLiteral("Neue Legung"));
}

// The screenshot's header and the deck page's labels are the interface's;
// the English build keeps the texts as they were.
void LanguageTest::generatedPagesAndPicturesSpeakTheInterfaceLanguage()
{
    TempProgramFolder home;
    home.makeDeck("Marseille", 22);
    writeLines(home.folder().deckFolder("Marseille") / "info.srml",
               {"[DESCRIPTION]", "A deck", "[/DESCRIPTION]"});
    // 79 titles, one for each card of the deck, the blank card included.
    const std::vector<std::string> titles(79, "Title");
    // The page is built again at each call, so it takes the deck page words of the language loaded
    // at that moment.
    const auto descriptionLabel = [&] {
        const Lines page =
            deckPage(home.folder(), "Marseille", "22", titles, Preferences{}, deckPageWords());
        // The description line is found when its label uses deckPageWords().description, whichever
        // language that is.
        return std::find(page.begin(), page.end(),
                         std::string(R"(<span class="ch">)") + deckPageWords().description +
                             "</span> ") != page.end();
    };
    QCOMPARE(reportWords().pictureDate, std::string("Date: "));
    QCOMPARE(deckPageWords().description, std::string("Description:"));
    // In English the words are as set in the program; after the Russian translator loads, the same
    // call finds the Russian label.
    QVERIFY(descriptionLabel());
    const InterfaceTranslation russian(QStringLiteral("RU"));
    QCOMPARE(QString::fromStdString(reportWords().pictureDate), QStringLiteral(u"Дата: "));
    QCOMPARE(QString::fromStdString(reportWords().picturePerson), QStringLiteral(u"Имя: "));
    QCOMPARE(QString::fromStdString(deckPageWords().description), QStringLiteral(u"Описание:"));
    QCOMPARE(QString::fromStdString(deckPageWords().cards), QStringLiteral(u"Число карт:"));
    QVERIFY(descriptionLabel());
}

// Longer captions move the Card Table's buttons below the name rather than
// squeeze the name field; every button stays whole.
void LanguageTest::theCardTablesNameFieldKeepsItsRoomInBothLanguages()
{
    for (const QString& language : {QStringLiteral("EN"), QStringLiteral("RU")}) {
        ProgramFixture fixture;
        fixture.language = language;
        const auto window = fixture.start();
        click(window.get(), "Button2");
        window->pages()->setCurrentIndex(MainWindow::CardTable);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* name = widget<QLineEdit>(window.get(), "Edit2");
        // The name field must keep room for at least 12 average characters in each language; the
        // message gives its width in pixels.
        QVERIFY2(name->width() >= name->fontMetrics().averageCharWidth() * 12,
                 qPrintable(language + QStringLiteral(": %1 px").arg(name->width())));
        const auto buttons = widget<QWidget>(window.get(), "Panel1")->findChildren<QPushButton*>();
        for (QPushButton* button : buttons) {
            if (!button->isVisible())
                continue;
            // A button narrower than its minimum size hint would cut its caption.
            QVERIFY2(button->width() >= button->minimumSizeHint().width(),
                     qPrintable(button->objectName()));
            // The button's rectangle in window coordinates must lie inside the window, so no
            // button is pushed off its edge.
            const QRect shown(button->mapTo(window.get(), QPoint(0, 0)), button->size());
            QVERIFY2(window->rect().contains(shown), qPrintable(button->objectName()));
        }
    }
}

QTEST_MAIN(LanguageTest)
#include "languageTest.moc"
