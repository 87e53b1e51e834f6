/*
 * Collects the journal's files from the program folder and writes them, with a manifest of their
 * sizes and SHA-256 sums, into one ZIP archive through libarchive and the atomic save path. The
 * written file is read back before it replaces the target. journalFiles chooses the names and
 * checkBackupTarget refuses targets a backup may not take. writeBackup then drives a ZipWriter,
 * whose bytes flow through writePiece into the save path's sink, with verifyBackup as the check.
 * The daily backup adds an option file in xfiles/ and a rotation in backups/ that keeps the newest
 * seven daily archives by name.
 */
#include "core/backup/JournalBackup.h"

#include "core/Error.h"
#include "core/TextFile.h"
#include "core/app/SettingsFile.h"
#include "core/backup/JournalArchive.h"
#include "core/backup/Sha256.h"
#include "core/cards/Card.h"
#include "core/diary/SyncNames.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <exception>
#include <memory>
#include <sys/stat.h>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

// "Back Up…" proposes "Kestrava backup DATE.zip"; the daily backups have a
// name of their own, so the rotation never takes a backup the user made.
constexpr std::string_view kBackupPrefix = "Kestrava backup ";
constexpr std::string_view kDailyPrefix = "Kestrava daily backup ";
// How many daily backups a rotation leaves; older daily ones, by name, are removed.
constexpr std::size_t kDailyKept = 7;

// Pads to two digits for names and times: 7 gives "07", 12 stays "12".
std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Names are relative to the program folder, joined with "/": a file "x" of "diary" becomes
// "diary/x". Only the files directly in the folder are taken, no subfolders.
void addFolderFiles(const ProgramFolder& folder, const std::string& relative,
                    std::vector<std::string>& names)
{
    // A sync tool's own temporary and lock files are not the journal's.
    for (const std::string& name : listOwnFiles(folder.fileOf(relative)))
        names.push_back(relative + "/" + name);
}

// Called with depth 3 for cards/, so files of cards/, cards/a, cards/a/b and cards/a/b/c are taken
// and deeper ones are not. Import work folders are skipped with everything under them.
void addDeckFiles(const ProgramFolder& folder, const std::string& relative, int depth,
                  std::vector<std::string>& names)
{
    addFolderFiles(folder, relative, names);
    if (depth == 0)
        return;
    for (const std::string& sub : listFolders(folder.fileOf(relative)))
        if (!isImportWorkFolder(sub))
            addDeckFiles(folder, relative + "/" + sub, depth - 1, names);
}

// What the libarchive writer hands on: the save path's sink, and the first
// failure of it, kept to be thrown again outside the C library.
struct WriteTarget
{
    // Not owned: the sink passed to ZipWriter must outlive it.
    const ByteSink* sink = nullptr;
    std::exception_ptr failure;
};

// Returning the full size tells libarchive the piece was taken. On a throw the exception is stored
// and -1 makes the library's call report failure, after which fail() throws the stored exception
// again.
la_ssize_t writePiece(archive*, void* context, const void* data, size_t size)
{
    auto* target = static_cast<WriteTarget*>(context);
    try {
        (*target->sink)(std::string_view(static_cast<const char*>(data), size));
    } catch (...) {
        target->failure = std::current_exception();
        return -1;
    }
    return static_cast<la_ssize_t>(size);
}

// Deleter for the writer; archive_write_free also closes an archive still open, as when an add
// throws part way.
struct WriterCloser
{
    void operator()(archive* a) const { archive_write_free(a); }
};

// Year-month-day with month and day padded, so the file names of four-digit years sort by date.
std::string dayText(const DateTime& day)
{
    return std::to_string(day.year) + "-" + twoDigits(day.month) + "-" + twoDigits(day.day);
}

