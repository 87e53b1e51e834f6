/*
 * Copies the files an installation ships into the user's program folder and records the list it
 * copied from, so a later start can see what changed. The installation's list and the record share
 * one "SUM  PATH" format, which parseList turns into sums and relative paths. bringShippedFiles
 * compares each listed file's SHA-256 with what stands at its target, then adds, replaces or keeps
 * it, verifying the source against the list and staging the writes in a SaveBatch. Files listed
 * only in the old record are removed while they are unchanged, and the new record is added to the
 * batch last, so it is committed with the copied files.
 */
#include "core/app/ShippedFiles.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/backup/Sha256.h"

#include <map>
#include <sys/stat.h>
#include <system_error>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

struct Listed
{
    // Lowercase hex SHA-256 of the shipped file, as checked by isHexSum.
    std::string sum;
    std::string relative;
};

bool isHexSum(std::string_view text)
{
    // Exactly 64 lowercase hex digits; uppercase digits fail, so a list written in uppercase is
    // refused as damaged.
    if (text.size() != 64)
        return false;
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// A path that stays inside the folder it is relative to.
bool isPlainRelative(const std::string& relative)
{
    const fs::path path(relative);
    // Empty, absolute and trailing-slash paths are refused before the parts are looked at.
    if (relative.empty() || path.is_absolute() || relative.back() == '/')
        return false;
    for (const fs::path& part : path) {
        if (part.empty() || part == "." || part == "..")
            return false;
    }
    return path.lexically_normal() == path;
}

// "SUM  PATH" lines, as sha256sum writes them.
std::vector<Listed> parseList(const std::string& text, const fs::path& file)
{
    std::vector<Listed> listed;
    // Counts every line, empty ones too, so the error names the line as it stands in the file.
    std::size_t number = 0;
    for (const std::string& line : splitLines(text)) {
        ++number;
        if (line.empty())
            continue;
        // The sum takes characters 0 to 63, two spaces follow at 64 and 65, and the path starts at
        // 66; a line of exactly 66 characters has no path and is refused.
        Listed entry{line.substr(0, 64), line.size() > 66 ? line.substr(66) : std::string()};
        // One bad line throws for the whole list, so nothing is brought from a partly damaged
        // list.
        if (line.size() <= 66 || line.compare(64, 2, "  ") != 0 || !isHexSum(entry.sum) ||
            !isPlainRelative(entry.relative))
            throw Error(QT_TRANSLATE_NOOP("Core", "The list of the program's files \"%1\" is "
                                                  "damaged at line %2. Install the program again."),
                        file.string(), number);
        listed.push_back(std::move(entry));
    }
    return listed;
}

std::map<std::string, std::string> sumsByPath(const std::vector<Listed>& listed)
{
    std::map<std::string, std::string> sums;
    // A path listed twice keeps the sum of its last line.
    for (const Listed& entry : listed)
        sums[entry.relative] = entry.sum;
    return sums;
}

enum class Standing {
    Missing,
    File,
    Other, // a folder, a link, a device: nothing the program put there
};

Standing standingOf(const fs::path& path)
{
    // lstat looks at the path itself, so a link, even one to a regular file, is Other and is never
    // followed.
    struct stat info = {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Standing::Missing : Standing::Other;
    return S_ISREG(info.st_mode) ? Standing::File : Standing::Other;
}

void makeFolder(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Success is also checked with is_directory; the message carries system text only when there
    // was an error code.
    if (ec || !fs::is_directory(folder))
        throw ec
            ? Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\". %2."),
                    folder.string(), ec.message())
            : Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\"."), folder.string());
}

// A file the installation no longer ships goes when it is still the one
// shipped last time; a file the user changed, made anew or put something else
// in place of stays, and so do the files the user owns from their first day.
bool mayRemoveDropped(const std::string& relative)
{
    // User-owned files may be removed only under spreads/; the four fixed paths always stay.
    return !isUsersShippedFile(relative) || relative.starts_with("spreads/");
}

void removeDropped(const fs::path& root, const std::string& relative)
{
    const fs::path target = root / relative;
    std::error_code ec;
    // The removal is done at once, ahead of the batch's commit in bringShippedFiles.
    fs::remove(target, ec);
    if (ec)
        throw Error("Cannot remove the file \"" + target.string() +
                    "\", which this version of the program no longer has. " + ec.message() + ".");
    // The folders it leaves empty go with it; one the user filled stays.
    for (fs::path folder = fs::path(relative).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        // fs::remove fails on a folder that still holds something, so the walk stops at the first
        // such folder; for "spreads/a/b.srml" it tries "spreads/a" and then "spreads". The error
        // code is only set here, never thrown.
        if (!fs::remove(root / folder, ec))
            break;
    }
}

