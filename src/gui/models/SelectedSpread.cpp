/*
 * Holds the spread selection as an index stored in the preferences and checked against the current
 * spread list, together with the layout lists and the majors-only flag. Each mutation emits
 * changed, after any changed signal the preferences update sends.
 */
#include "gui/models/SelectedSpread.h"

#include "core/reading/Deal.h"
#include "gui/models/FolderLists.h"
#include "gui/models/PreferencesModel.h"

namespace kestrava {

SelectedSpread::SelectedSpread(PreferencesModel& preferences, const FolderLists& lists,
                               QObject* parent)
    : QObject(parent), m_preferences(preferences), m_lists(lists)
{
    // After a rebuild the stored index could point at a different spread, so the selection is
    // dropped.
    connect(&lists, &FolderLists::spreadsRebuilt, this, &SelectedSpread::clear);
}

int SelectedSpread::index() const
{
    const int index = m_preferences.get().selectedSpread;
    // A stored index out of range reads as none: for example 5 with three spreads gives -1.
    return index >= 0 && index < static_cast<int>(m_lists.spreads().size()) ? index : -1;
}

std::optional<std::string> SelectedSpread::name() const
{
    const int i = index();
    if (i < 0)
        return std::nullopt;
    return m_lists.spreads()[static_cast<std::size_t>(i)];
}

void SelectedSpread::select(int index)
{
    m_preferences.update([index](Preferences& p) { p.selectedSpread = index; });
    // Emitted even when the index was already selected, unlike the preferences' own signal.
    emit changed();
}

void SelectedSpread::clear()
{
    m_preferences.update([](Preferences& p) { p.selectedSpread = -1; });
    m_lefts.clear();
    m_tops.clear();
    emit changed();
}

void SelectedSpread::setLayout(Lines lefts, Lines tops)
{
    m_lefts = std::move(lefts);
    m_tops = std::move(tops);
    emit changed();
}

void SelectedSpread::adaptCardSet(int cards)
{
    m_preferences.update(
        [&](Preferences& p) { m_majorsAllowed = kestrava::adaptCardSet(p, cards); });
    emit changed();
}

} // namespace kestrava
