/*
 * Turns the readings a filter counts into CSV or JSON lines, and checks where such an export may
 * be written. Every text field goes through toUtf8 and then csvField or jsonString. The date,
 * title, orientation and meaning helpers give one value per position, or empty text where a
 * reading has none. exportJournal counts the readings the filter passes and writes the chosen
 * format. checkExportTarget is a separate check that throws for a target lying in either store's
 * folder.
 */
#include "core/stats/JournalExport.h"

#include "core/Clock.h"
#include "core/Error.h"

#include <cstdio>

namespace kestrava {

namespace {

// The length of the valid UTF-8 sequence at `at`, or 0 when there is none
// (overlong forms, surrogates and code points past U+10FFFF are not valid).
std::size_t utf8Length(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned min = 0;
    unsigned code = 0;
    // A byte below 0x80 is a one-byte sequence by itself.
    if (lead < 0x80)
        return 1;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, so the two-byte range begins
    // at C2; min holds the smallest code point each length may carry, which catches overlong
    // three- and four-byte forms later.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so no byte past the end is
    // read.
    if (at + length > bytes.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        // Each continuation byte must have the form 10xxxxxx; its six low bits are appended to the
        // code point being built.
        if ((byte(at + i) & 0xC0u) != 0x80u)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

std::string storeName(Store store)
{
    return store == Store::Diary ? "diary" : "database";
}

std::string dateOf(const CountedReading& reading)
{
    if (const auto moment = readingMoment(reading.dateTime))
        return formatDateTime("yyyy-mm-dd hh:nn", *moment);
    return reading.dateTime;
}

std::string orientationOf(const CountedReading& reading, std::size_t j)
{
    // A position whose card is zero or negative (blank or not laid yet) gets no orientation.
    if (reading.cards[j] <= 0)
        return {};
    return reading.reversed[j] ? "reversed" : "upright";
}

std::string titleOf(int card, const std::vector<std::string>& titles)
{
    // An identifier outside the title list gives an empty title, so a negative card or a short
    // list never indexes out of range.
    if (card < 0 || static_cast<std::size_t>(card) >= titles.size())
        return {};
    return titles[static_cast<std::size_t>(card)];
}

std::string meaningOf(const CountedReading& reading, std::size_t j)
{
    // meanings may be shorter than cards; positions without a meaning export empty text.
    return j < reading.meanings.size() ? reading.meanings[j] : std::string();
}

std::string csvField(std::string_view bytes)
{
    const std::string text = toUtf8(bytes);
    // Only a field holding a comma, quote, CR or LF is quoted; for example a"b becomes "a""b", its
    // quote doubled.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string jsonString(std::string_view bytes)
{
    const std::string text = toUtf8(bytes);
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string jsonLines(const Lines& lines)
{
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 ? ", " : "") + jsonString(lines[i]);
    return out + "]";
}

} // namespace

void checkExportTarget(const std::filesystem::path& file, const ProgramFolder& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // The target's parent and each store folder are both made canonical, so relative paths, ..
    // segments or links do not hide a match; once error is set the comparisons are skipped and
    // nothing is thrown.
    const fs::path parent = fs::weakly_canonical(fs::absolute(file, error).parent_path(), error);
    for (const Store store : {Store::Database, Store::Diary}) {
        const fs::path storeFolder = ReadingStore(folder, store).folder();
        if (!error && parent == fs::weakly_canonical(storeFolder, error))
            throw Error(
                QT_TRANSLATE_NOOP(
                    "Core", "The export cannot go into %1, where it would be listed as a reading."),
                storeFolder.string());
    }
}

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        // A valid sequence is copied whole and the scan moves past it.
        if (const std::size_t length = utf8Length(bytes, at)) {
            out.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        // A byte that starts no valid sequence is read as the Latin-1 code point of the same value
        // and written as two bytes: 0xE9 becomes C3 A9.
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        out += static_cast<char>(0xC0u | (byte >> 6));
        out += static_cast<char>(0x80u | (byte & 0x3Fu));
    }
    return out;
}

Lines journalCsv(const ReadingCollection& collection, const StatsFilter& filter,
                 const std::vector<std::string>& titles)
{
    Lines lines{"entry,store,date,person,spread,position,meaning,card,title,orientation"};
    for (const CountedReading& reading : collection.readings) {
        if (!filter.counts(reading))
            continue;
        // The columns shared by a reading are built once and prefixed to each of its rows, so a
        // reading of three positions gives three rows with the same first five fields.
        const std::string head = csvField(reading.entry) + "," + storeName(reading.store) + "," +
                                 csvField(dateOf(reading)) + "," + csvField(reading.person) + "," +
                                 csvField(reading.spread) + ",";
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            const int card = reading.cards[j];
            // Positions are numbered from 1; a negative card leaves the card column empty.
            lines.push_back(head + std::to_string(j + 1) + "," + csvField(meaningOf(reading, j)) +
                            "," + (card >= 0 ? std::to_string(card) : std::string()) + "," +
                            csvField(titleOf(card, titles)) + "," + orientationOf(reading, j));
        }
    }
    return lines;
}

Lines journalJson(const ReadingCollection& collection, const StatsFilter& filter,
                  const std::vector<std::string>& titles)
{
    Lines lines{"["};
    bool first = true;
    for (const CountedReading& reading : collection.readings) {
        if (!filter.counts(reading))
            continue;
        // The comma between objects goes on the previous object's closing line, so the last object
        // has none, as JSON needs.
        if (!first)
            lines.back() += ",";
        first = false;
        lines.push_back("  {\"entry\": " + jsonString(reading.entry) + ", \"store\": \"" +
                        storeName(reading.store) + "\", \"date\": " + jsonString(dateOf(reading)) +
                        ", \"person\": " + jsonString(reading.person) +
                        ", \"spread\": " + jsonString(reading.spread) + ",");
        lines.push_back("   \"question\": " + jsonLines(reading.question) +
                        ", \"comments\": " + jsonLines(reading.comments) + ",");
        lines.push_back("   \"cards\": [");
        for (std::size_t j = 0; j < reading.cards.size(); ++j) {
            const int card = reading.cards[j];
            lines.push_back("    {\"position\": " + std::to_string(j + 1) +
                            ", \"meaning\": " + jsonString(meaningOf(reading, j)) +
                            ", \"card\": " + (card >= 0 ? std::to_string(card) : "null") +
                            ", \"title\": " + jsonString(titleOf(card, titles)) +
                            ", \"orientation\": " + jsonString(orientationOf(reading, j)) + "}" +
                            (j + 1 < reading.cards.size() ? "," : ""));
        }
        lines.push_back("  ]}");
    }
    lines.push_back("]");
    return lines;
}

std::size_t exportJournal(const std::filesystem::path& file, JournalFormat format,
                          const ReadingCollection& collection, const StatsFilter& filter,
                          const std::vector<std::string>& titles)
{
    // The count is taken in its own pass with the same filter test the writers apply, so it
    // matches the readings written.
    std::size_t count = 0;
    for (const CountedReading& reading : collection.readings)
        count += filter.counts(reading) ? 1 : 0;
    // Only one of the two formats is built, then handed whole to writeLines.
    writeLines(file, format == JournalFormat::Csv ? journalCsv(collection, filter, titles)
                                                  : journalJson(collection, filter, titles));
    return count;
}

} // namespace kestrava
