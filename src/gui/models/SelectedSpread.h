#pragma once

#include "core/TextFile.h"

#include <QObject>
#include <optional>
#include <string>

namespace kestrava {

class FolderLists;
class PreferencesModel;

// The spread selected on "New Reading": which entry of the spread list, the
// layout lists of its positions and whether the majors-only deck suits it.
// Dealing, laying cards by hand and starting a diary reading read it here; a
// rebuild of the spread list leaves nothing selected. The index is the
// preference the settings file keeps, so this model is its one writer.
class SelectedSpread : public QObject
{
    Q_OBJECT

public:
    SelectedSpread(PreferencesModel& preferences, const FolderLists& lists, QObject* parent);

    // The spread list's entry at the selected index, or nothing.
    std::optional<std::string> name() const;
    int index() const;

    // Selects the entry at index (-1: none).
    void select(int index);
    // Nothing selected and no layout: what every rebuild of the list leaves.
    void clear();

    const Lines& layoutLefts() const { return m_lefts; }
    const Lines& layoutTops() const { return m_tops; }
    void setLayout(Lines lefts, Lines tops);

    // "Use only 22 Major Arcans (Trumps)" is offered only for spreads of at most 22 cards.
    bool majorsAllowed() const { return m_majorsAllowed; }
    // Applies the card-set rule for a spread of the given card count.
    void adaptCardSet(int cards);

signals:
    void changed();

private:
    PreferencesModel& m_preferences;
    const FolderLists& m_lists;
    Lines m_lefts;
    Lines m_tops;
    bool m_majorsAllowed = true;
};

} // namespace kestrava
