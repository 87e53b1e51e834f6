#include "core/Error.h"
#include "core/Numbers.h"
#include "core/ReplaceQuestion.h"
#include "core/backup/JournalRestore.h"
#include "core/diary/ReadingEditor.h"
#include "core/diary/ReadingStore.h"
#include "gui/app/GuiPrompter.h"
#include "gui/common/CoreText.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/spreadedit/SpreadEditorPage.h"
#include "support/GuiFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <functional>

using namespace kestrava;
using namespace kestrava::test;
namespace fs = std::filesystem;

// The questions and messages a reader must answer, in the second language:
// each kind of box the program shows is driven as the real dialog.
class QuestionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void questionsAndMessagesOfTheDesktopAreRussian();
    void theProgramsFileDialogsAreRussian();
    void coreMessagesAreTranslatedWhereTheDesktopShowsThem();
    void theEnglishInterfaceKeepsTheTextsLetterForLetter();
};

namespace {

// What a box showed.
struct Shown
{
    QString title;
    QString text;
    QStringList buttons;
};

// Answers the next modal box with the button of `role`, after noting what it
// showed; a box left open five seconds is closed so a failing test ends.
void answerNextBox(Shown& shown, QMessageBox::StandardButton button)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &shown, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        shown.title = box->windowTitle();
        shown.text = box->text() + QLatin1Char('\n') + box->detailedText();
        const auto buttons = box->findChildren<QAbstractButton*>();
        for (QAbstractButton* b : buttons)
            if (b->isVisible())
                shown.buttons << b->text();
        QAbstractButton* chosen = box->button(button);
        if (!chosen)
            chosen = box->button(QMessageBox::Ok);
        QTest::mouseClick(chosen, Qt::LeftButton);
    });
    timer->start();
}

// Runs `act` on the next file dialog, then cancels it.
void lookAtNextFileDialog(std::function<void(QFileDialog*)> act)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
        dialog->reject();
    });
    timer->start();
}

// The English left in `text` once the names from files (and the names of
// formats, the same in every language) are taken out.
QString englishIn(QString text, const QStringList& names)
{
    for (const QString& name : names)
        text.remove(name);
    static const QRegularExpression formats(
        QStringLiteral("\\b(SRML|HTML|PDF|ZIP|CSV|JSON|RTF|JPEG|KESTRAVA)\\b|\\*\\.\\w+"));
    text.remove(formats);
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]{2,}"));
    const auto match = latin.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

} // namespace

void QuestionsTest::initTestCase()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void QuestionsTest::questionsAndMessagesOfTheDesktopAreRussian()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    GuiPrompter prompter;
    fixture.realPrompter = &prompter;
    const auto window = fixture.start();
    prompter.setParent(window.get());

    // A message of the core, from the Readings Editor: no card set yet.
    clickListEntry(window.get(), "ListBox3", QStringLiteral("Three Cards"));
    click(window.get(), "Button16");
    Shown told;
    answerNextBox(told, QMessageBox::Ok);
    click(window.get(), "ButtonSaveToDiary");
    QCOMPARE(told.title, QStringLiteral("KESTRAVA"));
    QCOMPARE(told.text.trimmed(), QStringLiteral(u"Перед сохранением задайте карту 1."));

    // A question of the core, asked from the Card Spreads Editor.
    auto* editors = widget<QWidget>(window.get(), "TabSheet10");
    qobject_cast<QTabWidget*>(editors->parentWidget()->parentWidget())->setCurrentWidget(editors);
    widget<QTabWidget>(window.get(), "PageControl2")->setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    clickListEntry(window.get(), "FLBSpreads", QStringLiteral("Path of Trumps.srml"));
    Shown asked;
    answerNextBox(asked, QMessageBox::No);
    click(window.get(), "BDeleteCSpread");
    QCOMPARE(asked.title, QStringLiteral(u"Что делать?"));
    QCOMPARE(asked.text.trimmed(), QStringLiteral(u"Удалить этот расклад?"));
    QCOMPARE(englishIn(asked.buttons.join(QLatin1Char(' ')), {}), QString());
    QVERIFY(fs::exists(fixture.folder().spreadFile("Path of Trumps")));

    // A question naming a file, and a message with details.
    const fs::path file = fixture.folder().root() / "Reading of Anna.html";
    writeFileAtomically(file, "x");
    Shown replace;
    answerNextBox(replace, QMessageBox::Cancel);
    QVERIFY(!mayReplace(prompter, file));
    QCOMPARE(englishIn(replace.title + replace.text, {pathText(file)}), QString());
    QVERIFY(replace.text.contains(QStringLiteral(u"уже существует")));

    RestoreReport report;
    report.written = 2;
    report.added = {"diary/Anna.srml"};
    report.replaced = {"database/Boris.srml"};
    Shown summary;
    answerNextBox(summary, QMessageBox::Ok);
    QString details;
    for (const Message& line : restoreDetails(report))
        details += coreText(line) + QLatin1Char('\n');
    prompter.tellWithDetails(toBytes(coreText(restoreSummary(report))), toBytes(details), {});
    QCOMPARE(englishIn(summary.text,
                       {QStringLiteral("diary/Anna.srml"), QStringLiteral("database/Boris.srml")}),
             QString());
    QVERIFY2(summary.text.startsWith(QStringLiteral(u"Готово!\n\nВосстановлено: 2 файла.")),
             qPrintable(summary.text));
}

