#pragma once

#include <QString>
#include <optional>

namespace kestrava {

// What the program answers on the command line without opening a window:
// "--version" prints the version, "--help" (or "-h") the options, in the
// interface language, and the program ends. They need no display: only a
// core application is made for them. None when the command line asks for
// the window; otherwise the exit status.
std::optional<int> answerWithoutWindow(int argc, char* argv[], const QString& buildLanguage);

} // namespace kestrava
