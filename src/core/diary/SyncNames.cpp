/*
 * Recognises the file names that sync tools leave in a store folder: their own temporary and lock
 * files, and conflict copies of ".srml" readings, with the tool and the reading each copy belongs
 * to. classifyStoreFile cuts the extension and then peels markers off the end of the stem one at a
 * time with withoutMarker. withoutMarker tries the Syncthing suffix first, then a final bracket
 * read as Nextcloud or Dropbox words. listOwnFiles drops the tools' files from a folder listing.
 * markVersions classifies extension-less entry names and links each copy to its reading or, when
 * that reading is not listed, to the first copy that stands for it.
 */
#include "core/diary/SyncNames.h"

#include "core/TextFile.h"

#include <cctype>
#include <unordered_map>

namespace kestrava {

namespace {

constexpr std::string_view kExtension = ".srml";

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr clamps its length to the text, so a prefix longer than the text compares unequal
    // instead of throwing.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix)
{
    // The size check comes first because text.size() - suffix.size() would wrap around for a
    // shorter text.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool digits(std::string_view text, std::size_t count)
{
    if (text.size() != count)
        return false;
    for (const char c : text) {
        // The cast to unsigned char is needed because isdigit on a negative char, such as a byte
        // of a UTF-8 name, is undefined.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// "YYYY-MM-DD"
bool isoDate(std::string_view text)
{
    // Only the shape is checked: "2026-99-99" passes, since month and day ranges are not tested.
    return text.size() == 10 && digits(text.substr(0, 4), 4) && text[4] == '-' &&
           digits(text.substr(5, 2), 2) && text[7] == '-' && digits(text.substr(8, 2), 2);
}

bool syncToolFile(std::string_view name)
{
    // ".sync_" and ".dropbox" match any name with that start, whatever its ending.
    return (startsWith(name, ".syncthing.") && endsWith(name, ".tmp")) ||
           (startsWith(name, "~syncthing~") && endsWith(name, ".tmp")) ||
           (startsWith(name, ".~lock.") && endsWith(name, "#")) || startsWith(name, ".sync_") ||
           name == ".owncloudsync.log" || startsWith(name, ".dropbox");
}

// Syncthing's marker at the end of a stem: ".sync-conflict-YYYYMMDD-HHMMSS-DEVICE".
std::optional<std::string_view> withoutSyncthingMarker(std::string_view stem)
{
    // rfind takes the last marker, so with stacked copies the outermost is cut first; at == 0 is
    // refused so that the stem left behind is never empty.
    const std::size_t at = stem.rfind(".sync-conflict-");
    if (at == std::string_view::npos || at == 0)
        return std::nullopt;
    // 15 is the length of ".sync-conflict-". The marker needs 8 digits, a dash, 6 digits and a
    // dash at 15, then a device part of at least one character, hence at least 17.
    const std::string_view marker = stem.substr(at + 15);
    if (marker.size() < 17 || !digits(marker.substr(0, 8), 8) || marker[8] != '-' ||
        !digits(marker.substr(9, 6), 6) || marker[15] != '-')
        return std::nullopt;
    // The device part may hold letters and digits only, so one with a dash or dot is not a marker.
    for (const char c : marker.substr(16)) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return stem.substr(0, at);
}

// The words inside a final " (…)" of a stem, and the stem before it.
std::optional<std::pair<std::string_view, std::string_view>> lastBracket(std::string_view stem)
{
    if (!endsWith(stem, ")"))
        return std::nullopt;
    // The bracket may hold one more bracket: "(HOST's conflicted copy 2026-12-12 (1))".
    int depth = 0;
    // Walks backwards counting ')' and lets each '(' lower the count; the '(' that brings it to
    // zero opens the final bracket. For "N (a (1))" the two ')' give 2, the inner '(' 1 and the
    // outer '(' 0.
    for (std::size_t i = stem.size(); i-- > 0;) {
        if (stem[i] == ')')
            ++depth;
        else if (stem[i] == '(' && --depth == 0) {
            // The tools write " (" before their words; a bracket not after a space is no marker.
            if (i == 0 || stem[i - 1] != ' ')
                return std::nullopt;
            // For "N (x)": i is 2, so the stem is "N" (before the space) and the words are
            // substr(3, 1), "x", without the closing bracket.
            return std::make_pair(stem.substr(0, i - 1), stem.substr(i + 1, stem.size() - i - 2));
        }
    }
    return std::nullopt;
}

// "conflicted copy [USER ]YYYY-MM-DD HHMMSS"
bool nextcloudWords(std::string_view words)
{
    // 16 is the length of "conflicted copy " and 17 that of "YYYY-MM-DD HHMMSS".
    if (!startsWith(words, "conflicted copy ") || words.size() < 16 + 17)
        return false;
    // Date and time are taken from the end so that a user name may sit between; when one is there,
    // the character just before the moment (index size - 18) must be a space.
    const std::string_view moment = words.substr(words.size() - 17);
    return isoDate(moment.substr(0, 10)) && moment[10] == ' ' && digits(moment.substr(11), 6) &&
           (words.size() == 16 + 17 || words[words.size() - 18] == ' ');
}

// "HOST's conflicted copy YYYY-MM-DD[ (N)]", "Case Conflict[ N]",
// "Unicode Encoding Conflict[ N]"
bool dropboxWords(std::string_view words)
{
    // counted accepts nothing, or a space followed by digits such as " 2"; a lone space fails the
    // size > 1 test.
    const auto counted = [](std::string_view rest) {
        return rest.empty() ||
               (rest.size() > 1 && rest[0] == ' ' && digits(rest.substr(1), rest.size() - 1));
    };
    for (const std::string_view conflict : {"Case Conflict", "Unicode Encoding Conflict"}) {
        if (startsWith(words, conflict) && counted(words.substr(conflict.size())))
            return true;
    }
    const std::size_t at = words.find("'s conflicted copy ");
    // at == 0 would mean an empty host, which is refused.
    if (at == std::string_view::npos || at == 0)
        return false;
    // 19 is the length of "'s conflicted copy ".
    std::string_view rest = words.substr(at + 19);
    if (rest.size() < 10 || !isoDate(rest.substr(0, 10)))
        return false;
    rest = rest.substr(10);
    if (rest.empty())
        return true;
    // The optional counter: for " (12)" the size is 5 and digits checks substr(2, 2), "12"; size >
    // 3 turns away " ()".
    return startsWith(rest, " (") && endsWith(rest, ")") && rest.size() > 3 &&
           digits(rest.substr(2, rest.size() - 3), rest.size() - 3);
}

// One tool's marker taken off the end of a stem.
std::optional<std::pair<std::string_view, SyncTool>> withoutMarker(std::string_view stem)
{
    // Syncthing's suffix is tried before any bracket, so it is what this step removes when both
    // could apply.
    if (const auto bare = withoutSyncthingMarker(stem))
        return std::make_pair(*bare, SyncTool::Syncthing);
    // A bracket opening the stem right after its first space leaves an empty stem, which is
    // refused as no marker.
    if (const auto bracket = lastBracket(stem); bracket && !bracket->first.empty()) {
        if (nextcloudWords(bracket->second))
            return std::make_pair(bracket->first, SyncTool::Nextcloud);
        if (dropboxWords(bracket->second))
            return std::make_pair(bracket->first, SyncTool::Dropbox);
    }
    return std::nullopt;
}

} // namespace

std::string_view syncToolName(SyncTool tool)
{
    switch (tool) {
    case SyncTool::Syncthing:
        return "Syncthing";
    case SyncTool::Nextcloud:
        return "Nextcloud";
    case SyncTool::Dropbox:
        return "Dropbox";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

StoreFileName classifyStoreFile(std::string_view fileName)
{
    // The default result is a Reading with no original and no tool, which is what names without
    // the extension or without a marker get.
    StoreFileName result;
    if (syncToolFile(fileName)) {
        result.kind = StoreFileKind::SyncToolFile;
        return result;
    }
    // A name without ".srml" stays a reading even if it carries a marker.
    if (!endsWith(fileName, kExtension))
        return result;
    std::string_view stem = fileName.substr(0, fileName.size() - kExtension.size());
    // A copy of a copy carries one marker after another; the first tool seen
    // (the outermost marker) names the copy.
    while (const auto bare = withoutMarker(stem)) {
        // Later rounds keep peeling, so the original is the innermost name. "N (conflicted copy
        // 2026-01-01 120000).sync-conflict-20260102-080000-ABC.srml" gives Syncthing, then
        // Nextcloud with stem "N": tool Syncthing, original "N.srml".
        if (!result.tool)
            result.tool = bare->second;
        stem = bare->first;
    }
    // No marker was removed: the name is a reading.
    if (!result.tool)
        return result;
    result.kind = StoreFileKind::ConflictCopy;
    // The extension is put back so the original is a file name in the same form as fileName.
    result.original = std::string(stem) + std::string(kExtension);
    return result;
}

std::vector<std::string> listOwnFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> names = listFiles(folder);
    // erase_if removes in place and keeps the listing's order.
    std::erase_if(names, [](const std::string& name) {
        return classifyStoreFile(name).kind == StoreFileKind::SyncToolFile;
    });
    return names;
}

std::vector<VersionMark> markVersions(const std::vector<std::string>& entries)
{
    // The keys are views into entries and stay valid while entries lives; for duplicate names
    // emplace keeps the first index, and the map is only asked whether a name is listed.
    std::unordered_map<std::string_view, std::size_t> positions;
    positions.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        positions.emplace(entries[i], i);
    std::vector<VersionMark> marks(entries.size());
    // A gone reading → its first copy, which stands for it.
    std::unordered_map<std::string, std::size_t> standIns;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries come without ".srml", so it is added back to classify them; entries that are not
        // copies keep an empty mark.
        const StoreFileName file = classifyStoreFile(entries[i] + std::string(kExtension));
        if (file.kind != StoreFileKind::ConflictCopy)
            continue;
        // The original comes back with ".srml"; it is stripped to compare with the entry names.
        std::string original = file.original.substr(0, file.original.size() - kExtension.size());
        VersionMark& mark = marks[i];
        mark.tool = file.tool;
        // With the reading missing, list order decides: for "N (Case Conflict)" then "N (Case
        // Conflict 1)" and no "N", the first gets standsFor "N" and the second versionOf "N (Case
        // Conflict)".
        if (positions.count(original) != 0)
            mark.versionOf = std::move(original);
        else if (const auto standIn = standIns.find(original); standIn != standIns.end())
            mark.versionOf = entries[standIn->second];
        else {
            standIns.emplace(original, i);
            mark.standsFor = std::move(original);
        }
    }
    return marks;
}

} // namespace kestrava
