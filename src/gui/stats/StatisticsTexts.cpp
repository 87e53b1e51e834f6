/*
 * Holds two fixed sets of the statistics page's words, English and Russian, and picks one by a
 * language code. Each set is filled positionally, in the order the StatisticsTexts fields are
 * declared, so the two tables and the struct must keep the same order and count. Several entries
 * are patterns with %1, %2 and %3 placeholders that the page fills in. The selected table is
 * returned by reference to a static object, so it stays valid for the whole program.
 */
#include "gui/stats/StatisticsTexts.h"

namespace kestrava {

namespace {

// Aggregate initialization assigns each string to the next declared field. Adding, removing or
// moving a field shifts every later string onto the wrong field without any compile error, unless
// the count exceeds the fields. The undated and malformed patterns use numbered placeholders
// rather than a plural form, so the caller must supply the count as an argument.
const StatisticsTexts kEnglish{
    QStringLiteral("Database"),
    QStringLiteral("Diary"),
    QStringLiteral("Period:"),
    QStringLiteral("All"),
    QStringLiteral("Last 30 days"),
    QStringLiteral("Last 12 months"),
    QStringLiteral("Refresh"),
    QStringLiteral("Card frequencies chart"),
    QStringLiteral("Normal"),
    QStringLiteral("Reversed"),
    QStringLiteral("Fair shuffle"),
    QStringLiteral("Reading"),
    QStringLiteral("Store"),
    QStringLiteral("Date and Time"),
    QStringLiteral("Position"),
    QStringLiteral("Spread:"),
    QStringLiteral("#"),
    QStringLiteral("Meaning"),
    QStringLiteral("Most frequent cards"),
    QStringLiteral("Click a bar, or press Enter on a card, to list its readings."),
    QStringLiteral("%1: fell %2 times, %3 reversed"),
    QStringLiteral("reversed"),
    QStringLiteral("Readings: %1. Cards that fell: %2. A fair shuffle gives each card %3."),
    QStringLiteral("Majors"),
    QStringLiteral("Suit"),
    QStringLiteral("Blank"),
    QStringLiteral("Most frequent:"),
    QStringLiteral("No saved readings to count."),
    QStringLiteral("%1 reading(s) with a date that none of the date-time patterns reads: "
                   "counted under \"All\" only."),
    QStringLiteral("%1 saved reading(s) could not be read and were not counted: %2"),
    QStringLiteral("Every card: times fallen and reversed"),
    QStringLiteral("Card"),
    QStringLiteral("Fell"),
    QStringLiteral("%1, fell: %2"),
    QStringLiteral("%1, reversed: %2"),
    QStringLiteral("Summary"),
    QStringLiteral("Note"),
    QStringLiteral("Position %1"),
    QStringLiteral("Position %1 meaning: "),
    QStringLiteral("Position %1 most frequent: "),
    QStringLiteral("none"),
};

// Must list its entries in the same order as the English table, one for each field, and keep the
// same placeholders, because the page substitutes the same arguments into either language.
const StatisticsTexts kRussian{
    QStringLiteral("База данных"),
    QStringLiteral("Дневник"),
    QStringLiteral("Период:"),
    QStringLiteral("Всё время"),
    QStringLiteral("Последние 30 дней"),
    QStringLiteral("Последние 12 месяцев"),
    QStringLiteral("Обновить"),
    QStringLiteral("Диаграмма частоты карт"),
    QStringLiteral("Прямые"),
    QStringLiteral("Перевёрнутые"),
    QStringLiteral("Честное тасование"),
    QStringLiteral("Расклад"),
    QStringLiteral("Хранилище"),
    QStringLiteral("Дата и время"),
    QStringLiteral("Позиция"),
    QStringLiteral("Расклад:"),
    QStringLiteral("№"),
    QStringLiteral("Значение"),
    QStringLiteral("Частые карты"),
    QStringLiteral("Щёлкните столбец или нажмите Enter на карте: появятся её расклады."),
    QStringLiteral("%1: выпала %2 раз, перевёрнутой %3"),
    QStringLiteral("перевёрнута"),
    QStringLiteral("Раскладов: %1. Выпало карт: %2. При честном тасовании на карту: %3."),
    QStringLiteral("Старшие арканы"),
    QStringLiteral("Масть"),
    QStringLiteral("Пустые"),
    QStringLiteral("Чаще всего:"),
    QStringLiteral("Нет сохранённых раскладов."),
    QStringLiteral("Раскладов с датой, которую не читает ни один шаблон даты: %1; они "
                   "учтены только за всё время."),
    QStringLiteral("Не прочитано и не учтено сохранённых раскладов: %1: %2"),
    QStringLiteral("Все карты: сколько раз выпали и перевёрнуты"),
    QStringLiteral("Карта"),
    QStringLiteral("Выпала"),
    QStringLiteral("%1, выпала: %2"),
    QStringLiteral("%1, перевёрнута: %2"),
    QStringLiteral("Сводка"),
    QStringLiteral("Примечание"),
    QStringLiteral("Позиция %1"),
    QStringLiteral("Позиция %1, значение: "),
    QStringLiteral("Позиция %1, чаще всего: "),
    QStringLiteral("нет"),
};

} // namespace

const StatisticsTexts& textsFor(const QString& language)
{
    // The comparison is exact and case-sensitive. Only "RU" selects Russian; any other value,
    // including an empty string or "ru", gives English.
    return language == QLatin1String("RU") ? kRussian : kEnglish;
}

} // namespace kestrava
