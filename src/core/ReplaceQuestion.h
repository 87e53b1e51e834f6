#pragma once

#include "core/Prompter.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrava {

// Before a file the user chose is written: when something is already there,
// asks whether to replace it. True when the write may go on.
bool mayReplace(Prompter& prompter, const std::filesystem::path& file);

// The save dialog, then mayReplace on the file chosen: the file to write, or
// nothing when the user cancels the dialog or keeps what is there.
std::optional<std::filesystem::path> chooseFileToWrite(Prompter& prompter, std::string_view title,
                                                       std::string_view filter,
                                                       const std::filesystem::path& folder,
                                                       std::string_view fileName);

} // namespace kestrava
