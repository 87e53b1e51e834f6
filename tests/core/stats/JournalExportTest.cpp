/*
 * Checks that exportJournal, journalCsv and journalJson write a reading journal that a strict
 * reader can take back in. The CSV has one row per laid position, and the JSON has one object per
 * reading holding a cards array. Both formats are read back with the small parsers below, so any
 * quoting, escaping or record-end slip fails a test rather than slipping past a loose text match.
 * journal() supplies three readings that carry commas, quotes, a backslash, a tab, an unlaid
 * position, an empty person, an unreadable date and text that is not UTF-8. toUtf8 is tested on
 * its own with byte sequences that are valid UTF-8 and sequences that are not.
 */
#include "core/stats/JournalExport.h"

#include "core/TextFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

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
    // True between an opening and a closing quote; inside, commas and CR LF are plain field text.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes gives one quote character, and the second is skipped.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote outside a quoted part starts one; any text already in the field is kept
            // ahead of it.
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only CR directly followed by LF ends a record; a lone CR or LF stays part of the
            // field.
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text ending inside quotes, or a last record without CR LF, would leave the final row
    // unpushed, so both are checked here.
    EXPECT_FALSE(quoted);
    EXPECT_TRUE(field.empty() && row.empty()) << "the last record ends in CR LF";
    return rows;
}

// A strict JSON reader for what the export writes: a value is null, a
// number, a string, an array or an object; anything else fails the test.
struct Json
{
    // kind tells which of the following fields holds the value; an object keeps its members as
    // pairs in the order written.
    enum Kind { Null, Number, String, Array, Object } kind = Null;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    // at() throws for an index past the end, so a short array fails the test rather than reading
    // out of bounds.
    const Json& operator[](std::size_t i) const { return items.at(i); }
    // Searches the members in order and returns the first with the key; a missing key throws, so a
    // test reports it instead of reading an empty value.
    const Json& operator[](const std::string& key) const
    {
        for (const auto& [name, value] : members) {
            if (name == key)
                return value;
        }
        throw std::out_of_range("no member " + key);
    }
};

