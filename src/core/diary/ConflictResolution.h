#pragma once

#include "core/diary/LetGo.h"
#include "core/diary/ReadingStore.h"

#include <string>
#include <string_view>

namespace kestrava {

// Which version of a reading stays when a sync tool's conflict is resolved.
enum class KeepVersion {
    Copy,     // the copy takes the reading's name; the reading as it was goes
    Original, // the reading stays; the copy goes
    Both,     // the copy becomes a reading of its own, under a free name
};

struct ConflictResolution
{
    std::string reading;  // the entry the copy is a version of
    std::string letGo;    // the file let go; empty when none went
    LetGoPlace place;     // where it went
    std::string keptName; // the entry the kept copy has now (Copy, Both)
};

// Resolves the conflict copy `copy` (an entry of the store) against its
// reading. The version let go goes where `letGo` puts it; when that fails,
// nothing changes and the error says so. An entry that is no conflict copy is
// an error.
//
// A reading removed while copies of it were left (on another computer, say):
// the first of its copies in list order stands for it. Keeping a copy makes it
// the reading; keeping the one that stands for it makes that one the reading
// and lets the other go; keeping both makes the one the reading and the other
// "READING (2)".
ConflictResolution resolveConflict(const ReadingStore& store, std::string_view copy,
                                   KeepVersion keep, const LetGo& letGo);

} // namespace kestrava
