#include "gui/models/InterfaceWords.h"

#include <QCoreApplication>

namespace kestrava {

ReportWords reportWords()
{
    ReportWords words;
    words.spreadHeading = QCoreApplication::translate("kestrava::AppState", "Spread").toStdString();
    words.readingHeading =
        QCoreApplication::translate("kestrava::AppState", "Reading").toStdString();
    words.cardWord = QCoreApplication::translate("kestrava::AppState", "Card").toStdString();
    words.backLink = QCoreApplication::translate("kestrava::AppState", "back").toStdString();
    words.questionCaption =
        QCoreApplication::translate("kestrava::AppState", "Question").toStdString();
    words.dateCaption = QCoreApplication::translate("kestrava::AppState", "Date").toStdString();
    words.nameCaption = QCoreApplication::translate("kestrava::AppState", "Name").toStdString();
    return words;
}

SpokenWords spokenWords()
{
    SpokenWords words;
    words.layout = QCoreApplication::translate("kestrava::AppState", "Layout of %1: %2 cards");
    words.cardTable = QCoreApplication::translate("kestrava::AppState", "Card Table: %1");
    words.normal = QCoreApplication::translate("kestrava::AppState", "normal");
    words.reversed = QCoreApplication::translate("kestrava::AppState", "reversed");
    words.blank = QCoreApplication::translate("kestrava::AppState", "blank");
    return words;
}

} // namespace kestrava
