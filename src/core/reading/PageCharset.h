#pragma once

#include "core/TextFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace kestrava {

// A generated page is written in the charset its head declares: the page is
// built as text (UTF-8, or the 8-bit bytes of older files, read as
// displayUtf8 reads them) and turned into the declared charset here, each
// character the charset lacks written as a numeric character reference
// (&#NNNN;). UTF-8 pages stay as they are, byte for byte.

// The charset a page's head declares (lower case), if any.
std::optional<std::string> declaredCharset(const Lines& page);
// `text` in `charset` ("UTF-8", "iso-8859-1", "iso-8859-2", "windows-1251").
std::string inCharset(std::string_view text, std::string_view charset);
// Every line of the page in the charset its head declares.
Lines inDeclaredCharset(const Lines& page);

} // namespace kestrava
