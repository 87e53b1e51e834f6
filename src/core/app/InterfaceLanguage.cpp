/*
 * Chooses the interface language as a capitalised code. A language named by the build comes first,
 * then the desktop's tags in order, then "EN". A candidate is accepted only when it is English or
 * in `carried`.
 */
#include "core/app/InterfaceLanguage.h"

#include <algorithm>
#include <cctype>

namespace kestrava {

namespace {

// The language part of a tag: "ru" of "ru-RU", "ru_RU.UTF-8" or "RU".
std::string primaryLanguage(std::string_view tag)
{
    // Lower-cases up to the first separator, so "ru_RU.UTF-8" gives "ru"; a tag that starts with a
    // separator gives "", which the caller skips.
    std::string language;
    for (const char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@')
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

std::string capitals(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::string interfaceLanguage(std::string_view buildLanguage,
                              const std::vector<std::string>& desktopLanguages,
                              const std::vector<std::string>& carried)
{
    const auto had = [&](const std::string& language) {
        // English needs no entry in `carried`, so a desktop tag "en-GB" yields "EN" before any
        // later tag is looked at.
        return language == "en" ||
               std::find(carried.begin(), carried.end(), language) != carried.end();
    };
    // An empty build language gives an empty code and falls through to the desktop list.
    const std::string fixed = primaryLanguage(buildLanguage);
    if (!fixed.empty() && had(fixed))
        return capitals(fixed);
    for (const std::string& tag : desktopLanguages) {
        const std::string language = primaryLanguage(tag);
        if (!language.empty() && had(language))
            return capitals(language);
    }
    return "EN";
}

} // namespace kestrava
