#include "gui/diary/ReadingsList.h"

#include <QAccessible>
#include <QKeyEvent>

namespace kestrava {

void ReadingsList::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && onActivate) {
        onActivate();
        return;
    }
    // With nothing selected the first arrow selects an end of the list,
    // even when the unselected current entry is already there.
    const int key = event->key();
    const int rows = model() ? model()->rowCount() : 0;
    if (!selectionModel()->hasSelection() && rows > 0 &&
        (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Home || key == Qt::Key_End)) {
        const int row = key == Qt::Key_Down || key == Qt::Key_Home ? 0 : rows - 1;
        const QModelIndex target = model()->index(row, 0);
        const bool unmoved = currentIndex() == target;
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        // Qt tells a screen reader of the entry only when the current one
        // changes; selecting the current entry must be told too.
        if (unmoved && hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(row);
            QAccessible::updateAccessibility(&focus);
        }
        return;
    }
    QListView::keyPressEvent(event);
}

} // namespace kestrava
