#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// The interface language of the desktop program: "EN", or the code of a
// language the program carries texts for, in capitals ("RU"). A build that
// names a language keeps it whatever the desktop says; otherwise the first of
// the desktop's languages (most wanted first, as "ru-RU", "ru_RU" or "de")
// that the program has decides, and English stands where none is had.
// `carried`: the languages besides English, as lower-case codes ("ru").
std::string interfaceLanguage(std::string_view buildLanguage,
                              const std::vector<std::string>& desktopLanguages,
                              const std::vector<std::string>& carried);

} // namespace kestrava
