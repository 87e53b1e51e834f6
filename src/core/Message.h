#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Marks a text of the program's own for the translators: the translation
// tools collect every QT_TRANSLATE_NOOP("Core", "…") from the sources. Here it
// only stands for the text itself (the same definition as the toolkit's, so
// either may come first).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// The same for a text with a count (%n), translated with its plural forms.
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace kestrava {

// A message or question of the core, kept as the template it was built from
// and the arguments that fill it: %1 … %9 in the template stand for the
// arguments. text() is the English the command line prints; the desktop
// translates the template (context "Core") and then fills in the arguments.
//
// The rule: every text the core shows a user is a template marked
// QT_TRANSLATE_NOOP("Core", "…") whose English rendering is exactly the
// message; names from files, numbers and the system's own words go in as
// arguments, never into the template.
class Message
{
public:
    Message() = default;

    // A template of the program's own (marked for translation) with its
    // arguments: texts and numbers as they stand, messages as they render.
    template <typename... Args>
    explicit Message(std::string_view templateText, const Args&... args)
        : m_template(templateText), m_translated(true)
    {
        m_args.reserve(sizeof...(Args));
        (m_args.push_back(argument(args)), ...);
    }

    // A text shown as it stands in every language: a name, a number, a
    // system message, or a text translated before it reached the core.
    static Message verbatim(std::string text)
    {
        Message message;
        message.m_template = std::move(text);
        return message;
    }

    // A text with a count: %n stands for `count`. English says `one` for 1
    // and `many` otherwise; translations key on `many` (marked
    // QT_TRANSLATE_N_NOOP("Core", "…")) and have their own plural forms.
    static Message counted(long long count, std::string_view one, std::string_view many)
    {
        Message message(many);
        message.m_one = one;
        message.m_count = count;
        return message;
    }

    // The English text.
    std::string text() const;

    // The template as written (the English source of a translation).
    const std::string& templateText() const { return m_template; }
    bool translated() const { return m_translated; }
    const std::vector<Message>& arguments() const { return m_args; }
    // The count of a counted text, -1 for any other.
    long long count() const { return m_count; }

    bool operator==(const Message&) const = default;

    // Fills %1 … %9 of `templateText` with `args`, in one pass: an
    // argument's own "%1" is never filled again; a number past the arguments
    // stays as it is written.
    static std::string fill(std::string_view templateText, const std::vector<std::string>& args);

private:
    static Message argument(const Message& message) { return message; }
    static Message argument(std::string_view text) { return verbatim(std::string(text)); }
    static Message argument(const std::string& text) { return verbatim(text); }
    static Message argument(const char* text) { return verbatim(text); }
    template <typename Number, std::enable_if_t<std::is_integral_v<Number>, int> = 0>
    static Message argument(Number number)
    {
        return verbatim(std::to_string(number));
    }

    std::string m_template;
    std::vector<Message> m_args;
    bool m_translated = false;
    std::string m_one;
    long long m_count = -1;
};

} // namespace kestrava
