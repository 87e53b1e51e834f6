/*
 * Renders a Message as English text. A verbatim text is returned as it stands; a counted text puts
 * its number into the singular or plural form; any other text renders its arguments recursively
 * and fills them into the template with fill.
 */
#include "core/Message.h"

namespace kestrava {

std::string Message::fill(std::string_view templateText, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(templateText.size());
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        // Only one digit is read, so "%10" is %1 followed by "0"; a digit past the arguments falls
        // through and is copied as written.
        if (c == '%' && i + 1 < templateText.size() && templateText[i + 1] >= '1' &&
            templateText[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(templateText[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string Message::text() const
{
    // A verbatim text is returned unchanged, even when it contains "%1" or "%n".
    if (!m_translated)
        return m_template;
    if (m_count >= 0) {
        // Only a count of exactly 1 takes the `one` form: a count of 0 renders the `many` form
        // with "0" put in for %n.
        const std::string_view form = m_count == 1 ? std::string_view(m_one) : m_template;
        const std::string number = std::to_string(m_count);
        std::string out;
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (form[i] == '%' && i + 1 < form.size() && form[i + 1] == 'n') {
                out += number;
                ++i;
            } else {
                out += form[i];
            }
        }
        return out;
    }
    std::vector<std::string> args;
    args.reserve(m_args.size());
    for (const auto& arg : m_args)
        args.push_back(arg.text());
    return fill(m_template, args);
}

} // namespace kestrava