// The manifest's time of making, "YYYY-MM-DD HH:MM:SS" in the clock's time.
std::string madeAt(const DateTime& t)
{
    return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

class ZipWriter
{
public:
    // The sink is set before archive_write_open2 because libarchive keeps &m_target as the context
    // of every writePiece call. The writer must stay where it was built, since a moved m_target
    // would leave that address behind.
    ZipWriter(const ByteSink& sink) : m_archive(archive_write_new())
    {
        m_target.sink = &sink;
        archive* a = m_archive.get();
        archive_write_set_format_zip(a);
        // Readings are small texts: the fastest deflate level packs them nearly
        // as well as the default and takes a third of the time.
        archive_write_set_options(a, "zip:compression=deflate,zip:compression-level=1");
        // Names are UTF-8 and say so (the ZIP's UTF-8 flag), for every reader.
        archive_write_set_options(a, "zip:hdrcharset=UTF-8");
        // No padding of the last block: the file ends where the archive ends.
        archive_write_set_bytes_in_last_block(a, 1);
        // Only a write callback: no open or close callbacks are needed for a sink.
        if (archive_write_open2(a, &m_target, nullptr, writePiece, nullptr, nullptr) != ARCHIVE_OK)
            fail();
    }

    // Each entry is a regular file with mode 0644 and the given time of change.
    void add(const std::string& name, const std::string& bytes, std::time_t modified)
    {
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                            archive_entry_free);
        // The name's own bytes, in the UTF-8 locale Utf8ArchiveNames holds: the
        // library keeps a decomposed accent as it is (its UTF-8 calls would
        // compose it) and marks the name as UTF-8.
        archive_entry_set_pathname(entry.get(), name.c_str());
        archive_entry_set_size(entry.get(), static_cast<la_int64_t>(bytes.size()));
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_mtime(entry.get(), modified, 0);
        archive* a = m_archive.get();
        // A header result of ARCHIVE_WARN passes; only worse results fail.
        if (archive_write_header(a, entry.get()) < ARCHIVE_WARN)
            fail();
        // An empty file gets its header alone. A short write of the data counts as a failure.
        if (!bytes.empty() && archive_write_data(a, bytes.data(), bytes.size()) !=
                                  static_cast<la_ssize_t>(bytes.size()))
            fail();
    }

    // The archive is whole only after this call finishes it and flushes the last pieces through
    // the sink.
    void close()
    {
        if (archive_write_close(m_archive.get()) != ARCHIVE_OK)
            fail();
    }

private:
    // A failure of the sink goes before libarchive's message, since the library saw only -1.
    [[noreturn]] void fail()
    {
        if (m_target.failure)
            std::rethrow_exception(m_target.failure);
        const char* why = archive_error_string(m_archive.get());
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot write the archive. %1."), (why ? why : ""));
    }

    std::unique_ptr<archive, WriterCloser> m_archive;
    WriteTarget m_target;
};

fs::path dailyOptionFile(const ProgramFolder& folder)
{
    return folder.xfiles() / kDailyBackupFileName;
}

} // namespace

// Order: database, diary and spreads, then those of the five single files that exist, then the
// decks. A single file whose check fails is treated as absent and left out.
std::vector<std::string> journalFiles(const ProgramFolder& folder, bool withDecks)
{
    std::vector<std::string> names;
    addFolderFiles(folder, "database", names);
    addFolderFiles(folder, "diary", names);
    addFolderFiles(folder, "spreads", names);
    for (const std::string& name :
         {std::string("titles/custom.srml"), std::string("descriptions/Custom.srml"),
          "xfiles/" + std::string(kSettingsFileName),
          "xfiles/" + std::string(kSourceChecksFileName),
          "xfiles/" + std::string(kDailyBackupFileName)}) {
        std::error_code ec;
        if (fs::is_regular_file(folder.fileOf(name), ec))
            names.push_back(name);
    }
    if (withDecks)
        addDeckFiles(folder, "cards", 3, names);
    return names;
}

