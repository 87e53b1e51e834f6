#pragma once

#include <QString>

namespace kestrava {

// The page's words in the interface language of the build.
struct StatisticsTexts
{
    QString database, diary, period, all, last30, last12, refresh;
    QString chart, normal, reversed, fair;
    QString readingColumn, storeColumn, dateColumn, positionColumn;
    QString spread, numberColumn, meaningColumn, topColumn;
    QString clickBar, cardFell, reversedWord;
    QString readings, majors, suit, blank, mostFrequent;
    QString nothing, undated, malformed;
    // The table of every card, and what its cells and the figures say.
    QString cards, cardColumn, fellColumn, fellCell, reversedCell;
    QString summaryName, noteName, positionCell, meaningCell, topCell, none;
};

// The words of the build's interface language ("RU" or English).
const StatisticsTexts& textsFor(const QString& language);

} // namespace kestrava
