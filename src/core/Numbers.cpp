/*
 * Parses decimal integers and trims blanks from the ends of text. toInteger wraps tryToInteger and
 * turns its failure into a translatable Error that names the text.
 */
#include "core/Numbers.h"

#include "core/Error.h"

#include <charconv>

namespace kestrava {

bool tryToInteger(std::string_view text, int& value)
{
    std::string_view digits = text;
    // One leading '+' is dropped, because from_chars accepts '-' but not '+'. "++5" is refused by
    // the check below.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+')
        return false;
    int result = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), result);
    // Trailing characters ("12a"), blanks and values out of int range all fail, and `value` keeps
    // what it held.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return false;
    value = result;
    return true;
}

int toInteger(std::string_view text)
{
    int value = 0;
    if (!tryToInteger(text, value))
        throw Error(QT_TRANSLATE_NOOP("Core", "'%1' is not a valid integer value."), text);
    return value;
}

std::string trimmed(std::string_view text)
{
    const auto isBlank = [](char c) {
        // The unsigned cast keeps bytes from 128 up, such as UTF-8, from counting as blanks.
        return static_cast<unsigned char>(c) <= 32;
    };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string_view withoutOuterBlanks(std::string_view text)
{
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace kestrava
