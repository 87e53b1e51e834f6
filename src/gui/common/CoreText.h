#pragma once

#include "core/Message.h"

#include <QString>
#include <string_view>

namespace kestrava {

// The core's messages and questions in the interface's language: the
// template is translated (context "Core"), then its arguments are filled in.
// Without a translation the text is the core's English.
QString coreText(const Message& message);
// A fixed text of the core (a template without arguments).
QString coreText(std::string_view text);

} // namespace kestrava
