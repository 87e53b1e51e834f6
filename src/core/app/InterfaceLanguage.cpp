#include "core/app/InterfaceLanguage.h"

#include <cctype>

namespace kestrava {

namespace {

// The language part of a tag: "ru" of "ru-RU", "ru_RU.UTF-8" or "RU".
std::string primaryLanguage(std::string_view tag)
{
    std::string language;
    for (const char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@')
            break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

} // namespace

std::string interfaceLanguage(std::string_view buildLanguage,
                              const std::vector<std::string>& desktopLanguages)
{
    const std::string fixed = primaryLanguage(buildLanguage);
    if (fixed == "ru")
        return "RU";
    if (fixed == "en")
        return "EN";
    for (const std::string& tag : desktopLanguages) {
        const std::string language = primaryLanguage(tag);
        if (language == "ru")
            return "RU";
        if (language == "en")
            return "EN";
    }
    return "EN";
}

} // namespace kestrava
