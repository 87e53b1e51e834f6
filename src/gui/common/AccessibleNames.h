#pragma once

class QWidget;

namespace kestrava {

// Lets every drop-down field speak its caption (its accessible name, or the
// caption of the label it is the buddy of) with its text as its name ("Period:
// This month"), and the text as its value, with its
// list of entries under it as Qt has it; on some platforms Qt speaks the text
// as the name, so 42 title fields said nothing of what they are. Also installs
// the focus event filter below. Safe to call more than once.
void installAccessibleNames();

// Lets through only the focus events of the widget that has the focus (or of
// the open popup): Qt's views also send them for their current entry when
// they are hidden or another widget has the focus. Wraps the update handler
// installed at the time, which receives every event let through.
void installFocusEventFilter();

// Names the page stack of every group of tabs under `root` after the page it
// shows, so a screen reader entering a page hears which one ("The Report
// layered pane"), not a bare role.
void nameTabPageStacks(QWidget* root);

} // namespace kestrava
