#pragma once

#include "core/Prompter.h"

#include <filesystem>

namespace kestrava {

// Before a file the user chose is written: when something is already there,
// asks whether to replace it. True when the write may go on.
bool mayReplace(Prompter& prompter, const std::filesystem::path& file);

} // namespace kestrava
