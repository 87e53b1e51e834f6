/*
 * Converts a generated page, held as lines of text, into the 8-bit charset its head declares.
 * declaredCharset finds the name after "charset=" in the page, and inCharset picks an encoder for
 * that name. Each code point from displayCodePoints becomes one byte when the charset has it, and
 * a numeric character reference when it does not. inDeclaredCharset applies this to every line,
 * and returns the page unchanged when no charset is declared. Any name not listed here is treated
 * like UTF-8 and passes through untouched.
 */
#include "core/reading/PageCharset.h"

#include "core/reading/DisplayText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace kestrava {

namespace {

// The characters of the upper half of the 8-bit charsets the settings
// offer, from the first byte each table starts at; 0 where a byte stands for
// no character.
constexpr std::array<char16_t, 96> kIso8859_2 = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164,
    0x0179, 0x00AD, 0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7,
    0x00B8, 0x0161, 0x015F, 0x0165, 0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102,
    0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170,
    0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};
constexpr std::array<char16_t, 128> kWindows1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// ASCII-only lowering through unsigned char, so bytes above 0x7F reach tolower without a negative
// value and stay as they are.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The byte of `cp` in the charset, or nothing when the charset lacks it.
template <std::size_t N>
std::optional<unsigned char> byteIn(const std::array<char16_t, N>& table, unsigned first,
                                    char32_t cp)
{
    // Every charset offered keeps ASCII at the same byte, so code points below 0x80 need no table.
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    // A linear search: table index i stands for byte first + i, so an entry at index 5 of the
    // ISO-8859-2 table, which starts at 0xA0, encodes as 0xA5.
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] != 0 && table[i] == cp)
            return static_cast<unsigned char>(first + i);
    return std::nullopt;
}

// Encoder for the Latin-1 names: code points 0xA0 to 0xFF map to the byte of the same value, for
// example U+00E9 to 0xE9. Code points 0x80 to 0x9F and anything above 0xFF get nothing.
std::optional<unsigned char> latin1Byte(char32_t cp)
{
    // Browsers read the bytes 0x80 to 0x9F of this label as windows-1252:
    // only the printable Latin-1 characters go in as bytes.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    return std::nullopt;
}

} // namespace

// Scans the lines in order and returns the first non-empty name, made of letters, digits, '-' and
// '_', that follows "charset=". Any case is accepted, since each line is lowered first.
std::optional<std::string> declaredCharset(const Lines& page)
{
    constexpr std::string_view key = "charset=";
    for (const std::string& line : page) {
        const std::string low = lowered(line);
        const auto at = low.find(key);
        if (at == std::string::npos)
            continue;
        const auto start = at + key.size();
        auto end = start;
        while (end < low.size() && (std::isalnum(static_cast<unsigned char>(low[end])) ||
                                    low[end] == '-' || low[end] == '_'))
            ++end;
        // A line that holds "charset=" with no name after it is skipped. If that same line also
        // closes the head, the search ends there.
        if (end > start)
            return low.substr(start, end - start);
        if (low.find("</head>") != std::string::npos)
            break;
    }
    return std::nullopt;
}

std::string inCharset(std::string_view text, std::string_view charset)
{
    const std::string name = lowered(charset);
    // Captureless lambdas convert to this plain function pointer, so one loop below serves all
    // three 8-bit charsets.
    std::optional<unsigned char> (*encode)(char32_t) = nullptr;
    if (name == "iso-8859-1" || name == "latin1" || name == "iso8859-1")
        encode = latin1Byte;
    else if (name == "iso-8859-2" || name == "latin2" || name == "iso8859-2")
        encode = [](char32_t cp) {
            return byteIn(kIso8859_2, 0xA0, cp);
        };
    else if (name == "windows-1251" || name == "cp1251")
        encode = [](char32_t cp) {
            return byteIn(kWindows1251, 0x80, cp);
        };
    else
        return std::string(text); // UTF-8, and any charset not known here
    std::string out;
    out.reserve(text.size());
    // For example, in Latin-1 the text "Ā" (U+0100) is above 0xFF, so it is written as "&#256;".
    for (const char32_t cp : displayCodePoints(text)) {
        if (const auto byte = encode(cp))
            out += static_cast<char>(*byte);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

// Each line is converted on its own with the same charset name.
Lines inDeclaredCharset(const Lines& page)
{
    const auto charset = declaredCharset(page);
    if (!charset)
        return page;
    Lines out;
    out.reserve(page.size());
    for (const std::string& line : page)
        out.push_back(inCharset(line, *charset));
    return out;
}

} // namespace kestrava
