#pragma once

#include "core/Message.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrava {

// Every failure the user should hear about. what() is the English message
// (the command line prints it); message() keeps its template and arguments,
// so the desktop shows it in the interface's language (see Message.h).
class Error : public std::runtime_error
{
public:
    // A message shown as it stands in every language.
    explicit Error(const std::string& message)
        : std::runtime_error(message), m_message(Message::verbatim(message))
    {
    }
    explicit Error(Message message)
        : std::runtime_error(message.text()), m_message(std::move(message))
    {
    }
    // A template marked QT_TRANSLATE_NOOP("Core", "…") and its arguments.
    template <typename... Args>
    Error(const char* templateText, const Args&... args) : Error(Message(templateText, args...))
    {
    }

    const Message& message() const { return m_message; }

    // What a caught failure says, kept translatable when it is one of ours.
    static Message of(const std::exception& error)
    {
        if (const auto* ours = dynamic_cast<const Error*>(&error))
            return ours->message();
        return Message::verbatim(error.what());
    }

private:
    Message m_message;
};

} // namespace kestrava
