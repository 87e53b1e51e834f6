#include "core/app/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

struct LanguageCase
{
    const char* build;
    std::vector<std::string> desktop;
    const char* expected;
};

TEST(InterfaceLanguage, TheBuildDecidesWhereItNamesOneOtherwiseTheDesktop)
{
    const LanguageCase cases[] = {
        // A build that names a language keeps it.
        {"RU", {"en-GB"}, "RU"},
        {"EN", {"ru-RU"}, "EN"},
        {"ru", {}, "RU"},
        // A build that names none follows the desktop, most wanted first.
        {"", {"ru-RU", "ru"}, "RU"},
        {"", {"ru_RU.UTF-8"}, "RU"},
        {"", {"en-GB", "ru-RU"}, "EN"},
        {"", {"de-DE", "ru-RU"}, "RU"},
        {"", {"de-DE", "fr"}, "EN"},
        {"", {"C"}, "EN"},
        {"", {}, "EN"},
        {"", {"RU"}, "RU"},
        {"", {"rue"}, "EN"},
    };
    for (const LanguageCase& c : cases) {
        std::string desktop;
        for (const std::string& tag : c.desktop)
            desktop += tag + ' ';
        EXPECT_EQ(interfaceLanguage(c.build, c.desktop), c.expected)
            << "build '" << c.build << "', desktop " << desktop;
    }
}

} // namespace
} // namespace kestrava
