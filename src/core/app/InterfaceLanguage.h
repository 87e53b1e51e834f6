#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The interface language of the desktop program: "EN" or "RU". A build that
// names a language keeps it whatever the desktop says; otherwise the first of
// the desktop's languages (most wanted first, as "ru-RU", "ru_RU" or "de")
// that the program has decides, and English stands where none is had.
std::string interfaceLanguage(std::string_view buildLanguage,
                              const std::vector<std::string>& desktopLanguages);

} // namespace kestrava
