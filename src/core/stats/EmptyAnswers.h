#pragma once

#include "core/stats/CardStatistics.h"

#include <optional>

namespace kestrava {

// Why a filter counts no reading, so an empty answer says so rather than
// show nothing.
enum class NoReadings {
    InvertedPeriod, // the period ends before it starts
    EmptyStores,    // the chosen stores hold no reading that can be counted
    UnknownPerson,  // no reading of the chosen stores is of the person
    EmptyPeriod,    // there are readings (of the person), none dated within the period
};

// A period whose last day comes before its first.
bool invertedPeriod(const StatsFilter& filter);

// Why the filter counts nothing; none when it counts a reading.
std::optional<NoReadings> whyNoReadings(const ReadingCollection& collection,
                                        const StatsFilter& filter);

// The readings the filter counts that are dated after today.
int readingsAfterToday(const ReadingCollection& collection, const StatsFilter& filter, int today);

} // namespace kestrava
