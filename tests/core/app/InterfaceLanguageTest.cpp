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
        // A language the program does not carry is passed over.
        {"", {"uk-UA", "ru-RU"}, "RU"},
    };
    for (const LanguageCase& c : cases) {
        std::string desktop;
        for (const std::string& tag : c.desktop)
            desktop += tag + ' ';
        EXPECT_EQ(interfaceLanguage(c.build, c.desktop, {"ru"}), c.expected)
            << "build '" << c.build << "', desktop " << desktop;
    }
}

TEST(InterfaceLanguage, AThirdLanguageCarriedIsFoundLikeTheSecond)
{
    const std::vector<std::string> carried = {"de", "ru"};
    EXPECT_EQ(interfaceLanguage("", {"de-DE", "ru-RU"}, carried), "DE");
    EXPECT_EQ(interfaceLanguage("", {"de_AT.UTF-8"}, carried), "DE");
    EXPECT_EQ(interfaceLanguage("DE", {"ru-RU"}, carried), "DE");
    EXPECT_EQ(interfaceLanguage("", {"fr-FR", "ru"}, carried), "RU");
    // Without its texts a language is not chosen, in the build or on the desktop.
    EXPECT_EQ(interfaceLanguage("", {"de-DE"}, {"ru"}), "EN");
    EXPECT_EQ(interfaceLanguage("DE", {"ru-RU"}, {"ru"}), "RU");
}

} // namespace
} // namespace kestrava
