/*
 * Reads backup archives (ZIP or tar, gzip allowed) and writes and reads their text manifest.
 * scanArchive opens the file as a regular file and reads the manifest in a first pass so entry
 * names can be matched to it. It then rewinds and walks every entry, refusing bad names, types and
 * sizes, hashing each file and handing it to the visitor. When a manifest was found, files and
 * manifest lines are checked against each other one for one. journalKindOf and isJournalFolder
 * decide which paths a backup may hold, and Utf8ArchiveNames sets a UTF-8 locale on the thread for
 * a scan.
 */
#include "core/backup/JournalArchive.h"

#include "core/Error.h"
#include "core/RegularFile.h"
#include "core/TextFile.h"
#include "core/app/SettingsFile.h"
#include "core/backup/Sha256.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <locale.h>
#include <memory>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// Splits at every '/', keeping empty parts: "a//b/" gives "a", "", "b", "". An empty name gives
// one empty part, so the result always has a front().
std::vector<std::string_view> componentsOf(std::string_view name)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return parts;
        start = slash + 1;
    }
}

// The folders a journal archive may name as folder entries.
bool isJournalFolder(std::string_view name)
{
    // ".." is not tested here; scanArchive refuses it before any folder is checked.
    const auto parts = componentsOf(name);
    for (const std::string_view part : parts)
        if (part.empty() || part == ".")
            return false;
    // "cards" itself and folders up to three levels below it are allowed, the folders that hold
    // the deck files journalKindOf accepts at up to five parts.
    if (parts.front() == "cards")
        return parts.size() <= 4;
    static constexpr std::string_view kFolders[] = {"database", "diary",  "spreads",
                                                    "titles",   "xfiles", "descriptions"};
    // Other folders only at the top level: "spreads" passes, "spreads/old" does not.
    return parts.size() == 1 &&
           std::find(std::begin(kFolders), std::end(kFolders), parts.front()) != std::end(kFolders);
}

std::string mebibytes(std::uint64_t bytes)
{
    // Whole MiB rounded down: 3,500,000 bytes show as "3 MiB".
    return std::to_string(bytes >> 20) + " MiB";
}

struct ArchiveCloser
{
    void operator()(archive* a) const { archive_read_free(a); }
};

std::string entryName(archive_entry* entry)
{
    // Prefers the UTF-8 name, then the raw one, then an empty string, which scanArchive refuses.
    const char* utf8 = archive_entry_pathname_utf8(entry);
    if (utf8 && *utf8)
        return utf8;
    const char* raw = archive_entry_pathname(entry);
    return raw ? raw : "";
}

std::unique_ptr<archive, ArchiveCloser> openReader(int fd)
{
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive* a = reader.get();
    archive_read_support_format_zip(a);
    archive_read_support_format_tar(a);
    archive_read_support_filter_gzip(a);
    // On failure the local unique_ptr is destroyed on return, so the reader is freed through
    // ArchiveCloser.
    if (archive_read_open_fd(a, fd, 64 * 1024) != ARCHIVE_OK)
        return nullptr;
    return reader;
}

// What the reader makes of a name written into a ZIP: names in UTF-8 come back
// composed (NFC), so a name saved decomposed (NFD, as files copied from a Mac
// arrive) reads back in another spelling. Found by writing and reading a tiny
// archive, so it is exactly what the library does.
std::string readBackForm(const std::string& name)
{
    std::string image;
    {
        std::unique_ptr<archive, decltype(&archive_write_free)> writer(archive_write_new(),
                                                                       archive_write_free);
        archive* w = writer.get();
        archive_write_set_format_zip(w);
        // Stored entries with UTF-8 header names, so the name is the only thing that can come back
        // changed.
        archive_write_set_options(w, "zip:hdrcharset=UTF-8,zip:compression=store");
        // A last block of one byte keeps the in-memory image from being padded.
        archive_write_set_bytes_in_last_block(w, 1);
        // Appends each written chunk to the string passed as context and reports all of it as
        // written.
        const auto append = [](archive*, void* context, const void* data, size_t size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
            return static_cast<la_ssize_t>(size);
        };
        // Any failure returns the name unchanged, as if it had no other spelling.
        if (archive_write_open2(w, &image, nullptr, append, nullptr, nullptr) != ARCHIVE_OK)
            return name;
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                            archive_entry_free);
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        // An empty regular entry: only its name matters.
        archive_entry_set_size(entry.get(), 0);
        // Warnings still let the image through; only errors give up.
        if (archive_write_header(w, entry.get()) < ARCHIVE_WARN ||
            archive_write_close(w) != ARCHIVE_OK)
            return name;
    }
    // This runs from within scanArchive's scan, so the name is read back under the same thread
    // locale as the real entries.
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    archive* r = reader.get();
    archive_read_support_format_zip(r);
    archive_entry* entry = nullptr;
    if (archive_read_open_memory(r, image.data(), image.size()) != ARCHIVE_OK ||
        archive_read_next_header(r, &entry) < ARCHIVE_WARN)
        return name;
    return entryName(entry);
}

