#include "gui/diary/StoreIndexModel.h"

#include <QMetaObject>
#include <pthread.h>
#include <sched.h>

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

void StoreIndexModel::prefetch()
{
    if (m_index.isRead() || m_reading.valid())
        return;
    // The worker reads into an index of its own; this one is untouched until
    // settle takes the result.
    m_reading = std::async(std::launch::async, [this, unread = m_index] {
        // Read in the time nothing else wants: the window's start and its
        // first paint go first. Whoever needs the index waits for it, and so
        // leaves the time to it.
        sched_param idle{};
        ::pthread_setschedparam(::pthread_self(), SCHED_IDLE, &idle);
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
    if (m_index.isRead() || m_reading.valid())
        refresh();
}

} // namespace kestrava
