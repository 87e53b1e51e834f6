#pragma once

#include "core/backup/JournalRestore.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;

namespace kestrava {

// "Restore": what a restore of the chosen archive would do, per folder the
// files that are new, identical and different, and the way to restore.
class RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreDialog(QWidget* parent);

    // Shows the plan; "Add what is missing" is chosen afresh each time.
    void showPlan(const RestorePlan& plan);
    RestoreMode mode() const;

private:
    void showOutcome();

    QLabel* m_archive;
    QTableWidget* m_counts;
    QRadioButton* m_add;
    QRadioButton* m_replace;
    QLabel* m_note;
    // Every file the chosen way would write, by name.
    QPlainTextEdit* m_outcome;
    RestorePlan m_plan;
};

} // namespace kestrava
