/*
 * Switches the main window to Russian when the build's code is "RU". It first rewrites the report
 * words and the spoken words, then walks three tables keyed by Qt object name. Captions go through
 * setCaption, which picks the right setter for each widget kind and carries a matching accessible
 * name along. The names table gives accessible names to controls that show no caption. The widths
 * table fixes widths last, once the new texts are in place and their size hints reflect them.
 * Every lookup searches the whole tree under the main window, so a name shared by several widgets
 * changes all of them and a missing name changes nothing.
 */
#include "gui/app/Localisation.h"

#include "core/reading/Renderer.h"
#include "gui/app/AppState.h"
#include "gui/common/TextScale.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>

namespace kestrava {

namespace {

// One table entry: the Qt object name to look up and its text, kept as a UTF-16 literal and read
// with QString::fromUtf16.
struct Caption
{
    // Matched exactly against objectName, and several widgets may share it.
    const char* control;
    // Must be null-terminated, because fromUtf16 is called without a length.
    const char16_t* text;
};

// The second language's captions, in the order they are applied.
constexpr Caption kRussian[] = {
    {"TabSheet1", u"Настройки"},
    {"TabSheet2", u"Новый расклад"},
    {"TabSheet3", u"Расклад"},
    {"TabSheet4", u"База данных"},
    {"TabSheet5", u"О программе"},
    {"TabSheet7", u"Редактор названий карт"},
    {"TabSheet8", u"Редактор значений карт"},
    {"TabSheet10", u"Редакторы"},
    {"TabSheet11", u"Редактор раскладов"},
    {"TabSheet9", u"Колоды"},
    {"LabeledEdit1", u"Имя:"},
    {"Label1", u"Ваш Вопрос картам ТАРО:"},
    {"GroupBox1", u"Просмотр и выбор колоды"},
    {"GroupBox3", u"Информация для расклада"},
    {"GroupBox4", u"Выберите расклад"},
    {"Label49", u"Название расклада:"},
    {"CheckBox2", u"Запомнить имя"},
    {"CheckBox3", u"Добавить дату и время"},
    {"CheckBox11", u"Добавить имя"},
    {"CheckBox12", u"Добавить вопрос"},
    {"CheckBox13", u"Отображать фреймы вокруг карт"},
    {"ButtonShuffle", u"Тасовать колоду"},
    {"ButtonDeal", u"Разложить карты"},
    {"Button2", u"Тасовать и Разложить карты"},
    {"ButtonShowDeck", u"Выбрать карты мышью"},
    {"Button16", u"Внести свой расклад в дневник"},
    {"ButtonDAS", u"Скачать другие расклады"},
    {"CppWebBrowser2", u"Описание"},
    {"ScrollBoxLayout", u"Схема"},
    {"Label78", u"Всего карт:"},
    {"Label79", u"Осталось карт:"},
    {"ButtonNext", u"Продолжить"},
    {"ButtonFSV2", u"Во весь экран"},
    {"ButtonNSV2", u"Вернуться в окно"},
    {"CheckBoxCFD", u"Карты рубашкой вверх при выборе мышью"},
    {"CheckBox17", u"Колода внизу экрана при выборе мышью"},
    {"CheckBox16", u"Всегда своя рубашка карт"},
    {"CheckBox15", u"Полный экран при выборе карт мышью"},
    {"TabSheetCardsOptions", u"Карты"},
    {"TabSheetAppearance", u"Внешний вид"},
    {"TabSheetSaveOptions", u"Сохранение"},
    {"TabSheetWindowsSettings", u"Окна"},
    {"GroupBoxCardTypes", u"Набор карт"},
    {"LabelCLBCDEHint", u"* Отметьте один или несколько"},
    {"GroupBoxChoice", u"Выбор карт мышью"},
    {"GroupBoxSpreadGrid", u"Редактор раскладов"},
    {"CheckBoxCSEcr", u"Номера строк"},
    {"CheckBoxCSEcc", u"Номера столбцов"},
    {"CheckBoxCSEg1", u"Сетка (сплошная)"},
    {"CheckBoxCSEg2", u"Дополнительная сетка (пунктир)"},
    {"Button8", u"Загрузить"},
    {"Button9", u"Удалить"},
    {"Button11", u"Удалить всё"},
    {"CheckBoxRemoveAllUnlocked", u"Разблокировать кнопку"},
    {"GroupBoxSavedReadings", u"Сохранённые расклады и дневник"},
    {"RadioButton4", u"Показать сохранённые расклады (база данных)"},
    {"RadioButton5", u"Показать дневник"},
    {"EditFilter", u"Фильтр:"},
    {"LabeledEdit12", u"Расклад:"},
    {"LabeledEdit8", u"Имя:"},
    {"LabeledEdit9", u"Дата и время:"},
    {"Memo1Label", u"Вопрос картам или заметки:"},
    {"Button19", u"Редактировать"},
    {"ButtonCalendar", u"Календарь"},
    {"ButtonAllDays", u"Все дни"},
    {"ButtonOnThisDay", u"В этот день"},
    {"RadioButton1", u"Использовать 22 Старших аркана"},
    {"RadioButton2", u"Использовать 56 Младших арканов"},
    {"RadioButton3", u"Использовать всю колоду (78 карт)"},
    {"CheckBoxReversedCards", u"Использовать перевёрнутые карты"},
    {"CheckBox1", u"Добавить пустые карты:"},
    {"CheckBox4", u"Читать расклад"},
    {"CheckBox5", u"Повторять карты"},
    {"CheckBox6", u"Всегда использовать полноэкранный режим"},
    {"CheckBox7", u"Помнить положение окна"},
    {"LabeledEdit3", u"Начальное имя файла:"},
    {"LabeledEdit4", u"Предварительный просмотр:"},
    {"LabeledEdit5", u"Запретные символы:"},
    {"GroupBox11", u"Настройки сохранения"},
    {"Label50", u"#N - Имя"},
    {"Label51", u"#S - Расклад"},
    {"Label52", u"#D - Дата"},
    {"Button12", u"Сбросить"},
    {"LabeledEditBlank", u"Пустая карта"},
    {"LabeledEditNormal", u"Прямая карта"},
    {"LabeledEditReversed", u"Перевёрнутая карта"},
    {"CheckBoxLEBlank", u"Включить"},
    {"CheckBoxLENormal", u"Включить"},
    {"CheckBoxLEReversed", u"Включить"},
    {"GroupBox15", u"Настройки окон"},
    {"GroupBox13", u"Прямая карта"},
    {"GroupBox14", u"Перевёрнутая карта"},
    {"Button1", u"Вернуть стандартные значения"},
    {"Button10", u"Сохранить"},
    {"StaticText1", u"* - чтобы значения карт сохранённые вами отображались в раскладах, выберите "
                    u"соответствующую опцию на странице настроек"},
    {"GroupBox7", u"Старшие Арканы"},
    {"GroupBox6", u"Младшие Арканы"},
    {"Label15", u"Огонь"},
    {"Label16", u"Вода"},
    {"Label17", u"Воздух"},
    {"Label18", u"Земля"},
    {"Label2", u"Туз"},
    {"Label12", u"Добавить разделитель"},
    {"Button4", u"Сохранить"},
    {"Button6", u"Сохр. HTML"},
    {"ButtonSavePdf", u"Сохранить PDF"},
    {"ButtonPrint", u"Печать…"},
    {"ButtonFSV", u"Во весь экран"},
    {"ButtonNSV", u"Вернуться в окно"},
    {"BSaveCSpread", u"Сохранить"},
    {"BDeleteCSpread", u"Удалить"},
    {"BLoadCSpread", u"Загрузить"},
    {"BAddCards", u"Число карт"},
    {"Label56", u"* - до 30 карт"},
    {"Label57", u"Список раскладов:"},
    {"Label55", u"Комментарии:"},
    {"Label54", u"Описание расклада:"},
    {"LESpreadTitle", u"Название расклада:"},
    {"ButtonReturnNS", u"Новый расклад"},
    {"BNewCSpread", u"Новый"},
    {"Button3", u"Сохранить названия"},
    {"RadioDefaultCardNames", u"Стандартные названия"},
    {"RadioCustomCardNames", u"Ваши названия"},
    {"GroupBox8", u"Пустая карта"},
    {"GroupBox9", u"Сохранить текущие названия как ваши"},
    {"GroupBox18", u"Тип чтения значений карт:"},
    {"CheckBox9", u"Отображать номера позиций карт в раскладе над картами"},
    {"CheckBox8", u"Отображать названия карт в раскладе под картами"},
    {"CheckBox10", u"Отображать список значений карт под раскладом"},
    {"Label60", u"Шаблон формата даты и времени:"},
    {"GroupBox17", u"Установки кодовой страницы"},
    {"Label64", u"Язык: Русский"},
    {"TabSheetTools", u"Инструменты"},
    {"TabSheet22", u"Сравнить карты"},
    {"TabSheet23", u"Читать карты"},
    {"TabSheetReadingsEditor", u"Редактор дневника"},
    {"ButtonSaveToDiary", u"Сохранить как новый"},
    {"Button20", u"Сохранить изменения"},
    {"Button23", u"Во весь экран"},
    {"Button24", u"Вернуться в окно"},
    {"LabeledEdit13", u"Расклад:"},
    {"LabeledEdit6", u"Имя:"},
    {"LabeledEdit10", u"Дата и время:"},
    {"Memo5Label", u"Вопрос(ы) или заметки:"},
    {"LabelSelectedCard", u"Выбрана позиция:"},
    {"Label66", u"не выбрана"},
    {"LabelSetCard", u"Задать карту позиции:"},
    {"CheckBoxSetReversed", u"Перевёрнутая"},
    {"Button15", u"Задать"},
    {"CheckBoxCheckAll", u"Выбрать все"},
    {"ButtonCompareCards", u"Сравнить карты"},
    {"CheckBox14", u"Выбрать все"},
    {"ButtonReadCard", u"Прочитать значения"},
    {"ButtonDMTD", u"Скачать другие колоды"},
    {"TabSheetStatistics", u"Статистика"},
    {"ButtonImportDeck", u"Импорт колоды…"},
    {"ImportDeckDialog", u"Импорт колоды"},
    {"EditImportFolder", u"Папка с картинками:"},
    {"ButtonImportBrowse", u"Обзор…"},
    {"ButtonImportRead", u"Прочитать папку"},
    {"GroupImportNumbering", u"Номера в именах файлов"},
    {"RadioImportDetect", u"По содержимому папки"},
    {"RadioImportIds", u"1–78 (Шут — 21)"},
    {"RadioImportCommon", u"00–77 (Шут — 00)"},
    {"CheckImportJusticeEight", u"Аркан 8 — Справедливость, 11 — Сила"},
    {"LabelImportUnplaced", u"Не размещены:"},
    {"EditImportName", u"Название колоды:"},
    {"EditImportDesigner", u"Художник:"},
    {"EditImportYear", u"Год:"},
    {"EditImportCountry", u"Страна:"},
    {"LabelImportDescription", u"Описание:"},
    {"ButtonImport", u"Импортировать"},
    {"ButtonImportCancel", u"Отмена"},
    {"ImportProgressDialog", u"Импорт колоды"},
    {"LabelImportProgress", u"Запись картинок карт…"},
    {"ButtonImportStop", u"Отмена"},
    {"EditSearchDescriptions", u"Поиск в значениях карт:"},
    {"ButtonSearchDescriptions", u"Найти"},
    {"ButtonBackUp", u"Копия…"},
    {"CheckBoxBackupDecks", u"С колодами"},
    {"ButtonRestore", u"Восстановить…"},
    {"CheckBoxDailyBackup", u"Резервная копия дневника раз в день"},
    {"RestoreDialog", u"Восстановление"},
    {"LabelRestoreCounts", u"Что сделает восстановление:"},
    {"RadioRestoreAdd", u"Добавить недостающее"},
    {"RadioRestoreReplace", u"Заменить копией"},
    {"ButtonRestoreRun", u"Восстановить"},
    {"ButtonRestoreCancel", u"Отмена"},
    {"GroupBoxReport", u"Отчёт о раскладе"},
    {"GroupBoxCardTable", u"Настройки расклада"},
    {"CheckBoxHI", u"Добавить сведения о раскладе вверху снимка"},
    {"CheckBoxFB", u"Тонкая рамка вокруг снимка"},
    {"CheckBoxACN", u"Номера карт над картами"},
    {"CheckBoxACT", u"Названия карт под картами"},
    {"GroupBoxCardLabels", u"Положение карт"},
    {"ButtonSaveRTF", u"Сохр. RTF"},
    {"ButtonScreenshot", u"Снимок"},
    {"LabelComponents", u"Компоненты:"},
    {"TabSheetUpdates", u"Обновления и новости"},
    {"LabelInstalledVersion", u"Установленная версия:"},
    {"LabelNewestVersion", u"Новая версия:"},
    {"LabelLastCheck", u"Дата и время последней проверки:"},
    {"ButtonCheckUpdates", u"Проверить обновления"},
    {"ButtonDownloadNewest", u"Скачать новую версию"},
    {"CheckBoxAutoUpdate", u"Проверять обновления автоматически"},
};

// The second language's names of controls that show no caption of their own.
constexpr Caption kRussianNames[] = {
    {"ListBox3", u"Выберите расклад"},
    {"CppWebBrowser2", u"Описание"},
    {"ScrollBoxLayout", u"Схема"},
    {"ScrollBoxCardTable", u"Расклад"},
    {"CppWebBrowser1", u"Отчёт"},
    {"CppWebBrowserPreview", u"Просмотр HTML"},
    {"RichEditPreview", u"Просмотр RTF"},
    {"ListBoxComponents", u"Компоненты"},
    {"FileListBox1", u"Сохранённые расклады"},
    {"FileListBox2", u"Колоды"},
    {"CLBCDE", u"Тип чтения значений карт"},
    {"CBCodePage", u"Установки кодовой страницы"},
    {"ListBox4", u"Карты"},
    {"ListBox9", u"Карты"},
    {"ListBox10", u"Карты"},
    {"CheckListBox2", u"Колоды"},
    {"CheckListBox3", u"Источники значений карт"},
    {"ListBoxFoundCards", u"Найденные карты"},
    {"EditBlankCard", u"Число дополнительных пустых карт"},
};

// Widths that the longer or shorter texts need.
struct Width
{
    // Looked up by object name in the same way as captions.
    const char* control;
    // Width in pixels at the design's text size. scaledToText adjusts it for the widget's current
    // text before it is applied.
    int width;
};
// Within applyLanguage only these three controls get a fixed width; all other controls keep what
// their layouts give them.
constexpr Width kRussianWidths[] = {{"Button1", 196}, {"ButtonFSV", 92}, {"ButtonNSV", 115}};

// Puts the text where the widget shows its caption: the tab of a tab page, a button's text, a
// dialog's window title, a group box's title, a label's text, or the text of the labels whose
// buddy is a line edit. A widget of none of these kinds is left as it is.
void setCaption(QWidget* widget, const QString& text)
{
    // A page of a tab group shows its caption on its tab.
    if (auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget())) {
        // A QTabWidget holds its pages in an internal QStackedWidget, so a page's grandparent is
        // the tab widget. A page in a stack inside anything else falls through to the checks
        // below.
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            tabs->setTabText(tabs->indexOf(widget), text);
            // Returning here keeps the type checks below from also changing a page's own title or
            // text.
            return;
        }
    }
    // A button whose text and accessible name are both "Load" ends with both set to the new
    // caption. A button whose accessible name was set to something else keeps that name.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button named after its caption keeps speaking its caption.
        if (button->accessibleName() == button->text())
            button->setAccessibleName(text);
        // Set only after the comparison above, which needs the old text.
        button->setText(text);
    } else if (auto* dialog = qobject_cast<QDialog*>(widget))
        dialog->setWindowTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A control named after its caption keeps speaking its caption.
        QWidget* buddy = label->buddy();
        // Compared with the label's old text, so this check must come before setText. A buddy with
        // an accessible name of its own keeps it.
        if (buddy && buddy->accessibleName() == label->text())
            buddy->setAccessibleName(text);
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // A labelled edit's caption is the label it is the buddy of.
        const auto labels = edit->window()->findChildren<QLabel*>();
        // Every label in the edit's window whose buddy is this edit takes the text. An edit with
        // no such label changes nothing.
        for (QLabel* label : labels) {
            if (label->buddy() != edit)
                continue;
            // Checked against each label's text before that label is rewritten, as in the branches
            // above.
            if (edit->accessibleName() == label->text())
                edit->setAccessibleName(text);
            label->setText(text);
        }
    }
}

} // namespace

