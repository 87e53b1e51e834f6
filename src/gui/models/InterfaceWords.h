#pragma once

#include "core/reading/Renderer.h"
#include "core/reference/DeckPage.h"

#include <QString>

namespace kestrava {

// The headings of the report, in the interface language.
ReportWords reportWords();

// The labels of the deck page, in the interface language.
DeckPageWords deckPageWords();

// What a screen reader hears of the pictures, in the interface language.
struct SpokenWords
{
    QString layout;
    QString cardTable;
    QString normal;
    QString reversed;
    QString blank;
};

SpokenWords spokenWords();

} // namespace kestrava