void QuestionsTest::theProgramsFileDialogsAreRussian()
{
    ProgramFixture fixture;
    fixture.language = QStringLiteral("RU");
    GuiPrompter prompter;
    fixture.realPrompter = &prompter;
    const auto window = fixture.start();
    prompter.setParent(window.get());
    struct Seen
    {
        QString title;
        QStringList filters;
    };
    const auto look = [](Seen& seen) {
        return [&seen](QFileDialog* dialog) {
            seen.title = dialog->windowTitle();
            seen.filters = dialog->nameFilters();
        };
    };
    // The core's own save dialog (Save as New of the Readings Editor).
    Seen diary;
    lookAtNextFileDialog(look(diary));
    QVERIFY(
        !prompter.chooseSaveFile(kDiarySaveTitle, kDiaryFileFilter, fixture.folder().diary(), {}));
    QCOMPARE(diary.title, QStringLiteral(u"Сохранить как"));
    QCOMPARE(diary.filters, QStringList{QStringLiteral(u"Файл SRML (.srml) (*.srml)")});
    // A page's dialog: Save RTF on the Card Table.
    click(window.get(), "Button2");
    window->pages()->setCurrentIndex(MainWindow::CardTable);
    Seen rtf;
    lookAtNextFileDialog(look(rtf));
    click(window.get(), "ButtonSaveRTF");
    QCOMPARE(englishIn(rtf.title + rtf.filters.join(QLatin1Char(' ')), {}), QString());
    QVERIFY(!rtf.title.isEmpty());
    // An open dialog and a folder dialog: Restore… and the journal's folder.
    for (const char* button : {"ButtonRestore", "ButtonChooseJournalFolder"}) {
        Seen seen;
        lookAtNextFileDialog(look(seen));
        click(window.get(), button);
        QVERIFY2(!seen.title.isEmpty(), button);
        QCOMPARE(englishIn(seen.title + seen.filters.join(QLatin1Char(' ')), {}), QString());
    }
}

void QuestionsTest::coreMessagesAreTranslatedWhereTheDesktopShowsThem()
{
    const InterfaceTranslation russian(QStringLiteral("RU"));
    ScriptedPrompter scripted;
    // The command line prints what() and the scripted prompter hears English.
    guarded(scripted, [] { toInteger("abc"); });
    QCOMPARE(scripted.messages.back(), std::string("'abc' is not a valid integer value."));
    try {
        toInteger("abc");
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(std::string(error.what()), std::string("'abc' is not a valid integer value."));
        QCOMPARE(coreText(error.message()), QStringLiteral(u"«abc» — не целое число."));
    }
    // A nested message keeps its own translation; a count takes its plural form.
    const Message nested(QT_TRANSLATE_NOOP("Core", "The restore cannot be undone. %1"),
                         Message(QT_TRANSLATE_NOOP("Core", "It is a folder.")));
    QCOMPARE(nested.text(), std::string("The restore cannot be undone. It is a folder."));
    QCOMPARE(coreText(nested), QStringLiteral(u"Восстановление нельзя отменить. Это папка."));
    const QStringList forms = {QStringLiteral(u"1 файл"),   QStringLiteral(u"2 файла"),
                               QStringLiteral(u"5 файлов"), QStringLiteral(u"11 файлов"),
                               QStringLiteral(u"21 файл"),  QStringLiteral(u"22 файла"),
                               QStringLiteral(u"25 файлов")};
    const int counts[] = {1, 2, 5, 11, 21, 22, 25};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(coreText(Message::counted(counts[i], "%n file",
                                           QT_TRANSLATE_N_NOOP("Core", "%n files"))),
                 forms[i]);
    // An argument that looks like a place holder is not filled again.
    QCOMPARE(coreText(Message(QT_TRANSLATE_NOOP("Core", "Cannot open the picture %1."),
                              std::string("%2"))),
             QStringLiteral(u"Нельзя открыть картинку %2."));
}

void QuestionsTest::theEnglishInterfaceKeepsTheTextsLetterForLetter()
{
    const auto question = questionBox(nullptr, "Delete this spread?");
    QCOMPARE(question->windowTitle(), QStringLiteral("What to do?"));
    QCOMPARE(coreText(Message(kSaveSuccess)), QStringLiteral("Success!              "));
    QCOMPARE(coreText(Message::counted(1, "%n file", QT_TRANSLATE_N_NOOP("Core", "%n files"))),
             QStringLiteral("1 file"));
    QCOMPARE(coreText(Message::counted(3, "%n file", QT_TRANSLATE_N_NOOP("Core", "%n files"))),
             QStringLiteral("3 files"));
    QCOMPARE(coreText(std::string_view(kDiarySaveTitle)), QStringLiteral("Save as"));
}

QTEST_MAIN(QuestionsTest)
#include "questionsTest.moc"
