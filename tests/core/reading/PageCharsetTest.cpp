/*
 * Checks that pages are written in the charset their head declares. pageIn builds a page through
 * appendPageHead, with a title and a body holding kText. inDeclaredCharset converts the page, and
 * decodedPage turns the bytes back into text for comparison. The last test runs showDeck once for
 * each offered code page and reads the deck page file back.
 */
#include "core/reading/PageCharset.h"

#include "core/app/Preferences.h"
#include "core/reading/PageFrame.h"
#include "core/reference/DeckPage.h"
#include "support/CharsetDecoding.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

// Cyrillic, accented Latin of both Latin charsets, and a sun no 8-bit
// charset has; "&" and "<" of the markup stay as they are.
const std::string kText = "Анна — Éva Łódź ☉ <b>&amp;</b>";

Lines pageIn(std::string_view charset)
{
    Lines page;
    appendPageHead(page, charset, "Башня");
    page.push_back("<body>" + kText + "</body></html>");
    return page;
}

TEST(PageCharset, EachOfferedCharsetDecodesToTheTextOfThePage)
{
    for (const std::string_view charset : Preferences::kCodePages) {
        SCOPED_TRACE(std::string(charset));
        const Lines page = pageIn(charset);
        // The round trip must give back the UTF-8 lines exactly, for every entry of kCodePages.
        const std::string bytes = joinLines(inDeclaredCharset(page));
        EXPECT_EQ(decodedPage(bytes, std::string(charset)), joinLines(page));
    }
}

TEST(PageCharset, UnicodePagesStayByteForByteAndEightBitPagesHoldOnlyTheirBytes)
{
    // A UTF-8 page passes through unchanged.
    EXPECT_EQ(inDeclaredCharset(pageIn("UTF-8")), pageIn("UTF-8"));
    // A character the charset lacks becomes a decimal character reference: É is 201, ☉ is 9737,
    // and А and н are 1040 and 1085.
    const std::string cyrillic = joinLines(inDeclaredCharset(pageIn("windows-1251")));
    EXPECT_NE(cyrillic.find("\xC0\xED\xED\xE0"), std::string::npos); // Анна
    EXPECT_NE(cyrillic.find("&#201;va"), std::string::npos);         // É is not in 1251
    EXPECT_NE(cyrillic.find("&#9737;"), std::string::npos);          // ☉
    const std::string latin = joinLines(inDeclaredCharset(pageIn("iso-8859-1")));
    EXPECT_NE(latin.find("&#1040;&#1085;"), std::string::npos); // Ан
    EXPECT_NE(latin.find("\xC9va"), std::string::npos);
    // A page that declares nothing is left alone.
    EXPECT_EQ(inDeclaredCharset(Lines{"Анна"}), Lines{"Анна"});
}

TEST(PageCharset, TheDeckPageIsWrittenInTheChosenCharset)
{
    TempProgramFolder home;
    home.makeDeck("Колода", 22);
    std::vector<std::string> titles;
    // There are 79 titles, indices 0 to 78. Only index 16 carries the mixed text, which the check
    // must find in every charset.
    for (int i = 0; i <= 78; ++i)
        titles.push_back(i == 16 ? "Башня Éva ☉" : "Title " + std::to_string(i));
    for (int codePage = 0; codePage < static_cast<int>(Preferences::kCodePages.size());
         ++codePage) {
        Preferences preferences;
        preferences.codePage = codePage;
        SCOPED_TRACE(std::string(preferences.codePageName()));
        ASSERT_TRUE(showDeck(home.folder(), "Колода", titles, preferences).pageWritten);
        const std::string text = decodedPage(readFile(deckPageFile(home.folder())),
                                             std::string(preferences.codePageName()));
        EXPECT_NE(text.find("Башня Éva ☉"), std::string::npos);
        // The deck's own name must survive as well, written just before a closing span.
        EXPECT_NE(text.find("Колода</span>"), std::string::npos);
    }
}

} // namespace
} // namespace kestrava::test
