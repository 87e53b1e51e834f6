/*
 * Builds the translated words that the core's report, deck page and screen-reader text use, by
 * looking up fixed English strings in Qt's translation tables for the current interface language.
 * Report and deck-page words become std::string for the core code. Spoken words stay QString, with
 * their %1 and %2 placeholders left for the caller to fill. Nothing is cached, so each call
 * translates again.
 */
#include "gui/models/InterfaceWords.h"

#include <QCoreApplication>

namespace kestrava {

ReportWords reportWords()
{
    ReportWords words;
    // The report words are looked up in the "kestrava::AppState" context, so the translation files
    // must hold them under that context; a lookup in any other context finds nothing and returns
    // the English.
    words.spreadHeading = QCoreApplication::translate("kestrava::AppState", "Spread").toStdString();
    words.readingHeading =
        QCoreApplication::translate("kestrava::AppState", "Reading").toStdString();
    words.cardWord = QCoreApplication::translate("kestrava::AppState", "Card").toStdString();
    words.backLink = QCoreApplication::translate("kestrava::AppState", "back").toStdString();
    words.questionCaption =
        QCoreApplication::translate("kestrava::AppState", "Question").toStdString();
    words.dateCaption = QCoreApplication::translate("kestrava::AppState", "Date").toStdString();
    words.nameCaption = QCoreApplication::translate("kestrava::AppState", "Name").toStdString();
    // The disambiguation text keeps this "Date: " apart from the "Date" caption, and the trailing
    // space is part of the lookup key.
    words.pictureDate =
        QCoreApplication::translate("kestrava::AppState",
                                    "Date: ", "the screenshot's header, before the date")
            .toStdString();
    words.picturePerson =
        QCoreApplication::translate("kestrava::AppState",
                                    "Person: ", "the screenshot's header, before the person")
            .toStdString();
    return words;
}

DeckPageWords deckPageWords()
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction and hands it back unchanged; this
    // lambda does the real lookup, so both contexts must match.
    const auto word = [](const char* text) {
        return QCoreApplication::translate("kestrava::MyDecksPage", text).toStdString();
    };
    DeckPageWords words;
    words.designer = word(QT_TRANSLATE_NOOP("kestrava::MyDecksPage", "Designer:"));
    words.cards = word(QT_TRANSLATE_NOOP("kestrava::MyDecksPage", "Number of cards:"));
    words.year = word(QT_TRANSLATE_NOOP("kestrava::MyDecksPage", "Year:"));
    words.country = word(QT_TRANSLATE_NOOP("kestrava::MyDecksPage", "Country:"));
    words.description = word(QT_TRANSLATE_NOOP("kestrava::MyDecksPage", "Description:"));
    return words;
}

SpokenWords spokenWords()
{
    SpokenWords words;
    // %1 and %2 keep their order here, so a translation can move them without changing the caller.
    words.layout = QCoreApplication::translate("kestrava::AppState", "Layout of %1: %2 cards");
    words.cardTable = QCoreApplication::translate("kestrava::AppState", "Card Table: %1");
    words.normal = QCoreApplication::translate("kestrava::AppState", "normal");
    words.reversed = QCoreApplication::translate("kestrava::AppState", "reversed");
    words.blank = QCoreApplication::translate("kestrava::AppState", "blank");
    return words;
}

} // namespace kestrava
