/*
 * Builds the suggested file name of a saved reading from a template, putting the spread for #S,
 * the formatted date for #D and the querent's name for #N, with no name at all when no spread is
 * selected.
 */
#include "core/reading/FileNameTemplate.h"

#include "core/Numbers.h"
#include "core/TextFile.h"

namespace kestrava {

std::string removeRestrictedSymbols(std::string_view text)
{
    // Each restricted character is dropped wherever it appears, with one replaceAll per character,
    // so "a/b:c" becomes "abc".
    std::string s(text);
    for (const char symbol : kRestrictedSymbols)
        s = replaceAll(std::move(s), std::string_view(&symbol, 1), "");
    return s;
}

std::optional<std::string> generateFileName(std::string_view nameTemplate,
                                            std::string_view dateTimeFormat,
                                            const std::optional<std::string>& selectedSpread,
                                            std::string_view querentName, const DateTime& now)
{
    if (!selectedSpread)
        return std::nullopt;
    const std::string d = formatDateTime(dateTimeFormat, now);
    std::string s = replaceAll(std::string(nameTemplate), "#S", *selectedSpread);
    s = replaceAll(std::move(s), "#D", d);
    // The spread and the date are cleaned and trimmed together, so a spread "A/B" fills #S as
    // "AB".
    s = trimmed(removeRestrictedSymbols(s));
    // The name goes in last, after the clean-up, exactly as typed.
    return replaceAll(std::move(s), "#N", querentName);
}

} // namespace kestrava
