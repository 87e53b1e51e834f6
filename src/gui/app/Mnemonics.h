#pragma once

#include <QKeySequence>

class QTabWidget;
class QWidget;

namespace kestrava {

// Alt+letter keys for the page tabs and the main buttons. No caption carries
// an '&': the keys are shortcuts of their own, stated in each control's tool
// tip and accessible description. A key acts only while its control shows,
// so buttons of different pages may share a letter; the page tabs' letters
// are used by no button.
void installMnemonics(QWidget* window, QTabWidget* pages);
// The buttons' keys alone, for the buttons of a page built after the window.
void installButtonMnemonics(QWidget* root);

// The key a control was given, or an empty sequence.
QKeySequence mnemonicOf(const QWidget* control);

} // namespace kestrava
