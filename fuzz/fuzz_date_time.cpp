// Feeds arbitrary text to the three date-time patterns the statistics read
// DATETIME with: a text a pattern reads is the text that pattern writes.
#include "core/Clock.h"
#include "core/app/Preferences.h"
#include "core/stats/CardStatistics.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view pattern : kestrava::Preferences::kDateTimeFormats) {
        const auto moment = kestrava::parseDateTime(pattern, text);
        if (!moment)
            continue;
        if (kestrava::formatDateTime(pattern, *moment) != text)
            std::abort();
        const kestrava::DateTime back =
            kestrava::dateOfDay(kestrava::dayNumber(moment->year, moment->month, moment->day));
        if (back.year != moment->year || back.month != moment->month || back.day != moment->day)
            std::abort();
    }
    (void)kestrava::readingDay(text);
    return 0;
}
