/*
 * Registers two commands on a store's conflict copies. "conflicts" refreshes a StoreIndex and
 * prints one tab-separated line per copy. "resolve" parses --keep and the store, then passes the
 * named copy to resolveConflict. The callback it gives moves a version that is let go through
 * letVersionGo. Afterwards it reports where that version went and under what name a kept one
 * stays.
 */
#include "Command.h"
#include "core/Error.h"
#include "core/diary/ConflictResolution.h"
#include "core/diary/HomeTrash.h"
#include "core/diary/StoreIndex.h"

#include <ostream>

namespace kestrava::cli {

namespace {

int conflicts(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] conflicts [--store database|diary]\n\n"
                  "Prints one line per conflict copy a sync tool left in the store:\n"
                  "the copy, the reading it is a version of and the tool, tab-separated;\n"
                  "a fourth field \"reading removed\" when the reading itself is gone and\n"
                  "only its copies are left.\n";
        return 0;
    }
    const Store store = takeStore(in.args);
    expectNoMoreArguments(in.args);
    StoreIndex index(in.home, store);
    // The index is refreshed before its conflict copies are read.
    index.refresh();
    // conflictCopies gives positions into entries(), not the entries themselves.
    for (const std::size_t at : index.conflictCopies()) {
        const IndexedReading& copy = index.entries()[at];
        const std::optional<std::size_t> reading = index.find(copy.versionOf);
        // When the entry is not a conflict copy or its reading is not found, the copy itself
        // supplies the reading's name and the removed check.
        const IndexedReading& of =
            copy.isConflictCopy() && reading ? index.entries()[*reading] : copy;
        in.out << copy.name << '\t' << of.readingName() << '\t' << syncToolName(*copy.syncTool);
        // A non-empty standsFor is what marks the reading as removed.
        if (!of.standsFor.empty())
            in.out << "\treading removed";
        in.out << '\n';
    }
    return 0;
}

int resolve(Invocation& in)
{
    if (takeFlag(in.args, "--help")) {
        in.out << "usage: kestrava-cli [--home DIR] resolve COPY --keep copy|original|both\n"
                  "       [--store database|diary]\n\n"
                  "Resolves a conflict copy (as `conflicts` names it) against its reading:\n"
                  "  copy      the copy takes the reading's place; the reading goes to the trash\n"
                  "  original  the reading stays; the copy goes to the trash\n"
                  "  both      the copy becomes a reading of its own, \"READING (2)\"\n"
                  "A version let go goes to the desktop's trash when it can take the file,\n"
                  "otherwise to the folder \""
               << kLetGoFolderName
               << "\" of the program folder;\n"
                  "never into the journal folder, which a sync tool carries to every computer.\n"
                  "Of a reading removed while copies were left, keeping a copy makes it the\n"
                  "reading again.\n";
        return 0;
    }
    std::string keepText;
    // --keep has no default; leaving it out is an error.
    if (!takeOption(in.args, "--keep", keepText))
        throw Error("resolve needs --keep copy, --keep original or --keep both");
    // Starts as Both, which "both" leaves unchanged; "copy" and "original" overwrite it, and any
    // other text throws.
    KeepVersion keep = KeepVersion::Both;
    if (keepText == "copy")
        keep = KeepVersion::Copy;
    else if (keepText == "original")
        keep = KeepVersion::Original;
    else if (keepText != "both")
        throw Error("--keep takes copy, original or both, not \"" + keepText + "\"");
    // The store option is popped before the single argument, so --store and its value are not
    // taken for the copy's name.
    const Store store = takeStore(in.args);
    const std::string copy = takeOnlyArgument(in.args, "resolve", "the conflict copy");
    const ReadingStore readings(in.home, store);
    const HomeTrash trash(HomeTrash::defaultFolder());
    const SystemClock clock;
    // resolveConflict calls the lambda for the file it lets go. The lambda sends it to the desktop
    // trash or to the program folder's let-go folder, stamped with the clock's time at that call.
    const ConflictResolution done =
        resolveConflict(readings, copy, keep, [&](const std::filesystem::path& file) {
            return letVersionGo(file, in.home, trash, clock.now());
        });
    // Three reports. Nothing is printed for a version let go when letGo is empty; otherwise it
    // went to the trash, or to the place file when there was no trash. A kept name is printed on
    // its own line.
    if (!done.letGo.empty() && done.place.inTrash)
        in.out << "moved to the trash: " << done.letGo << '\n';
    else if (!done.letGo.empty())
        in.out << "kept outside the journal (there is no trash for it): "
               << done.place.file.string() << '\n';
    if (!done.keptName.empty())
        in.out << "kept as: " << done.keptName << '\n';
    return 0;
}

const CommandRegistration conflictsCommand{
    {"conflicts", "list the conflict copies a sync tool left in a store", conflicts}};
const CommandRegistration resolveCommand{
    {"resolve", "keep one version of a reading a sync tool copied, or both", resolve}};

} // namespace

} // namespace kestrava::cli
