#pragma once

#include "core/diary/StoreIndex.h"

#include <QObject>
#include <cstdint>
#include <future>
#include <optional>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace kestrava {

// The index of one store, shared by the pages that show its entries or count
// them. Whoever changes the store, or suspects a change on disk, refreshes it;
// every page hears `changed` when something differs. While the program runs
// the store's folder is watched: what another program adds, removes, renames
// or rewrites there is looked at on a worker thread shortly after, and the
// pages hear `changed` without asking.
class StoreIndexModel : public QObject
{
    Q_OBJECT

public:
    StoreIndexModel(const ProgramFolder& folder, Store store, QObject* parent);
    ~StoreIndexModel() override;

    Store store() const { return m_index.store(); }
    // The index, read whole the first time it is asked for; a read begun
    // beforehand is waited for.
    const StoreIndex& index();
    // Whether the index holds the store: false while it is still being read.
    bool isRead() const { return m_index.isRead(); }
    // Whether the first read is going on.
    bool isReading() const { return m_reading.valid(); }

    // Begins reading the whole store on a worker thread, so that a page
    // showing a large store shows at once and fills when the read ends. The
    // index takes what was read, and `changed` is heard, on this thread, when
    // the read ends or the index is first asked for.
    void readInBackground();

    // Looks at the folder again: new entries and files whose stamp changed
    // are read, vanished ones dropped. Emits `changed` when anything did.
    // A look going on in the background is waited for first.
    void refresh();
    // A refresh only when the index has been read: a store nobody looked at
    // waits for its first look.
    void refreshIfRead();
    // After the program itself wrote the store (a save, a removal, a
    // restore): an index already read looks at the folder again, and
    // `changed` is heard in any case, so whoever shows the store takes
    // another look at it.
    void written();
    // The same look on a worker thread, for when the answer can wait: the
    // window goes on meanwhile, and the index takes what was found, and
    // `changed` is heard, on this thread when the look ends. A store not
    // read yet is left for its first look.
    void refreshInBackground();
    // Whether a look in the background is going on or about to begin.
    bool isRefreshingInBackground() const;

    // How long the events of one burst of changes in the folder are gathered
    // before the folder is looked at.
    static constexpr int kGatherMilliseconds = 300;

signals:
    void changed();

private:
    // Takes a read begun by readInBackground, waiting for it when it is still going.
    void settle();
    // Takes what a look in the background found, waiting for it when it is
    // still going.
    void takeBackground();
    // The same, from the worker's queued call for that look; put off while
    // a question is on screen.
    void takeWhenFree(std::uint64_t look);
    // Watches the store's folder, and the folder that holds it so that the
    // store's folder coming or going is heard too.
    void watch();
    void folderChanged();
    // Gathers this event with the rest of its burst.
    void heard();
    void readInPlaceEvents();

    StoreIndex m_index;
    std::future<StoreIndex> m_reading;
    // The index as a worker found it; empty when nothing changed or the look
    // failed (a look that needs the answer reports the failure).
    std::future<std::optional<StoreIndex>> m_refreshing;
    // Changes heard while a look was going on: another look follows it.
    bool m_lookAgain = false;
    // Which look in the background is the latest.
    std::uint64_t m_look = 0;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_gather = nullptr;
    // The folder watch reports files that come, go or are renamed, but not a
    // file rewritten where it is: the kernel's own watch of the store's
    // folder reports those.
    int m_inPlace = -1;
    int m_inPlaceWatch = -1;
    QSocketNotifier* m_inPlaceNotifier = nullptr;
};

} // namespace kestrava