class JsonReader
{
public:
    // Keeps only a view of the text, which must outlive the reader. A temporary passed in lasts to
    // the end of the full expression that calls document().
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // Parses one value and then allows only blanks, so any text after it fails.
    Json document()
    {
        Json value = read();
        skipBlanks();
        if (m_at != m_text.size())
            fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const
    {
        // Gives the byte offset reached, which places the problem in the exported text.
        throw std::runtime_error(what + " at byte " + std::to_string(m_at));
    }
    void skipBlanks()
    {
        while (m_at < m_text.size() &&
               std::string_view(" \t\r\n").find(m_text[m_at]) != std::string_view::npos)
            ++m_at;
    }
    // Skips blanks first, so every structural check ignores whitespace; running out of text is a
    // failure.
    char peek()
    {
        skipBlanks();
        if (m_at >= m_text.size())
            fail("the end of the text");
        return m_text[m_at];
    }
    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("no '") + c + "'");
        ++m_at;
    }
    // Recursive descent: the first non-blank character picks object, array, string, null or
    // number, and true or false are not accepted.
    Json read()
    {
        Json value;
        const char c = peek();
        if (c == '{') {
            value.kind = Json::Object;
            ++m_at;
            // An empty object returns at once. Otherwise members are read until '}', with a comma
            // between them, so a trailing comma fails when no quoted key follows it.
            if (peek() == '}') {
                ++m_at;
                return value;
            }
            for (;;) {
                std::string key = readString();
                expect(':');
                value.members.emplace_back(std::move(key), read());
                if (peek() == '}') {
                    ++m_at;
                    return value;
                }
                expect(',');
            }
        }
        if (c == '[') {
            value.kind = Json::Array;
            ++m_at;
            // An empty array returns at once. A trailing comma fails because the next read finds
            // no value.
            if (peek() == ']') {
                ++m_at;
                return value;
            }
            for (;;) {
                value.items.push_back(read());
                if (peek() == ']') {
                    ++m_at;
                    return value;
                }
                expect(',');
            }
        }
        if (c == '"') {
            value.kind = Json::String;
            value.text = readString();
            return value;
        }
        if (m_text.substr(m_at, 4) == "null") {
            m_at += 4;
            return value;
        }
        // A number is the longest run of sign, digit, dot and exponent characters, converted by
        // stod.
        std::size_t end = m_at;
        while (end < m_text.size() &&
               std::string_view("-0123456789.eE+").find(m_text[end]) != std::string_view::npos)
            ++end;
        if (end == m_at)
            fail("no value");
        value.kind = Json::Number;
        value.number = std::stod(std::string(m_text.substr(m_at, end - m_at)));
        m_at = end;
        return value;
    }
    std::string readString()
    {
        expect('"');
        std::string out;
        // Reads up to the closing quote. Any raw byte below 0x20 fails, so the export has to
        // escape control characters.
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            const auto c = static_cast<unsigned char>(m_text[m_at++]);
            if (c < 0x20)
                fail("a control character in a string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (m_at >= m_text.size())
                fail("a cut escape");
            const char e = m_text[m_at++];
            // The escape letters and the characters they stand for line up position by position.
            const std::string_view simple = "\"\\/bfnrt";
            const std::string_view meant = "\"\\/\b\f\n\r\t";
            if (const auto k = simple.find(e); k != std::string_view::npos) {
                out += meant[k];
            } else if (e == 'u' && m_at + 4 <= m_text.size()) {
                const unsigned code = static_cast<unsigned>(
                    std::stoul(std::string(m_text.substr(m_at, 4)), nullptr, 16));
                m_at += 4;
                if (code >= 0x80)
                    fail("an escape the export does not write");
                out += static_cast<char>(code);
            } else {
                fail("an unknown escape");
            }
        }
        expect('"');
        return out;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

ReadingCollection journal()
{
    // The entry, the meanings and the question hold commas, quotes, a backslash and a tab, so each
    // must be quoted or escaped on export.
    CountedReading first;
    first.store = Store::Database;
    first.entry = "Anna, \"the\" move";
    first.person = "Anna";
    first.spread = "Three Cards";
    first.dateTime = "2024-03-05, 14-07";
    first.day = dayNumber(2024, 3, 5);
    // -1 is a position not laid: it exports with an empty card, title and orientation in CSV, and
    // a null card in JSON.
    first.cards = {16, 0, -1};
    first.reversed = {true, false, false};
    first.meanings = {"Past, long ago", "Now", "Soon"};
    first.question = {"Will it \"last\"?", "Back\\slash\ttab"};
    // Only the first comment is not valid UTF-8, so only it should change on export.
    first.comments = {"caf\xe9", "\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe"}; // Latin-1 é; UTF-8 Таро

    CountedReading second;
    second.store = Store::Diary;
    second.entry = "typed";
    second.person = "";
    second.spread = "One";
    // No date pattern reads this text, so it is exported as written.
    second.dateTime = "yesterday";
    second.cards = {78};
    second.reversed = {false};
    // With no meanings, the position's meaning exports as an empty string.
    second.meanings = {};

    // A copy of the second reading with only the entry and the person changed, so the person
    // filter has something to tell apart.
    CountedReading third = second;
    third.entry = "other person";
    third.person = "Boris";
    // Three readings and an empty malformed list.
    return {{first, second, third}, {}};
}

std::vector<std::string> titles()
{
    // Every title is "Card" except the three the journal uses, so a wrong title lookup shows up.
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
    // The return value counts readings written, not rows.
    EXPECT_EQ(exportJournal(file, JournalFormat::Csv, journal(), {}, titles()), 3u);
    const std::vector<Row> rows = readCsv(readFile(file));
    // Header, then one row per position. The date is rewritten as yyyy-mm-dd hh:nn, and
    // orientation is "reversed" or "upright", left empty for the blank and for the unlaid
    // position.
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
    // The person filter ignores case and outer blanks, so " boris" picks out Boris only.
    boris.person = " boris";
    std::string text;
    // journalCsv returns lines without line ends; joining them with CR LF gives what readCsv
    // expects.
    for (const auto& line : journalCsv(journal(), boris, titles()))
        text += line + "\r\n";
    const std::vector<Row> one = readCsv(text);
    // The header plus Boris's one single-card reading.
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
    // Valid UTF-8 stays as it is. Otherwise each byte is taken as Latin-1 and written in its UTF-8
    // form, as the three rejected sequences show.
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

TEST(JournalExport, JsonReadsBackObjectPerReading)
{
    TempProgramFolder home;
    const auto file = home.root() / "journal.json";
    StatsFilter filter;
    // An empty filter exports all three readings.
    EXPECT_EQ(exportJournal(file, JournalFormat::Json, journal(), filter, titles()), 3u);
    const Json readings = JsonReader(readFile(file)).document();
    ASSERT_EQ(readings.kind, Json::Array);
    ASSERT_EQ(readings.items.size(), 3u);
    const Json& first = readings[0];
    EXPECT_EQ(first["entry"].text, "Anna, \"the\" move");
    EXPECT_EQ(first["store"].text, "database");
    EXPECT_EQ(first["date"].text, "2024-03-05 14:07");
    EXPECT_EQ(first["person"].text, "Anna");
    EXPECT_EQ(first["spread"].text, "Three Cards");
    // question is an array with one string per line.
    ASSERT_EQ(first["question"].items.size(), 2u);
    EXPECT_EQ(first["question"][0].text, "Will it \"last\"?");
    EXPECT_EQ(first["question"][1].text, "Back\\slash\ttab");
    // The Latin-1 comment comes back converted to UTF-8; the UTF-8 one comes back unchanged.
    EXPECT_EQ(first["comments"][0].text, "caf\xc3\xa9");
    EXPECT_EQ(first["comments"][1].text, "\xd0\xa2\xd0\xb0\xd1\x80\xd0\xbe");
    const Json& cards = first["cards"];
    ASSERT_EQ(cards.items.size(), 3u);
    struct Expected
    {
        int position;
        const char* meaning;
        std::optional<int> card;
        const char* title;
        const char* orientation;
    };
    const Expected expected[] = {
        {1, "Past, long ago", 16, "The Tower", "reversed"},
        {2, "Now", 0, "Blank Card", ""},
        {3, "Soon", std::nullopt, "", ""},
    };
    for (std::size_t j = 0; j < 3; ++j) {
        const Json& card = cards[j];
        // position is a JSON number counting from 1.
        EXPECT_EQ(card["position"].number, expected[j].position);
        EXPECT_EQ(card["meaning"].text, expected[j].meaning);
        if (expected[j].card) {
            EXPECT_EQ(card["card"].kind, Json::Number);
            EXPECT_EQ(card["card"].number, *expected[j].card);
        } else {
            // An unlaid position has a JSON null card, neither a number nor an empty string.
            EXPECT_EQ(card["card"].kind, Json::Null);
        }
        EXPECT_EQ(card["title"].text, expected[j].title);
        EXPECT_EQ(card["orientation"].text, expected[j].orientation);
    }
    // The empty person is written as an empty string, not left out.
    EXPECT_EQ(readings[1]["person"].text, "");
    EXPECT_EQ(readings[1]["date"].text, "yesterday");
    // A reading with no question has an empty array.
    EXPECT_EQ(readings[1]["question"].items.size(), 0u);
    EXPECT_EQ(readings[2]["cards"][0]["title"].text, "King of Coins");

    // A filter that matches nothing still writes a valid, empty array.
    filter.database = false;
    filter.person = "nobody";
    std::string empty;
    for (const auto& line : journalJson(journal(), filter, titles()))
        empty += line + "\r\n";
    const Json none = JsonReader(empty).document();
    EXPECT_EQ(none.kind, Json::Array);
    EXPECT_TRUE(none.items.empty());

    // A control character in a text is escaped, never written raw.
    ReadingCollection bell = journal();
    bell.readings[0].person = "A\x07B";
    std::string text;
    for (const auto& line : journalJson(bell, {}, titles()))
        text += line + "\n";
    EXPECT_EQ(JsonReader(text).document()[0]["person"].text, "A\x07B");
}

TEST(JournalExport, JsonEscapesWhatItMust)
{
    // Checks the exact text rather than parsed values. That covers ": " after a key, ", " between
    // items, escaped quotes and backslashes, \t for the tab, null for an unlaid card, and raw
    // UTF-8.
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
    // The array's brackets stand on lines of their own.
    EXPECT_EQ(lines.front(), "[");
    EXPECT_EQ(lines.back(), "]");
}

} // namespace
} // namespace kestrava::test
