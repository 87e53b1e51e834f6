/*
 * Assembles the preferences window from four tabs, each a page built on the same application
 * state. The tab shown is bound to Preferences::preferencesPage, so the choice of tab is kept with
 * the preferences.
 */
#include "gui/preferences/PreferencesPage.h"

#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/preferences/AppearancePage.h"
#include "gui/preferences/CardsOptionsPage.h"
#include "gui/preferences/SaveOptionsPage.h"
#include "gui/preferences/WindowsSettingsPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrava {

PreferencesPage::PreferencesPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_cardsOptions(new CardsOptionsPage(state, this))
{
    auto* pages = named(new QTabWidget(this), QStringLiteral("PageControl3"));
    pages->addTab(named(m_cardsOptions, QStringLiteral("TabSheetCardsOptions")),
                  tr("Cards Options"));
    pages->addTab(named(new AppearancePage(state, this), QStringLiteral("TabSheetAppearance")),
                  tr("Appearance"));
    pages->addTab(named(new SaveOptionsPage(state, this), QStringLiteral("TabSheetSaveOptions")),
                  tr("Save Options"));
    pages->addTab(
        named(new WindowsSettingsPage(state, this), QStringLiteral("TabSheetWindowsSettings")),
        tr("Windows Settings"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pages);

    // Bound only after all four tabs exist, so the stored page refers to a tab that is there when
    // refresh applies it.
    auto* binder = new Binder(state.preferences(), this);
    binder->bind(pages, &Preferences::preferencesPage);
    binder->refresh();
}

} // namespace kestrava