std::string readRecorded(const fs::path& record)
{
    // Anything other than a regular file, or a file that cannot be read, counts as no record, so
    // the full list is worked through again.
    if (standingOf(record) != Standing::File)
        return {};
    try {
        return readFile(record);
    } catch (const Error&) {
        return {};
    }
}

} // namespace

bool isUsersShippedFile(std::string_view relative)
{
    // Four fixed paths plus everything under spreads/.
    return relative == "descriptions/Custom.srml" || relative == "titles/custom.srml" ||
           relative == "xfiles/ka-9.1.21.dll" || relative == "xfiles/cdm.dll" ||
           relative.starts_with("spreads/");
}

BroughtFiles bringShippedFiles(const Installation& installation, const ProgramFolder& folder)
{
    BroughtFiles brought;
    const fs::path listFile = installation.shippedList();
    const std::string list = readFile(listFile);
    const fs::path record = folder.root() / kBroughtListName;
    const std::string recorded = readRecorded(record);
    // Same list as last time and the folder still there: nothing more is read or written.
    if (recorded == list && fs::is_directory(folder.root()))
        return brought;

    const std::vector<Listed> shipped = parseList(list, listFile);
    std::map<std::string, std::string> shippedBefore;
    try {
        // When the old record cannot be parsed the map stays empty: no spread counts as unchanged
        // and no dropped file is removed.
        shippedBefore = sumsByPath(parseList(recorded, record));
    } catch (const Error&) {
        // A damaged record only costs the knowledge of which spreads are unchanged.
    }

    makeFolder(folder.root());
    SaveBatch batch;
    for (const Listed& entry : shipped) {
        const fs::path source = installation.shipped() / entry.relative;
        const fs::path target = folder.root() / entry.relative;
        const Standing standing = standingOf(target);
        // A link, folder or device in a file's place is reported as kept and never written over.
        if (standing == Standing::Other) {
            brought.kept.push_back(entry.relative);
            continue;
        }
        if (standing == Standing::File) {
            const std::string presentSum = sha256Hex(readFile(target));
            // Content already equal to the shipped file counts as neither added, updated nor kept.
            if (presentSum == entry.sum)
                continue;
            if (isUsersShippedFile(entry.relative)) {
                const auto before = shippedBefore.find(entry.relative);
                // A spread shipped last time with sum A that still hashes to A is replaced by the
                // new version; one the user saved over hashes otherwise and is kept. The other
                // user files always reach the kept branch here.
                const bool unchanged = entry.relative.starts_with("spreads/") &&
                                       before != shippedBefore.end() &&
                                       before->second == presentSum;
                if (!unchanged) {
                    brought.kept.push_back(entry.relative);
                    continue;
                }
            }
        }
        const std::string bytes = readFile(source);
        // The source is checked before it is staged; a mismatch throws before the commit, so the
        // record stays as it was and the next start tries again.
        if (sha256Hex(bytes) != entry.sum)
            throw Error(QT_TRANSLATE_NOOP("Core", "The program's file \"%1\" is not the one it was "
                                                  "installed with. Install the program again."),
                        source.string());
        // Folders are made at once, even though the file itself waits for the commit.
        makeFolder(target.parent_path());
        batch.add(target, bytes);
        (standing == Standing::Missing ? brought.added : brought.updated).push_back(entry.relative);
    }
    // Paths in the old record that the new list still has are left to the loop above.
    const std::map<std::string, std::string> shippedNow = sumsByPath(shipped);
    for (const auto& [relative, sum] : shippedBefore) {
        if (shippedNow.contains(relative) || !mayRemoveDropped(relative))
            continue;
        const fs::path target = folder.root() / relative;
        // Only a regular file that still hashes to the old sum is removed; a changed or replaced
        // one is kept, and one already gone is passed over without a report.
        if (standingOf(target) != Standing::File || sha256Hex(readFile(target)) != sum) {
            if (standingOf(target) != Standing::Missing)
                brought.kept.push_back(relative);
            continue;
        }
        removeDropped(folder.root(), relative);
        brought.removed.push_back(relative);
    }
    // Both folders are made on every bringing, even when nothing was copied.
    makeFolder(folder.database());
    makeFolder(folder.diary());
    // The record is staged after all files, so it is committed together with them.
    batch.add(record, list);
    batch.commit();
    return brought;
}

} // namespace kestrava
