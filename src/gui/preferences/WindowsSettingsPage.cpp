/*
 * Builds the Windows Settings tab as a two-by-two grid of groups: window modes, code page, manual
 * card choice and spreads editor display. Every check box and the code page list are bound through
 * one Binder to members of Preferences. Reset restores some of them from a default-constructed
 * Preferences through preferences().update.
 */
#include "gui/preferences/WindowsSettingsPage.h"

#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/common/WrapCheckBox.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// Creates a named wrapping check box in parent and binds it to one boolean preference; the caller
// adds it to a layout.
QCheckBox* boundCheck(Binder* binder, const char* name, const QString& caption,
                      bool Preferences::*member, QWidget* parent)
{
    // Long captions wrap in the half page they are given.
    auto* box = named(new WrapCheckBox(caption, parent), QString::fromLatin1(name));
    binder->bind(box, member);
    return box;
}

} // namespace

WindowsSettingsPage::WindowsSettingsPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    auto* binder = new Binder(state.preferences(), this);

    auto* windows = makeGroup(QStringLiteral("GroupBox15"), tr("Window settings"), this);
    auto* windowsLayout = new QVBoxLayout(windows);
    windowsLayout->addWidget(boundCheck(binder, "CheckBox6",
                                        tr("Always Full Screen Mode for Card Table"),
                                        &Preferences::fullScreenCardTable, windows));
    windowsLayout->addWidget(boundCheck(
        binder, "CheckBox15", tr("Always Full Screen Mode when choosing the cards by the mouse"),
        &Preferences::fullScreenManualChoice, windows));
    // Only the settings file turns this on.
    auto* position = boundCheck(binder, "CheckBox7", tr("Remember position of the window"),
                                &Preferences::rememberWindowPosition, windows);
    // It is still bound like the others, only never shown.
    position->hide();
    windowsLayout->addWidget(position);
    auto* reset = makeButton(QStringLiteral("Button1"), tr("Reset to Default"), windows);
    // Aligned left so the button keeps its natural width instead of spanning the group.
    windowsLayout->addWidget(reset, 0, Qt::AlignLeft);
    // Room to spare goes below the captions, not between them.
    windowsLayout->addStretch();

    auto* codePage = makeGroup(QStringLiteral("GroupBox17"), tr("Codepage Settings"), this);
    auto* codePages = named(new QComboBox(codePage), QStringLiteral("CBCodePage"));
    // The combo has no label of its own, so it takes the group's caption as its accessible name.
    codePages->setAccessibleName(codePage->title());
    // The entries follow the order of kCodePages.
    for (const auto name : Preferences::kCodePages)
        codePages->addItem(toQt(name));
    binder->bind(codePages, &Preferences::codePage);
    auto* note = makeLabel(QStringLiteral("LabelCodePageNote"),
                           tr("Use UTF-8 as Default CodePage for English/US Language. "
                              "Use iso-8859-1 or iso-8859-2  if UTF-8 does not work "
                              "correctly."),
                           codePage);
    note->setWordWrap(true);
    auto* codePageLayout = new QVBoxLayout(codePage);
    codePageLayout->addWidget(codePages);
    codePageLayout->addWidget(note);

    auto* choice =
        makeGroup(QStringLiteral("GroupBoxChoice"), tr("Choosing the cards by the mouse"), this);
    auto* faceDown = boundCheck(
        binder, "CheckBoxCFD",
        tr("Put the cards \"face down\" when choosing the cards by the mouse (if this option is an "
           "unchecked then every card lays \"face up\")"),
        &Preferences::faceDown, choice);
    auto* choiceLayout = new QVBoxLayout(choice);
    choiceLayout->addWidget(faceDown);
    choiceLayout->addWidget(boundCheck(
        binder, "CheckBox17",
        tr("Display the deck at the bottom of the screen when choosing the cards by the mouse"),
        &Preferences::deckAtBottom, choice));
    choiceLayout->addWidget(boundCheck(binder, "CheckBox16",
                                       tr("Always use custom Back Image for the cards"),
                                       &Preferences::customBackAlways, choice));
    choiceLayout->addStretch();

    auto* grid = makeGroup(QStringLiteral("GroupBoxSpreadGrid"), tr("Card Spreads Editor"), this);
    auto* gridLayout = new QVBoxLayout(grid);
    gridLayout->addWidget(boundCheck(binder, "CheckBoxCSEcr", tr("Show Numbers of the Rows"),
                                     &Preferences::spreadEditorRowNumbers, grid));
    gridLayout->addWidget(boundCheck(binder, "CheckBoxCSEcc", tr("Show Numbers of the Columns"),
                                     &Preferences::spreadEditorColumnNumbers, grid));
    gridLayout->addWidget(boundCheck(binder, "CheckBoxCSEg1", tr("Show Grid (solid)"),
                                     &Preferences::spreadEditorSolidGrid, grid));
    gridLayout->addWidget(boundCheck(binder, "CheckBoxCSEg2",
                                     tr("Show an additional Grid (dashed)"),
                                     &Preferences::spreadEditorDashedGrid, grid));

    // The left column holds windows over code page, and the right column manual choice over
    // spreads editor. The two columns share the width equally, and the stretch on row 2 pushes the
    // groups to the top.
    auto* layout = new QGridLayout(this);
    layout->addWidget(windows, 0, 0);
    layout->addWidget(codePage, 1, 0);
    layout->addWidget(choice, 0, 1);
    layout->addWidget(grid, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);
    // Run once all widgets are bound, so each shows its stored value.
    binder->refresh();

    connect(reset, &QPushButton::clicked, this, &WindowsSettingsPage::resetToDefault);
}

void WindowsSettingsPage::resetToDefault()
{
    // Only the two full-screen options and the code page are reset; the manual choice, spreads
    // editor and hidden position options keep their values. Each value is copied from a freshly
    // constructed Preferences, so the defaults are whatever its member initialisers give.
    m_state.preferences().update([](Preferences& p) {
        const Preferences defaults;
        p.fullScreenCardTable = defaults.fullScreenCardTable;
        p.fullScreenManualChoice = defaults.fullScreenManualChoice;
        p.codePage = defaults.codePage;
    });
}

} // namespace kestrava
