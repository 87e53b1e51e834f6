#pragma once

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace kestrava {

class AppState;
class RestoreDialog;

// "Back Up…" and "Restore…" of My Readings, with "Include decks", and the
// daily backup once the main window has painted.
class JournalBackupPanel : public QWidget
{
    Q_OBJECT

public:
    JournalBackupPanel(AppState& state, QWidget* parent);

private:
    void backUp();
    void restore();
    // Takes the last restore back, from the success message or after a
    // restore that stopped part way.
    void undoRestore();

    AppState& m_state;
    QPushButton* m_backUp;
    QPushButton* m_restore;
    QCheckBox* m_withDecks;
    // Made when first needed.
    RestoreDialog* m_dialog = nullptr;
};

} // namespace kestrava
