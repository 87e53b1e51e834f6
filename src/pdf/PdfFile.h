#pragma once

#include <QByteArray>
#include <filesystem>

namespace kestrava {

// Writes a printed document through the one save path; throws kestrava::Error
// when the engine produced nothing or the file cannot be written.
void writePdf(const std::filesystem::path& file, const QByteArray& pdf);

} // namespace kestrava
