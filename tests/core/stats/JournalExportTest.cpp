#include "core/stats/JournalExport.h"

#include "core/TextFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kestrava::test {
namespace {

using Row = std::vector<std::string>;

// An RFC 4180 reader: records end in CR LF, a quoted field may hold commas,
// doubled quotes and line ends.
std::vector<Row> readCsv(std::string_view text)
{
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(field.empty() && row.empty()) << "the last record ends in CR LF";
    return rows;
}

ReadingCollection journal()
{
    CountedReading first;
    first.store = Store::Database;
    first.entry = "Anna, \"the\" move";
    first.person = "Anna";
    first.spread = "Three Cards";
    first.dateTime = "2024-03-05, 14-07";
    first.day = dayNumber(2024, 3, 5);
    first.cards = {16, 0, -1};
    first.reversed = {true, false, false};
    first.meanings = {"Past, long ago", "Now", "Soon"};
    first.question = {"Will it \"last\"?", "Back\\slash\ttab"};
    first.comments = {"caf\xe9", "\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe"}; // Latin-1 é; UTF-8 Таро

    CountedReading second;
    second.store = Store::Diary;
    second.entry = "typed";
    second.person = "";
    second.spread = "One";
    second.dateTime = "yesterday";
    second.cards = {78};
    second.reversed = {false};
    second.meanings = {};

    CountedReading third = second;
    third.entry = "other person";
    third.person = "Boris";
    return {{first, second, third}, {}};
}

std::vector<std::string> titles()
{
    std::vector<std::string> list(79, "Card");
    list[0] = "Blank Card";
    list[16] = "The Tower";
    list[78] = "King of Coins";
    return list;
}

TEST(JournalExport, CsvReadsBackRowPerCard)
{
    TempProgramFolder home;
    const auto file = home.root() / "journal.csv";
    EXPECT_EQ(exportJournal(file, JournalFormat::Csv, journal(), {}, titles()), 3u);
    const std::vector<Row> rows = readCsv(readFile(file));
    const std::vector<Row> expected = {
        {"entry", "store", "date", "person", "spread", "position", "meaning", "card", "title",
         "orientation"},
        {"Anna, \"the\" move", "database", "2024-03-05 14:07", "Anna", "Three Cards", "1",
         "Past, long ago", "16", "The Tower", "reversed"},
        {"Anna, \"the\" move", "database", "2024-03-05 14:07", "Anna", "Three Cards", "2", "Now",
         "0", "Blank Card", ""},
        {"Anna, \"the\" move", "database", "2024-03-05 14:07", "Anna", "Three Cards", "3", "Soon",
         "", "", ""},
        {"typed", "diary", "yesterday", "", "One", "1", "", "78", "King of Coins", "upright"},
        {"other person", "diary", "yesterday", "Boris", "One", "1", "", "78", "King of Coins",
         "upright"},
    };
    EXPECT_EQ(rows, expected);

    StatsFilter boris;
    boris.person = " boris";
    std::string text;
    for (const auto& line : journalCsv(journal(), boris, titles()))
        text += line + "\r\n";
    const std::vector<Row> one = readCsv(text);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1][0], "other person");
}

TEST(JournalExport, TextBecomesUtf8)
{
    struct Case
    {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xe9", "caf\xc3\xa9"},                   // Latin-1 é
        {"\xd0\xa2\xd0\xb0", "\xd0\xa2\xd0\xb0"},     // valid UTF-8 stays
        {"\xc0\xaf", "\xc3\x80\xc2\xaf"},             // an overlong form is no UTF-8
        {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"}, // nor a surrogate
        {"\xf0\x9f\x83\x8f", "\xf0\x9f\x83\x8f"},     // a playing card
        {"\xe2\x82", "\xc3\xa2\xc2\x82"},             // cut short
    };
    for (const Case& c : cases)
        EXPECT_EQ(toUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(JournalExport, JsonEscapesWhatItMust)
{
    const Lines lines = journalJson(journal(), {}, titles());
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    for (const char* piece : {
             "\"entry\": \"Anna, \\\"the\\\" move\"",
             "\"question\": [\"Will it \\\"last\\\"?\", \"Back\\\\slash\\ttab\"]",
             "\"comments\": [\"caf\xc3\xa9\", \"\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe\"]",
             "{\"position\": 3, \"meaning\": \"Soon\", \"card\": null, \"title\": \"\", "
             "\"orientation\": \"\"}",
             "\"date\": \"yesterday\"",
         })
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
}

} // namespace
} // namespace kestrava::test
