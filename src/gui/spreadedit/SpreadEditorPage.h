#pragma once

#include "core/spreadedit/SpreadDesign.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTableWidget;
class QUndoStack;

namespace kestrava {

class AppState;
class SpreadDesignArea;

// The "Card Spreads Editor" sub-page of "Editors".
class SpreadEditorPage : public QWidget
{
    Q_OBJECT

public:
    SpreadEditorPage(AppState& state, QWidget* parent);

    const SpreadDesign& design() const { return m_design; }
    // Undo and redo changes of the current design.
    QUndoStack* undoStack() const { return m_undo; }

    // Shows a design in every control; undo commands call it.
    void applyDesign(const SpreadDesign& design);
    // Changes join one undo step only within one gesture (a run of typing or
    // of arrow keys); a change of focus, an undo or a redo ends it.
    int gesture() const { return m_gesture; }
    void endGesture() { ++m_gesture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void commit(SpreadDesign after, int mergeId);
    void showTrackBarTip();
    void refillList(const QString& select = QString());
    void refreshListButtons();
    void showCount(int count);
    void BAddCardsClick();
    void trackBarChange(int position);
    void BNewCSpreadClick();
    void BSaveCSpreadClick();
    void BLoadCSpreadClick();
    void BDeleteCSpreadClick();
    void markerDropped(int index, DesignPosition position);
    void markerNudged(int index, DesignPosition position);

    AppState& m_state;
    SpreadDesign m_design;
    bool m_applying = false;
    int m_gesture = 0;
    QUndoStack* m_undo;
    SpreadDesignArea* m_area;
    QTableWidget* m_grid;
    QLineEdit* m_title;
    QPlainTextEdit* m_description;
    QPlainTextEdit* m_comments;
    QLineEdit* m_addCards;
    QLineEdit* m_totalCards;
    QSlider* m_trackBar;
    QPushButton* m_save;
    QListWidget* m_list;
    QPushButton* m_load;
    QPushButton* m_delete;
};

} // namespace kestrava
