#include "gui/diary/StoreIndexModel.h"

namespace kestrava {

StoreIndexModel::StoreIndexModel(const ProgramFolder& folder, Store store, QObject* parent)
    : QObject(parent), m_index(folder, store)
{
}

const StoreIndex& StoreIndexModel::index()
{
    if (!m_index.isRead())
        refresh();
    return m_index;
}

void StoreIndexModel::refresh()
{
    if (m_index.refresh())
        emit changed();
}

void StoreIndexModel::refreshIfRead()
{
    if (m_index.isRead())
        refresh();
}

} // namespace kestrava
