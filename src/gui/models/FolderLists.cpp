/*
 * Reads the spread, deck and description-source lists from the program folder; refresh and
 * rebuildSpreads share read and differ only in whether the spread list counts as rebuilt
 * regardless of its names.
 */
#include "gui/models/FolderLists.h"

#include "core/TextFile.h"
#include "core/cards/Card.h"
#include "core/srml/DescriptionSources.h"
#include "core/srml/SpreadDocument.h"

namespace kestrava {

FolderLists::FolderLists(ProgramFolder folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder))
{
}

void FolderLists::refresh()
{
    read(false);
}

void FolderLists::rebuildSpreads()
{
    read(true);
}

void FolderLists::read(bool spreadsRebuilt)
{
    std::vector<std::string> spreads = listSpreads(m_folder);
    // The first read always counts as rebuilt; afterwards the same names in a different order also
    // count as changed.
    spreadsRebuilt = spreadsRebuilt || !m_read || spreads != m_spreads;
    m_read = true;
    m_spreads = std::move(spreads);
    m_decks = listDecks(m_folder);
    m_sources = listDescriptionSources(m_folder);
    if (spreadsRebuilt)
        emit this->spreadsRebuilt();
    emit changed();
}

} // namespace kestrava
