#pragma once

#include "core/diary/StoreIndex.h"

#include <QObject>
#include <future>

namespace kestrava {

// The index of one store, shared by the pages that show its entries or count
// them. Whoever changes the store, or suspects a change on disk, refreshes it;
// every page hears `changed` when something differs.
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
    // Whether a read is going on, or expected to begin shortly.
    bool isReading() const { return m_due || m_reading.valid(); }

    // Begins reading the whole store on a worker thread, so that a large
    // store is read while the window starts rather than before it shows.
    // The index takes what was read, and `changed` is heard, on this thread,
    // when the read ends or the index is first asked for.
    void prefetch();
    // Says a prefetch will come: until it does, the index counts as being
    // read, and the first look that needs it reads it at once.
    void expectPrefetch();

    // Looks at the folder again: new entries and files whose time or size
    // changed are read, vanished ones dropped. Emits `changed` when anything did.
    void refresh();
    // A refresh only when the index has been read: a store nobody looked at
    // waits for its first look.
    void refreshIfRead();

signals:
    void changed();

private:
    // Takes a read begun by prefetch, waiting for it when it is still going.
    void settle();

    StoreIndex m_index;
    std::future<StoreIndex> m_reading;
    bool m_due = false;
};

} // namespace kestrava