// stat follows links, so a link to a folder is refused as a folder. lstat is reached only when
// stat fails, and if lstat succeeds the path is a link to nothing. A target that does not exist at
// all passes.
void checkBackupTarget(const ProgramFolder& folder, const fs::path& target)
{
    const std::string shown = "\"" + target.string() + "\"";
    struct stat info = {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            throw Error(
                QT_TRANSLATE_NOOP(
                    "Core", "Cannot back up into %1: it is a folder. Name a file for the backup."),
                shown);
        if (!S_ISREG(info.st_mode))
            throw Error(
                QT_TRANSLATE_NOOP(
                    "Core",
                    "Cannot back up into %1: it is a device, a FIFO or a socket, not a file. A "
                    "backup goes only to a new file or replaces a file. Nothing was written."),
                shown);
    } else if (::lstat(target.c_str(), &info) == 0) {
        throw Error(
            QT_TRANSLATE_NOOP(
                "Core",
                "Cannot back up into %1: it is a symbolic link to nothing. Nothing was written."),
            shown);
    }
    std::error_code ec;
    // weakly_canonical resolves links and ".." in the part that exists, so
    // "journal/../diary/x.zip" or a link into diary/ is caught. If the target cannot be resolved,
    // the folder check is skipped.
    const fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec)
        return;
    for (const fs::path& journal :
         {folder.database(), folder.diary(), folder.spreads(), folder.titles(),
          folder.descriptions(), folder.xfiles(), folder.cards()}) {
        const fs::path inside = fs::weakly_canonical(journal, ec);
        if (ec)
            continue;
        // Compares path components. When every component of the journal folder begins the target,
        // the target lies inside: diary "/p/diary" against "/p/diary/a.zip" is refused, while
        // "/p/diaryX/a.zip" differs at "diaryX" and passes.
        const auto [end, rest] =
            std::mismatch(inside.begin(), inside.end(), resolved.begin(), resolved.end());
        if (end == inside.end())
            throw Error(QT_TRANSLATE_NOOP(
                            "Core", "Cannot back up into %1: it lies inside the journal's folder "
                                    "\"%2\", where a backup would replace or sit among the files "
                                    "it backs up. Choose a file outside the program's folders, for "
                                    "example in \"backups\". Nothing was written."),
                        shown, journal.filename().string());
    }
}

// The UTF-8 locale is held for the whole write, so every entry name keeps its bytes.
BackupSummary writeBackup(const ProgramFolder& folder, const fs::path& target, bool withDecks,
                          const Clock& clock, const BackupProgress& progress)
{
    checkBackupTarget(folder, target);
    const Utf8ArchiveNames utf8Names;
    const std::vector<std::string> names = journalFiles(folder, withDecks);
    Manifest manifest;
    manifest.version = KESTRAVA_VERSION;
    manifest.madeAt = madeAt(clock.now());
    BackupSummary summary;
    SaveOptions options;
    // Proven before it replaces anything: a backup that does not verify
    // never takes the place of the file that was there.
    options.check = [&](const fs::path& written) {
        try {
            if (verifyBackup(written) != summary.files)
                throw Error(QT_TRANSLATE_NOOP("Core", "It does not hold every file."));
        } catch (const std::exception& error) {
            throw Error(QT_TRANSLATE_NOOP("Core", "The backup \"%1\" did not verify when it was "
                                                  "read back, so it was not saved. %2"),
                        target.string(),
                        replaceAll(error.what(), written.string(), target.string()));
        }
    };
    // Set before the write because the check above compares against it.
    summary.files = names.size();
    writeFileAtomically(
        target,
        [&](const ByteSink& sink) {
            ZipWriter zip(sink);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const fs::path file = folder.fileOf(names[i]);
                const std::string bytes = readFile(file);
                struct stat info = {};
                // Each file's own time of change goes into its entry, or 0 when stat fails.
                const std::time_t modified = ::stat(file.c_str(), &info) == 0 ? info.st_mtime : 0;
                zip.add(names[i], bytes, modified);
                // The manifest line is made from the same bytes that went into the archive, so the
                // read-back compares like with like.
                manifest.files.push_back({bytes.size(), sha256Hex(bytes), names[i]});
                summary.bytes += bytes.size();
                // Called with (done, total) after each file, e.g. (1, 40) after the first of
                // forty.
                if (progress)
                    progress(i + 1, names.size());
            }
            // The manifest is added last so it holds every file's line. Its time is the clock's
            // now as local time, and tm_isdst -1 lets mktime decide on daylight saving.
            const auto now = clock.now();
            struct tm moment = {};
            moment.tm_year = now.year - 1900;
            moment.tm_mon = now.month - 1;
            moment.tm_mday = now.day;
            moment.tm_hour = now.hour;
            moment.tm_min = now.minute;
            moment.tm_sec = now.second;
            moment.tm_isdst = -1;
            zip.add(std::string(kManifestName), composeManifest(manifest), ::mktime(&moment));
            zip.close();
        },
        options);
    return summary;
}

