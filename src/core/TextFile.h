#pragma once

#include "core/Error.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// Text is bytes: one std::string per line, exactly as on disk, no decoding.
using Lines = std::vector<std::string>;

// Splits at CR LF, lone CR or lone LF; text after the last line end is a last line.
Lines splitLines(std::string_view text);
// Every line followed by CR LF.
std::string joinLines(const Lines& lines);

// The one guarded read of a file a user can name or place: what is not a
// regular file (a FIFO, a device, a folder) is refused without being opened,
// so no state of the file system makes a read wait.
std::string readFile(const std::filesystem::path& path);
Lines readLines(const std::filesystem::path& path);

// The one save path. Writes a temporary file beside the target, syncs it to
// disk and renames it over the target, so a failure never leaves half a file
// behind. A symbolic link is followed and its target replaced; a replaced file
// keeps its mode (and owner where permitted). A target that exists but is no
// regular file (a device, a FIFO) is written in place; a folder is refused.
// Every failure throws kestrava::Error with the reason of the step that failed.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
void writeLines(const std::filesystem::path& path, const Lines& lines);
// The same save path for a file made piece by piece (an archive larger than
// memory should hold): `produce` hands each piece to the sink it is given, in
// order. Should `produce` throw, nothing replaces the target.
using ByteSink = std::function<void(std::string_view)>;
void writeFileAtomically(const std::filesystem::path& path,
                         const std::function<void(const ByteSink&)>& produce);

// What a save may do beyond the usual.
struct SaveOptions
{
    // The folders a batch of saves (a restore of thousands of files) has already
    // swept for the temporary files of killed saves: each folder is swept once
    // per batch rather than before every file. Null sweeps before every save.
    std::set<std::filesystem::path>* swept = nullptr;
    // Runs on the finished temporary file before it replaces the target; what it
    // throws stops the save and leaves the target as it was.
    std::function<void(const std::filesystem::path& written)> check;
    // Writes a new file only: the name must still be free at the moment the
    // file takes it (an exclusive rename), so a second program saving the
    // same name at the same moment is never replaced. A name taken, before or
    // meanwhile, throws NameTaken and leaves what is there as it was.
    bool newFileOnly = false;
};

// The save of a new file found its name taken.
class NameTaken : public Error
{
public:
    using Error::Error;
};
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const SaveOptions& options);
void writeFileAtomically(const std::filesystem::path& path,
                         const std::function<void(const ByteSink&)>& produce,
                         const SaveOptions& options);

// Many files saved as one, for a restore of thousands: each is written to its
// temporary file as it is added, and `commit` flushes them all to disk at once
// and only then renames each over its target, so a crash or a failure leaves
// every file whole: as it was, or as saved. What is not committed when the
// batch ends is thrown away; the targets stay as they were. Links are
// followed, modes kept, folders swept once, as by the save path.
class SaveBatch
{
public:
    SaveBatch() = default;
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
    ~SaveBatch();

    void add(const std::filesystem::path& path, std::string_view bytes);
    std::size_t size() const { return m_staged.size(); }
    // The files now in place, in the order they were added.
    std::vector<std::filesystem::path> commit();
    void discard();

private:
    struct Staged
    {
        std::filesystem::path temp;
        std::filesystem::path target;
        std::filesystem::path shown;
    };
    std::vector<Staged> m_staged;
    std::set<std::filesystem::path> m_swept;
};

// Renames `from` to `to` only while `to` is free: 0, or the errno (EEXIST when
// the name is taken). A file system without an exclusive rename gets a hard
// link, which fails on a taken name as well, and `from` is let go.
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// "NAME.EXT" as "NAME (n).EXT" (a name without an extension takes the number
// at its end): the next name tried where NAME is taken.
std::string numberedName(const std::string& fileName, int n);

// Whether a file name is one the save path gives its temporary files; listings
// of folders the program writes into skip them.
bool isTemporaryFileName(std::string_view name);

// Names of the regular files (or the sub-folders) of a folder, sorted ignoring
// letter case. The save path's temporary files are not listed; every other
// name is, a leading "." included. A missing folder lists nothing.
std::vector<std::string> listFiles(const std::filesystem::path& folder);
std::vector<std::string> listFolders(const std::filesystem::path& folder);

// ASCII-only case folding, the comparison the program uses for names.
char foldCase(char c);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool lessIgnoringCase(std::string_view a, std::string_view b);

// Plain, case-sensitive replacement of every occurrence, left to right,
// without rescanning inserted text.
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

} // namespace kestrava
