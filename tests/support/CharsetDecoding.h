/*
 * Decodes a page's bytes the way a browser would for a given charset, so tests can compare a
 * written page with the text it should show. iconv converts the bytes to UTF-8, then a regex pass
 * replaces each decimal numeric character reference with its UTF-8 encoding. A charset with no
 * converter, or bytes invalid in it, throws std::runtime_error.
 */
#pragma once

#include <iconv.h>
#include <regex>
#include <stdexcept>
#include <string>

namespace kestrava::test {

// A page's bytes read as a browser reads them in `charset`: the bytes decoded
// by the system's converter, then each numeric character reference (&#N;)
// turned into its character. UTF-8 out.
inline std::string decodedPage(const std::string& bytes, const std::string& charset)
{
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("no converter for " + charset);
    std::string in = bytes;
    // Each character takes at least one input byte and at most four UTF-8 bytes, so four output
    // bytes per input byte leave room for the whole conversion.
    std::string out(bytes.size() * 4 + 16, '\0');
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    const std::size_t done = iconv(converter, &from, &fromLeft, &to, &toLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1))
        throw std::runtime_error("the bytes are not " + charset);
    out.resize(out.size() - toLeft);
    std::string text;
    const std::regex reference("&#([0-9]+);");
    std::sregex_iterator it(out.begin(), out.end(), reference);
    std::size_t last = 0;
    for (; it != std::sregex_iterator(); ++it) {
        text += out.substr(last, static_cast<std::size_t>(it->position()) - last);
        // For example, &#233; gives 233, which is below 0x800, so it becomes two bytes, 0xC3 then
        // 0xA9.
        const auto cp = static_cast<char32_t>(std::stoul((*it)[1].str()));
        if (cp < 0x80) {
            text += static_cast<char>(cp);
        } else if (cp < 0x800) {
            text += static_cast<char>(0xC0 | (cp >> 6));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            text += static_cast<char>(0xE0 | (cp >> 12));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (cp >> 18));
            text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (cp & 0x3F));
        }
        // Decoded text is appended and not scanned again, so "&#38;#65;" becomes the literal
        // "&#65;".
        last = static_cast<std::size_t>(it->position() + it->length());
    }
    return text + out.substr(last);
}

} // namespace kestrava::test
