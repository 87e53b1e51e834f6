#pragma once

#include "core/diary/ConflictResolution.h"
#include "core/diary/StoreIndex.h"

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace kestrava {

class Prompter;

// "Compare Versions": a reading and a sync tool's conflict copy of it side by
// side, fact by fact, each fact that differs marked in a column of its own;
// "Keep This One", "Keep the Other" and "Keep Both" resolve the conflict of
// the copy chosen, the version let go going to the trash.
class CompareVersionsDialog : public QDialog
{
    Q_OBJECT

public:
    CompareVersionsDialog(const ReadingStore& store, Prompter& prompter, LetGo letGo,
                          std::vector<std::string> titles, QWidget* parent);

    // Shows the reading and its copies (at least one), the first copy chosen.
    void showVersions(const IndexedReading& reading, const std::vector<IndexedReading>& copies);
    // What the last button did, when a conflict was resolved.
    const std::optional<ConflictResolution>& resolution() const { return m_resolution; }

private:
    void compare();
    void keep(KeepVersion version);

    ReadingStore m_store;
    Prompter& m_prompter;
    LetGo m_letGo;
    std::vector<std::string> m_titles;
    std::optional<IndexedReading> m_reading;
    std::vector<IndexedReading> m_copies;
    std::optional<ConflictResolution> m_resolution;

    QLabel* m_copyLabel;
    QComboBox* m_copy;
    QTableWidget* m_table;
    QLabel* m_summary;
    QPushButton* m_keepThis;
    QPushButton* m_keepOther;
    QPushButton* m_keepBoth;
    QPushButton* m_close;
};

} // namespace kestrava
