#include "gui/app/Mnemonics.h"

#include <QAbstractButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>

namespace kestrava {

namespace {

struct Mnemonic
{
    const char* control;
    Qt::Key key;
};

constexpr const char* kKeyProperty = "kestravaMnemonic";

// The pages, by the letters of their English captions; the second language
// keeps the same keys, so a key learnt in one build works in the other.
constexpr Mnemonic kPageKeys[] = {
    {"TabSheet2", Qt::Key_N},     // New Reading
    {"TabSheet3", Qt::Key_C},     // Card Table
    {"TabSheet4", Qt::Key_R},     // My Readings
    {"TabSheet9", Qt::Key_D},     // My Decks
    {"TabSheet10", Qt::Key_E},    // Editors
    {"TabSheetTools", Qt::Key_T}, // Tools
    {"TabSheet1", Qt::Key_P},     // Preferences
    {"TabSheet5", Qt::Key_A},     // About | Updates
};

// The main buttons. Letters repeat only between buttons that never show at
// the same time.
constexpr Mnemonic kButtonKeys[] = {
    // New Reading
    {"Button2", Qt::Key_S},        // Shuffle and Deal Virtual Tarot Deck
    {"ButtonShowDeck", Qt::Key_H}, // Choose every card by the mouse
    {"Button16", Qt::Key_X},       // Add an Existing Reading to the Diary
    {"ButtonDAS", Qt::Key_M},      // Download More Spreads
    // Card Table
    {"Button4", Qt::Key_S},          // Save SRML
    {"ButtonSaveRTF", Qt::Key_F},    // Save RTF
    {"Button6", Qt::Key_H},          // Save HTML
    {"ButtonSavePdf", Qt::Key_V},    // Save PDF
    {"ButtonPrint", Qt::Key_I},      // Print…
    {"ButtonScreenshot", Qt::Key_O}, // Screenshot
    {"ButtonReturnNS", Qt::Key_W},   // New Reading
    {"ButtonFSV", Qt::Key_U},        // Full Screen
    // Restore Window shows in full screen only, where the page tabs do not.
    {"ButtonNSV", Qt::Key_R},
    // My Readings
    {"Button8", Qt::Key_L},       // Load
    {"Button19", Qt::Key_I},      // Edit
    {"Button9", Qt::Key_M},       // Remove
    {"ButtonBackUp", Qt::Key_B},  // Back Up…
    {"ButtonRestore", Qt::Key_S}, // Restore…
    // My Decks
    {"ButtonImportDeck", Qt::Key_I}, // Import Deck…
    {"ButtonDMTD", Qt::Key_M},       // Download More Tarot Decks
};

QString withKey(const QString& text, const QString& key)
{
    return text.isEmpty() ? key : text + QStringLiteral(" (") + key + QLatin1Char(')');
}

// The key is told where a pointer and a screen reader find it.
void state(QWidget* control, const QKeySequence& key)
{
    const QString keyText = key.toString(QKeySequence::NativeText);
    control->setProperty(kKeyProperty, key);
    control->setToolTip(withKey(control->toolTip(), keyText));
    control->setAccessibleDescription(withKey(control->accessibleDescription(), keyText));
}

} // namespace

void installMnemonics(QWidget* window, QTabWidget* pages)
{
    for (const Mnemonic& entry : kPageKeys) {
        QWidget* page = pages->findChild<QWidget*>(QString::fromLatin1(entry.control));
        if (!page)
            continue;
        const QKeySequence key(Qt::ALT | entry.key);
        page->setProperty(kKeyProperty, key);
        const int index = pages->indexOf(page);
        pages->setTabToolTip(index, key.toString(QKeySequence::NativeText));
        // Held by the tabs: hidden with them (full screen, the manual choice).
        auto* shortcut = new QShortcut(key, pages);
        QObject::connect(shortcut, &QShortcut::activated, pages, [pages, page] {
            const int at = pages->indexOf(page);
            if (at < 0 || !pages->isTabVisible(at) || !pages->isTabEnabled(at))
                return;
            pages->setCurrentIndex(at);
            pages->tabBar()->setFocus(Qt::ShortcutFocusReason);
        });
    }
    installButtonMnemonics(window);
}

void installButtonMnemonics(QWidget* root)
{
    for (const Mnemonic& entry : kButtonKeys) {
        const auto buttons =
            root->findChildren<QAbstractButton*>(QString::fromLatin1(entry.control));
        for (QAbstractButton* button : buttons) {
            const QKeySequence key(Qt::ALT | entry.key);
            state(button, key);
            // Held by the button: it acts only while the button shows.
            auto* shortcut = new QShortcut(key, button);
            QObject::connect(shortcut, &QShortcut::activated, button, [button] {
                if (!button->isEnabled())
                    return;
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
            });
        }
    }
}

QKeySequence mnemonicOf(const QWidget* control)
{
    return control->property(kKeyProperty).value<QKeySequence>();
}

} // namespace kestrava