std::size_t verifyBackup(const fs::path& archive)
{
    // No visitor: scanArchive alone checks every entry and the manifest and throws on the first
    // break; here only a missing manifest is refused besides.
    const ScannedArchive scanned = scanArchive(archive, {});
    if (!scanned.hasManifest)
        throw Error(QT_TRANSLATE_NOOP("Core", "The archive \"%1\" holds no manifest."),
                    archive.string());
    return scanned.files.size();
}

std::string proposedBackupName(const DateTime& day)
{
    return std::string(kBackupPrefix) + dayText(day) + ".zip";
}

std::string dailyBackupName(const DateTime& day)
{
    return std::string(kDailyPrefix) + dayText(day) + ".zip";
}

bool isDailyBackupName(std::string_view name)
{
    // Exact length: the prefix, ten date characters and ".zip". Positions 4 and 7 of the date must
    // be '-', all others digits; the ranges of month and day are not checked.
    if (name.size() != kDailyPrefix.size() + 14 || !name.starts_with(kDailyPrefix) ||
        !name.ends_with(".zip"))
        return false;
    const std::string_view date = name.substr(kDailyPrefix.size(), 10);
    for (std::size_t i = 0; i < date.size(); ++i)
        if (i == 4 || i == 7 ? date[i] != '-' : (date[i] < '0' || date[i] > '9'))
            return false;
    return true;
}

fs::path backupsFolder(const ProgramFolder& folder)
{
    return folder.root() / "backups";
}

// Off when the file is missing or cannot be read. Only a first line of exactly "true" turns it on,
// so "True" or " true" leaves it off.
bool dailyBackupEnabled(const ProgramFolder& folder)
{
    std::error_code ec;
    if (!fs::exists(dailyOptionFile(folder), ec))
        return false;
    try {
        const Lines lines = readLines(dailyOptionFile(folder));
        return !lines.empty() && lines.front() == "true";
    } catch (const Error&) {
        return false;
    }
}

void setDailyBackupEnabled(const ProgramFolder& folder, bool enabled)
{
    std::error_code ec;
    // A failure to make xfiles/ is ignored here and left to writeLines.
    fs::create_directories(folder.xfiles(), ec);
    writeLines(dailyOptionFile(folder), {enabled ? "true" : "false"});
}

// Returns nothing when the option is off or today's file, by the clock's date, already exists, so
// at most one daily backup is written per day. Decks are left out. A failing writeBackup throws
// before the rotation runs.
std::optional<fs::path> backUpDaily(const ProgramFolder& folder, const Clock& clock)
{
    if (!dailyBackupEnabled(folder))
        return std::nullopt;
    const fs::path backups = backupsFolder(folder);
    const fs::path today = backups / dailyBackupName(clock.now());
    std::error_code ec;
    if (fs::exists(today, ec))
        return std::nullopt;
    fs::create_directories(backups, ec);
    if (ec)
        throw Error(QT_TRANSLATE_NOOP("Core", "Cannot make the folder \"%1\". %2."),
                    backups.string(), ec.message());
    writeBackup(folder, today, false, clock);
    // Daily names sort by their dates; the oldest go. Only the daily backups
    // are counted: whatever else lies in backups/ stays.
    std::vector<std::string> daily;
    // Today's new file counts among the daily ones, e.g. nine daily files sort by date and the
    // first two are removed; errors of removal are ignored.
    for (const std::string& name : listFiles(backups))
        if (isDailyBackupName(name))
            daily.push_back(name);
    std::sort(daily.begin(), daily.end());
    for (std::size_t i = 0; i + kDailyKept < daily.size(); ++i)
        fs::remove(backups / daily[i], ec);
    return today;
}

} // namespace kestrava
