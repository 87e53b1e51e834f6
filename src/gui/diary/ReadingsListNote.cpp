/*
 * Builds the two notes the readings page shows about its list: a line naming what narrows it and a
 * line saying why it shows nothing. While the store is first read, only the empty note is set, to
 * a reading message. Otherwise the day or On This Day phrase and the filter are joined into the
 * narrowed line, and the empty note is picked by which of them apply when no entry is shown.
 */
#include "gui/diary/ReadingsListNote.h"

#include "gui/diary/ReadingsCalendar.h"

#include <QCoreApplication>
#include <QStringList>

namespace kestrava {

// The texts are the page's, translated as its own.
ReadingsListNote readingsListNote(const QString& filter, bool onThisDay, std::optional<int> day,
                                  int shown, int all, bool storeEmpty, bool reading)
{
    // While reading, the narrowed line stays empty and the counts and filter are not looked at.
    if (reading)
        return {QString(), QCoreApplication::translate("kestrava::MyReadingsPage",
                                                       "Reading the saved readings…")};

    // On This Day takes precedence over a chosen day, so `when` holds at most one of the two
    // phrases.
    QString when;
    if (onThisDay)
        when = QCoreApplication::translate("kestrava::MyReadingsPage", "this day in earlier years");
    else if (day)
        when = ReadingsCalendar::dayText(*day);

    // On This Day is listed under its own name, a day under its date text; with a day and the
    // filter "moon" the line reads "Showing 3 of 40: <day>, the filter "moon"".
    QStringList why;
    if (onThisDay)
        why << QCoreApplication::translate("kestrava::MyReadingsPage", "On This Day");
    else if (!when.isEmpty())
        why << when;
    if (!filter.isEmpty())
        why << QCoreApplication::translate("kestrava::MyReadingsPage", "the filter \"%1\"")
                   .arg(filter);
    ReadingsListNote note;
    if (!why.isEmpty())
        note.narrowed =
            QCoreApplication::translate("kestrava::MyReadingsPage", "Showing %1 of %2: %3")
                .arg(shown)
                .arg(all)
                .arg(why.join(QCoreApplication::translate("kestrava::MyReadingsPage", ", ")));

    // The cases are tried in order: an empty store says so even under a narrowing, any shown entry
    // clears the note, and then the most specific combination wins; On This Day with a filter
    // falls to "No reading of this day in earlier years matches the filter". With no day and no
    // filter, the note stays empty.
    if (storeEmpty)
        note.empty = QCoreApplication::translate("kestrava::MyReadingsPage",
                                                 "No readings in this store yet.");
    else if (shown > 0)
        note.empty.clear();
    else if (onThisDay && filter.isEmpty())
        note.empty = QCoreApplication::translate(
            "kestrava::MyReadingsPage", "On This Day: no readings on this day in other years.");
    else if (!when.isEmpty() && filter.isEmpty())
        note.empty =
            QCoreApplication::translate("kestrava::MyReadingsPage", "No readings on %1.").arg(when);
    else if (!when.isEmpty())
        note.empty = QCoreApplication::translate("kestrava::MyReadingsPage",
                                                 "No reading of %1 matches the filter \"%2\".")
                         .arg(when, filter);
    else if (!filter.isEmpty())
        note.empty = QCoreApplication::translate("kestrava::MyReadingsPage",
                                                 "No reading matches the filter \"%1\".")
                         .arg(filter);
    return note;
}

} // namespace kestrava