// All assignments here are plain overwrites, so a second call with "RU" leaves the same result as
// the first.
void applyLanguage(const QString& code, QWidget* mainWindow, ReportWords& words,
                   SpokenWords& spoken)
{
    // This is an exact, case-sensitive match. "EN", "ru" or any other code returns here and leaves
    // the window, words and spoken untouched.
    if (code != QLatin1String("RU"))
        return;
    // The spoken words are QStrings, while the report words below are assigned narrow string
    // literals.
    spoken.layout = QStringLiteral("Схема расклада %1: карт %2");
    spoken.cardTable = QStringLiteral("Расклад: %1");
    spoken.normal = QStringLiteral("прямая");
    spoken.reversed = QStringLiteral("перевёрнутая");
    spoken.blank = QStringLiteral("пустая");
    words.spreadHeading = "Расклад";
    words.readingHeading = "Чтение расклада";
    words.cardWord = "Карта";
    words.backLink = "назад";
    words.questionCaption = "Вопрос";
    words.dateCaption = "Дата";
    words.nameCaption = "Имя";

    // Captions come first, applied in table order, because the width pass below measures the new
    // texts.
    for (const Caption& caption : kRussian) {
        // Object names are ASCII, so reading them as Latin-1 leaves them unchanged.
        const QString name = QString::fromLatin1(caption.control);
        const QString text = QString::fromUtf16(caption.text);
        // findChildren searches recursively. A widget that is not a descendant of the main window
        // at this moment, such as a dialog parented elsewhere or built later, keeps its design
        // text.
        for (QWidget* widget : mainWindow->findChildren<QWidget*>(name))
            setCaption(widget, text);
    }
    // This runs after the captions. CppWebBrowser2 and ScrollBoxLayout appear in both tables, and
    // for them the accessible name set here is the one that stays.
    for (const Caption& name : kRussianNames) {
        const QString control = QString::fromLatin1(name.control);
        for (QWidget* widget : mainWindow->findChildren<QWidget*>(control))
            widget->setAccessibleName(QString::fromUtf16(name.text));
    }
    // Widths come last, so each sizeHint below already reflects the translated caption.
    for (const Width& width : kRussianWidths) {
        const QString name = QString::fromLatin1(width.control);
        for (QWidget* widget : mainWindow->findChildren<QWidget*>(name)) {
            // Larger text than designed: wider in proportion, and never
            // narrower than the caption asks.
            const int wide = scaledToText(widget, width.width);
            // Only when the text is scaled above its designed size does the caption's own hint
            // count: if Button1's scaled width came to 240 and its hint to 260, the button gets
            // 260. At scale 1 or below, the scaled width is set as it is, even if the hint is
            // wider.
            widget->setFixedWidth(textScale(widget) > 1 ? std::max(wide, widget->sizeHint().width())
                                                        : wide);
        }
    }
}

} // namespace kestrava
