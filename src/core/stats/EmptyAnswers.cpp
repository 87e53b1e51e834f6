/*
 * Explains an empty statistics answer by loosening the filter step by step until some reading
 * counts, and counts the readings a filter passes that are dated after a given day.
 */
#include "core/stats/EmptyAnswers.h"

#include <algorithm>

namespace kestrava {

bool invertedPeriod(const StatsFilter& filter)
{
    return filter.sinceDay && filter.untilDay && *filter.untilDay < *filter.sinceDay;
}

std::optional<NoReadings> whyNoReadings(const ReadingCollection& collection,
                                        const StatsFilter& filter)
{
    const auto& readings = collection.readings;
    // Whether any reading passes the given filter; each loosened filter below is checked with it.
    const auto any = [&](const StatsFilter& looser) {
        return std::any_of(readings.begin(), readings.end(),
                           [&](const CountedReading& reading) { return looser.counts(reading); });
    };
    if (any(filter))
        return std::nullopt;
    if (invertedPeriod(filter))
        return NoReadings::InvertedPeriod;
    // With period and person dropped only the other conditions remain, so nothing counting here
    // means the chosen stores hold nothing countable.
    StatsFilter everyone = filter;
    everyone.sinceDay.reset();
    everyone.untilDay.reset();
    everyone.person.reset();
    if (!any(everyone))
        return NoReadings::EmptyStores;
    // The period stays dropped: if readings of the person now count, only the period can be
    // excluding them.
    everyone.person = filter.person;
    if (!any(everyone))
        return NoReadings::UnknownPerson;
    return NoReadings::EmptyPeriod;
}

int readingsAfterToday(const ReadingCollection& collection, const StatsFilter& filter, int today)
{
    return static_cast<int>(std::count_if(
        collection.readings.begin(), collection.readings.end(), [&](const CountedReading& reading) {
            return reading.day && *reading.day > today && filter.counts(reading);
        }));
}

} // namespace kestrava
