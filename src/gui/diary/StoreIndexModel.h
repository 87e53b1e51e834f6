#pragma once

#include "core/diary/StoreIndex.h"

#include <QObject>

namespace kestrava {

// The index of one store, shared by the pages that show its entries or count
// them. Whoever changes the store, or suspects a change on disk, refreshes it;
// every page hears `changed` when something differs.
class StoreIndexModel : public QObject
{
    Q_OBJECT

public:
    StoreIndexModel(const ProgramFolder& folder, Store store, QObject* parent);

    Store store() const { return m_index.store(); }
    // The index, read whole the first time it is asked for.
    const StoreIndex& index();
    bool isRead() const { return m_index.isRead(); }

    // Looks at the folder again: new entries and files whose time or size
    // changed are read, vanished ones dropped. Emits `changed` when anything did.
    void refresh();
    // A refresh only when the index has been read: a store nobody looked at
    // waits for its first look.
    void refreshIfRead();

signals:
    void changed();

private:
    StoreIndex m_index;
};

} // namespace kestrava
