#include "gui/diary/StoreIndexModel.h"

#include <QMetaObject>

namespace kestrava {

StoreIndexModel::StoreIndexModel(const ProgramFolder& folder, Store store, QObject* parent)
    : QObject(parent), m_index(folder, store)
{
}

StoreIndexModel::~StoreIndexModel()
{
    // A read still going is waited for; what it read is dropped.
    if (m_reading.valid())
        m_reading.wait();
}

void StoreIndexModel::expectPrefetch()
{
    if (!m_index.isRead() && !m_reading.valid())
        m_due = true;
}

void StoreIndexModel::prefetch()
{
    m_due = false;
    if (m_index.isRead() || m_reading.valid())
        return;
    // The worker reads into an index of its own; this one is untouched until
    // settle takes the result.
    m_reading = std::async(std::launch::async, [this, unread = m_index] {
        StoreIndex fresh = unread;
        fresh.refresh();
        // Queued to this object's thread; dropped if the object is gone.
        QMetaObject::invokeMethod(
            this, [this] { settle(); }, Qt::QueuedConnection);
        return fresh;
    });
}

void StoreIndexModel::settle()
{
    // A read expected but not begun is not waited for: it is done now.
    m_due = false;
    if (!m_reading.valid())
        return;
    // A read that failed fails here, as it would have where it was asked for.
    m_index = m_reading.get();
    emit changed();
}

const StoreIndex& StoreIndexModel::index()
{
    settle();
    if (!m_index.isRead())
        refresh();
    return m_index;
}

void StoreIndexModel::refresh()
{
    settle();
    if (m_index.refresh())
        emit changed();
}

void StoreIndexModel::refreshIfRead()
{
    if (m_index.isRead() || isReading())
        refresh();
}

} // namespace kestrava
