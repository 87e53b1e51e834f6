/*
 * Decides what a restored journal needs to read again. It compares the current contents of the
 * settings file, the source checks file and custom.srml with the contents noted when the program
 * last read them. The note lives in an AsRead object parented to AppState and found among its
 * children, so it lives and dies with the state. rememberJournalAsRead must run before the first
 * read for the comparison to mean anything. With no note, reloadRestoredJournal reads everything
 * again.
 */
#include "gui/diary/JournalReload.h"

#include "core/TextFile.h"
#include "core/app/SettingsFile.h"
#include "core/app/StoredSettings.h"
#include "gui/diary/DailyBackup.h"
#include "gui/models/AppState.h"
#include "gui/models/FileNamePreview.h"
#include "gui/models/FolderLists.h"
#include "gui/models/TitleSetModel.h"

#include <optional>
#include <string>

namespace kestrava {

namespace {

// A missing file, anything that is not a regular file and a read that throws all give nullopt, so
// an absent file and an unreadable one compare as equal.
std::optional<std::string> contentOf(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    try {
        return readFile(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The files whose content decides what a reload takes from disk.
struct Snapshot
{
    std::optional<std::string> settings;
    std::optional<std::string> sourceChecks;
    std::optional<std::string> customTitles;

    // Each member holds whole file contents, so comparing two snapshots compares the files byte
    // for byte.
    static Snapshot of(const ProgramFolder& folder)
    {
        return {contentOf(folder.xfiles() / kSettingsFileName),
                contentOf(folder.xfiles() / kSourceChecksFileName),
                contentOf(folder.titles() / "custom.srml")};
    }
};

// What the program last read, kept beside the state it belongs to.
class AsRead : public QObject
{
public:
    AsRead(AppState& state, Snapshot files) : QObject(&state), files(std::move(files)) {}
    Snapshot files;
};

// Returns the first AsRead among the state's direct children, or null when none has been made yet.
AsRead* asReadOf(AppState& state)
{
    for (QObject* child : state.children())
        if (auto* found = dynamic_cast<AsRead*>(child))
            return found;
    return nullptr;
}

} // namespace

// The existing note is overwritten in place, so repeated calls keep a single AsRead per state.
void rememberJournalAsRead(AppState& state)
{
    if (AsRead* asRead = asReadOf(state))
        asRead->files = Snapshot::of(state.folder());
    else
        new AsRead(state, Snapshot::of(state.folder()));
}

void reloadRestoredJournal(AppState& state)
{
    Snapshot now = Snapshot::of(state.folder());
    AsRead* asRead = asReadOf(state);
    // With nothing noted, everything is read again.
    const bool settingsChanged = !asRead || asRead->files.settings != now.settings ||
                                 asRead->files.sourceChecks != now.sourceChecks;
    // Changed settings always reload the titles as well, since defaultTitles comes from the
    // preferences. Past the ||, asRead is non-null.
    const bool titlesChanged = settingsChanged || asRead->files.customTitles != now.customTitles;
    if (asRead)
        asRead->files = std::move(now);
    else
        new AsRead(state, std::move(now));

    state.lists().refresh();
    // The store indexes read so far look at their folders again.
    state.storesWritten();
    if (settingsChanged) {
        // The preferences are set before the preview and the titles, because both of those read
        // from them.
        state.preferences().set(readStoredPreferences(state.folder()).preferences);
        state.fileNamePreview().regenerate(state.clock().now());
    }
    // The daily backup is reread on every reload, whether or not any file changed.
    DailyBackup::of(state).reread();
    if (titlesChanged)
        state.titles().load(state.preferences().get().defaultTitles);
}

} // namespace kestrava
