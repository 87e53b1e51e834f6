#pragma once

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
    std::string letGo;    // the file moved to the trash; empty when both stay
    std::string keptName; // the entry the kept copy has now (Copy, Both)
};

// Resolves the conflict copy `copy` (an entry of the store) against its
// reading. The version let go goes to the trash; where the trash takes
// nothing, nothing changes and the error says so. An entry that is no
// conflict copy, or whose reading is not in the store, is an error.
ConflictResolution resolveConflict(const ReadingStore& store, std::string_view copy,
                                   KeepVersion keep, const MoveToTrash& moveToTrash);

} // namespace kestrava
