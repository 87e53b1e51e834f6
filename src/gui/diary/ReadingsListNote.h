#pragma once

#include <QString>
#include <optional>

namespace kestrava {

// What My Readings says of its list: what narrows it (empty when nothing
// does) and why it shows nothing (empty while it shows entries).
struct ReadingsListNote
{
    QString narrowed;
    QString empty;
};

// `filter` as typed, trimmed; `day` the day chosen on the calendar; `shown`
// the entries listed of `all` readings; `storeEmpty` when the store holds no
// entry at all; `reading` while the store is first read.
ReadingsListNote readingsListNote(const QString& filter, bool onThisDay, std::optional<int> day,
                                  int shown, int all, bool storeEmpty, bool reading);

} // namespace kestrava
