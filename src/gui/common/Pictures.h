#pragma once

#include <QPixmap>
#include <filesystem>

namespace kestrava {

// A picture file read through the core's guarded read, so a FIFO or a device
// in a card's place is refused instead of freezing the window. Throws
// kestrava::Error naming the file when it cannot be read or decoded.
QPixmap readPixmap(const std::filesystem::path& path);

} // namespace kestrava
