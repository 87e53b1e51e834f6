#pragma once

#include <QString>
#include <exception>

namespace kestrava {

// Why the program could not start, in the interface language where the
// program knows the cause: a program folder it cannot write to is named with
// the system's reason and KESTRAVA_HOME as the way out.
QString startFailureText(const std::exception& error);

// Shows startFailureText in a box with one OK button and gives the exit
// status the program ends with (never 0: the program did not run).
int reportStartFailure(const std::exception& error);

} // namespace kestrava