// Finds the manifest's name for each file entry. A name the manifest lists
// is its own; one that reads back in another spelling is matched to the
// manifest line at the same place, which the backup wrote in the same order.
class ManifestNames
{
public:
    explicit ManifestNames(const Manifest* manifest) : m_manifest(manifest)
    {
        if (m_manifest)
            for (std::size_t i = 0; i < m_manifest->files.size(); ++i)
                m_index.emplace(m_manifest->files[i].name, i);
    }

    // position counts file entries without the manifest, so the third such entry is compared with
    // files[2]. readBackForm runs only when the names differ, at the cost of one tiny archive
    // round trip.
    std::string nameOf(const std::string& entry, std::size_t position) const
    {
        // Without a manifest every name stays as the archive spells it.
        if (!m_manifest)
            return entry;
        if (position < m_manifest->files.size()) {
            const std::string& listed = m_manifest->files[position].name;
            if (listed == entry || readBackForm(listed) == entry)
                return listed;
        }
        return entry;
    }

private:
    const Manifest* m_manifest;
    std::unordered_map<std::string, std::size_t> m_index;
};

// The manifest of an archive, read before the files so that their names can
// be matched to it; nothing when there is none or it cannot be read (the
// full reading then says why).
std::optional<Manifest> readManifestFirst(int fd, const ArchiveLimits& limits)
{
    // Rewinds so this pass starts at the first entry whatever the descriptor's position.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    const auto reader = openReader(fd);
    if (!reader)
        return std::nullopt;
    archive* a = reader.get();
    archive_entry* entry = nullptr;
    while (archive_read_next_header(a, &entry) >= ARCHIVE_WARN) {
        // Other entries are passed over unread; an encrypted manifest is not read here, and the
        // full scan reports the encryption.
        if (entryName(entry) != kManifestName || archive_entry_filetype(entry) != AE_IFREG ||
            archive_entry_is_encrypted(entry))
            continue;
        std::string bytes;
        char buffer[64 * 1024];
        for (la_ssize_t got; (got = archive_read_data(a, buffer, sizeof buffer)) > 0;) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            // The same per-entry cap as the full scan, checked after each chunk.
            if (bytes.size() > limits.entryBytes)
                return std::nullopt;
        }
        try {
            // A manifest that does not parse gives nothing here; the full scan parses it again and
            // throws that error.
            return parseManifest(bytes);
        } catch (const Error&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

Utf8ArchiveNames::Utf8ArchiveNames()
{
    // C.UTF-8 first, then en_US.UTF-8; when neither exists the thread's locale stays as it was and
    // m_locale stays unset.
    locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    if (!utf8)
        utf8 = ::newlocale(LC_CTYPE_MASK, "en_US.UTF-8", locale_t(nullptr));
    if (utf8) {
        m_locale = utf8;
        // uselocale changes only the calling thread and returns its previous locale, kept for the
        // destructor.
        m_previous = ::uselocale(utf8);
    }
}

Utf8ArchiveNames::~Utf8ArchiveNames()
{
    // Nothing to restore when no UTF-8 locale was found.
    if (!m_locale)
        return;
    ::uselocale(static_cast<locale_t>(m_previous));
    ::freelocale(static_cast<locale_t>(m_locale));
}

// Escapes the characters that would break a one-line manifest entry: a newline becomes a backslash
// and "n", and a backslash doubles so every escape stays reversible.
std::string escapeName(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The inverse of escapeName; a lone trailing backslash or an unknown escape such as a backslash
// and "t" makes the whole name unreadable.
std::optional<std::string> unescapeName(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        const char c = text[i];
        if (c == '\\')
            out += '\\';
        else if (c == 'n')
            out += '\n';
        else if (c == 'r')
            out += '\r';
        else
            return std::nullopt;
    }
    return out;
}

std::string_view topFolderOf(std::string_view name)
{
    // The text before the first slash, or the whole name when there is none: "spreads/x" gives
    // "spreads".
    return name.substr(0, name.find('/'));
}

std::optional<JournalKind> journalKindOf(std::string_view name)
{
    const auto parts = componentsOf(name);
    for (const std::string_view part : parts)
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
    const std::string_view top = parts.front();
    // Only files directly inside database or diary are readings; deeper paths fall through and are
    // refused.
    if (parts.size() == 2 && (top == "database" || top == "diary"))
        return isTemporaryFileName(parts[1]) ? std::nullopt : std::optional(JournalKind::Reading);
    if (parts.size() == 2 && top == "spreads")
        return isTemporaryFileName(parts[1]) ? std::nullopt : std::optional(JournalKind::Spread);
    // Deck files may sit from "cards/x" down to five parts; temporary names are left out in every
    // kind.
    if (top == "cards" && parts.size() >= 2 && parts.size() <= 5)
        return isTemporaryFileName(parts.back()) ? std::nullopt : std::optional(JournalKind::Deck);
    // Settings files are matched by exact path only: "xfiles/other" gives nothing.
    const std::string settings = "xfiles/" + std::string(kSettingsFileName);
    const std::string checks = "xfiles/" + std::string(kSourceChecksFileName);
    const std::string daily = "xfiles/" + std::string(kDailyBackupFileName);
    if (name == "titles/custom.srml" || name == "descriptions/Custom.srml" || name == settings ||
        name == checks || name == daily)
        return JournalKind::Settings;
    return std::nullopt;
}

std::string composeManifest(const Manifest& manifest)
{
    // Four heading lines come first, so a manifest of two files has six lines, and "files 2"
    // equals lines.size() - 4 as parseManifest requires.
    Lines lines = {std::string(kManifestHeading), "version " + manifest.version,
                   "made " + manifest.madeAt, "files " + std::to_string(manifest.files.size())};
    for (const ManifestLine& file : manifest.files)
        lines.push_back(std::to_string(file.size) + " " + file.sha256 + " " +
                        escapeName(file.name));
    return joinLines(lines);
}

Manifest parseManifest(std::string_view text)
{
    // One error for every malformed case.
    const Error broken("The backup's manifest cannot be read.");
    const Lines lines = splitLines(text);
    if (lines.size() < 4 || lines[0] != kManifestHeading || !lines[1].starts_with("version ") ||
        !lines[2].starts_with("made ") || !lines[3].starts_with("files "))
        throw broken;
    Manifest manifest;
    // 8 and 5 are the lengths of "version " and "made ".
    manifest.version = lines[1].substr(8);
    manifest.madeAt = lines[2].substr(5);
    std::size_t count = 0;
    const std::string& countText = lines[3];
    // Offset 6 skips "files "; the rest must all be digits and must equal the number of lines
    // after the heading, so an added or lost line is refused.
    const auto [end, parsed] =
        std::from_chars(countText.data() + 6, countText.data() + countText.size(), count);
    if (parsed != std::errc() || end != countText.data() + countText.size() ||
        count != lines.size() - 4)
        throw broken;
    for (std::size_t i = 4; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t first = line.find(' ');
        // first ends the size; the sum takes first+1 to first+64, a space stands at first+65, and
        // the name starts at first+66. With size "12": first is 2, the sum is at 3 to 66, the
        // space at 67, the name from 68.
        if (first == std::string::npos || line.size() < first + 66 || line[first + 65] != ' ')
            throw broken;
        ManifestLine file;
        const auto [sizeEnd, sizeParsed] =
            std::from_chars(line.data(), line.data() + first, file.size);
        if (sizeParsed != std::errc() || sizeEnd != line.data() + first)
            throw broken;
        file.sha256 = line.substr(first + 1, 64);
        // Lowercase hex only, as the scan's hashes are compared with it as text.
        if (file.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
            throw broken;
        const auto name = unescapeName(std::string_view(line).substr(first + 66));
        if (!name)
            throw broken;
        file.name = *name;
        manifest.files.push_back(std::move(file));
    }
    return manifest;
}

ScannedArchive scanArchive(const fs::path& path, const ArchiveVisitor& visit,
                           const ArchiveLimits& limits)
{
    const std::string shown = path.string();
    const auto unreadable = [&](const std::string& why) {
        return Error(QT_TRANSLATE_NOOP("Core", "Cannot read the archive \"%1\". %2"), shown, why);
    };
    // A folder, a FIFO or a device is refused before anything waits on it.
    const RegularFile file = [&] {
        try {
            return openRegularFile(path);
        } catch (const Error& error) {
            throw unreadable(error.what());
        }
    }();
    const int fd = file.fd();
    // The archive's size on disk, the base of the unpacked-size ratio check below.
    const std::uint64_t archiveBytes = file.size();

    // Declared before the reader, so the UTF-8 locale is in force for both passes and is restored
    // only after the reader is freed.
    const Utf8ArchiveNames utf8Names;
    const std::optional<Manifest> manifestFirst = readManifestFirst(fd, limits);
    const ManifestNames manifestNames(manifestFirst ? &*manifestFirst : nullptr);
    // The manifest pass moved through the shared descriptor, so it is rewound before the full
    // reading.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw unreadable(std::strerror(errno) + std::string("."));
    const auto reader = openReader(fd);
    if (!reader)
        throw unreadable("It is not an archive, or it is incomplete or damaged.");
    archive* a = reader.get();

    const auto refuse = [&](const std::string& entry, const std::string& why) {
        return Error(
            QT_TRANSLATE_NOOP("Core", "The archive \"%1\" is refused: its entry \"%2\" %3"), shown,
            entry, why);
    };
    const auto encrypted = [&] {
        return Error(
            QT_TRANSLATE_NOOP(
                "Core",
                "The archive \"%1\" is encrypted. Kestrava does not read encrypted archives: "
                "unpack it with the tool that made it, or use a backup without a password."),
            shown);
    };

    ScannedArchive scanned;
    // Names after manifest matching, so two entries that map to one name are caught.
    std::unordered_set<std::string> names;
    std::uint64_t total = 0;
    std::uint64_t entries = 0;
    // Counts only file entries other than the manifest, matching the order the manifest lists them
    // in.
    std::size_t position = 0;
    std::string bytes;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            throw unreadable("It is incomplete or damaged (it may have been cut short while "
                             "it was copied).");
        // Folder entries count towards the limit too.
        if (++entries > limits.entries)
            throw unreadable("It holds more than " + std::to_string(limits.entries) + " entries.");
        std::string name = entryName(entry);
        if (name.empty())
            throw refuse("", "has no name.");
        const std::string original = name;
        // tar writes "./database/..." when it packs a folder from inside.
        while (name.starts_with("./"))
            name.erase(0, 2);
        // Checked after "./" is stripped, so "/x" is refused while "./x" becomes "x".
        if (name.starts_with("/"))
            throw refuse(original, "has an absolute path.");
        const bool isFolder = archive_entry_filetype(entry) == AE_IFDIR;
        // A folder entry written as "spreads/" is checked as "spreads".
        if (isFolder && name.ends_with('/'))
            name.pop_back();
        // ".." anywhere in the name is refused before the entry's type is looked at.
        for (const std::string_view part : componentsOf(name))
            if (part == "..")
                throw refuse(original, "leads out of its folder with \"..\".");
        if (archive_entry_hardlink(entry))
            throw refuse(original, "is a hard link.");
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFLNK)
            throw refuse(original, "is a symbolic link.");
        if (type != AE_IFREG && type != AE_IFDIR)
            throw refuse(original, "is a device, a FIFO or a socket, not a file.");
        if (isFolder) {
            // An empty or "." name is the archive's own root folder and is passed over. A folder
            // whose name journalKindOf would accept as a file gets the first message.
            if (!name.empty() && name != "." && !isJournalFolder(name))
                throw refuse(original, journalKindOf(name)
                                           ? "is a folder where a backup holds a file of that "
                                             "name."
                                           : "is a folder outside the folders a backup holds.");
            continue;
        }
        if (archive_entry_is_encrypted(entry))
            throw encrypted();
        const bool isManifest = name == kManifestName;
        // The manifest keeps its own name and does not advance position.
        if (!isManifest)
            name = manifestNames.nameOf(name, position++);
        if (!isManifest && !journalKindOf(name))
            throw refuse(original, "lies outside the folders a backup holds.");
        // Also catches two different spellings that map to the same manifest name.
        if (!names.insert(name).second)
            throw refuse(original, "is in the archive twice.");
        // The declared size is checked before reading; the checks while reading still apply, since
        // an entry may declare no size or a wrong one.
        if (archive_entry_size_is_set(entry) &&
            static_cast<std::uint64_t>(archive_entry_size(entry)) > limits.entryBytes)
            throw refuse(original, "is larger than " + mebibytes(limits.entryBytes) + ".");

        bytes.clear();
        Sha256 sum;
        char buffer[64 * 1024];
        for (;;) {
            const la_ssize_t got = archive_read_data(a, buffer, sizeof buffer);
            if (got == 0)
                break;
            if (got < 0) {
                if (archive_entry_is_encrypted(entry))
                    throw encrypted();
                throw unreadable("The entry \"" + original +
                                 "\" cannot be unpacked: the archive is incomplete or damaged "
                                 "(it may have been cut short while it was copied).");
            }
            const auto piece = static_cast<std::size_t>(got);
            // The total counts the manifest's bytes too.
            total += piece;
            if (bytes.size() + piece > limits.entryBytes)
                throw refuse(original, "is larger than " + mebibytes(limits.entryBytes) + ".");
            if (total > limits.totalBytes)
                throw refuse(original, "takes the unpacked archive beyond " +
                                           mebibytes(limits.totalBytes) + " in all.");
            // With a ratio of 100, a 1 MiB archive may unpack to the allowance plus 100 MiB before
            // it is refused.
            if (total > limits.ratioAllowance + limits.ratio * archiveBytes)
                throw refuse(original, "unpacks to far more than the archive holds (an archive "
                                       "bomb).");
            bytes.append(buffer, piece);
            sum.update(std::string_view(buffer, piece));
        }
        if (isManifest) {
            // A manifest that does not parse throws out of the whole scan.
            scanned.manifest = parseManifest(bytes);
            scanned.hasManifest = true;
            continue;
        }
        ArchiveFile file{name, bytes.size(), sum.finishHex()};
        // The visitor sees each file once, after its hash is finished and before it is recorded;
        // an empty visitor is skipped.
        if (visit)
            visit(file, bytes);
        scanned.files.push_back(std::move(file));
    }

    // Without a manifest the files are not cross-checked.
    if (scanned.hasManifest) {
        std::unordered_map<std::string, const ManifestLine*> listed;
        for (const ManifestLine& line : scanned.manifest.files)
            if (!listed.emplace(line.name, &line).second)
                throw refuse(line.name, "is named twice in the manifest.");
        for (const ArchiveFile& file : scanned.files) {
            const auto it = listed.find(file.name);
            if (it == listed.end())
                throw refuse(file.name, "is not in the manifest.");
            if (it->second->size != file.size || it->second->sha256 != file.sha256)
                throw refuse(file.name, "does not match the manifest (its size or SHA-256 "
                                        "differs).");
            // Matched lines are erased, so only lines with no file in the archive remain for the
            // last loop.
            listed.erase(it);
        }
        // Walked in manifest order, so the first missing line is the one reported.
        for (const ManifestLine& line : scanned.manifest.files)
            if (listed.count(line.name))
                throw refuse(line.name, "is in the manifest but not in the archive.");
    }
    return scanned;
}

} // namespace kestrava
