#pragma once

#include "core/Prompter.h"
#include "core/TextFile.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace kestrava {

// Before a file the user chose is written: when something is already there,
// asks whether to replace it. True when the write may go on.
bool mayReplace(Prompter& prompter, const std::filesystem::path& file);
// The question alone: "FILE already exists. Do you want to replace it?"
bool askReplace(Prompter& prompter, const std::filesystem::path& file);

// Saves `lines` as `file` through the save path. A free name is taken by an
// exclusive create, so nothing another program saved under that name meanwhile
// is replaced unasked; a taken name (found before, or taken meanwhile) is
// replaced only when `replace()` says so. Returns whether the file was written.
bool saveNewOrAsk(const std::filesystem::path& file, const Lines& lines,
                  const std::function<bool()>& replace);

// The save dialog, then mayReplace on the file chosen: the file to write, or
// nothing when the user cancels the dialog or keeps what is there.
std::optional<std::filesystem::path> chooseFileToWrite(Prompter& prompter, std::string_view title,
                                                       std::string_view filter,
                                                       const std::filesystem::path& folder,
                                                       std::string_view fileName);

} // namespace kestrava
