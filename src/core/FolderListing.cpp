// The listings of the folders the program writes into, and the comparison of
// names they sort by.

#include "core/TextFile.h"

#include <algorithm>
#include <filesystem>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// Lists the names directly inside `folder`, files or folders as chosen. A folder that cannot be
// read gives an empty list, and an error while iterating stops it with the names found so far.
// Empty and temporary names are skipped.
std::vector<std::string> listEntries(const fs::path& folder, bool folders)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // With an error code, a failed type check yields false, so an entry whose type cannot be
        // read lands in neither list.
        const bool isFolder = it->is_directory(typeEc);
        const bool isFile = it->is_regular_file(typeEc);
        const std::string name = it->path().filename().string();
        if (name.empty() || isTemporaryFileName(name))
            continue;
        if (folders ? isFolder : isFile)
            names.push_back(name);
    }
    // Case-insensitive order first, ties broken by byte order, so the result is the same every
    // time: {"b", "a", "A"} sorts to "A", "a", "b".
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        if (lessIgnoringCase(a, b))
            return true;
        if (lessIgnoringCase(b, a))
            return false;
        return a < b;
    });
    return names;
}

} // namespace

// Inserts " (n)" before the last extension: ("report.txt", 2) gives "report (2).txt", "a.b.c"
// gives "a.b (2).c". A leading dot is not an extension, so ".hidden" gives ".hidden (2)".
std::string numberedName(const std::string& fileName, int n)
{
    const std::size_t dot = fileName.rfind('.');
    const bool extension = dot != std::string::npos && dot > 0;
    const std::string stem = extension ? fileName.substr(0, dot) : fileName;
    const std::string tail = extension ? fileName.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + tail;
}

// Folds ASCII letters only; other bytes, UTF-8 included, compare as they are.
char foldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::vector<std::string> listFiles(const fs::path& folder)
{
    return listEntries(folder, false);
}

std::vector<std::string> listFolders(const fs::path& folder)
{
    return listEntries(folder, true);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned bytes, so characters from 128 up sort after all ASCII.
        return static_cast<unsigned char>(foldCase(x)) < static_cast<unsigned char>(foldCase(y));
    });
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty `from` returns the text unchanged rather than looping forever.
    if (from.empty())
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // Matches are found left to right without overlap, and inserted text is not searched again:
    // replaceAll("aaa", "aa", "b") gives "ba".
    for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
         pos = hit + from.size()) {
        out.append(text, pos, hit - pos);
        out += to;
    }
    out.append(text, pos);
    return out;
}

} // namespace kestrava
