#pragma once

#include <filesystem>

namespace kestrava {

// The guarded open behind readFile, for readers that stream a file (the
// archive of a restore): what is not a regular file is refused before it is
// opened. Returns a descriptor opened for reading, which the caller closes;
// throws kestrava::Error with the reason ("It is not a file.", "It is a
// folder." or the system's) otherwise.
int openRegularFile(const std::filesystem::path& path);

} // namespace kestrava
