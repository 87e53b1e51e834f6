/*
 * Composes the Tools page as one tab group of three sub-pages, whose open tab is kept in the
 * toolsPage preference.
 */
#include "gui/shell/ToolsPage.h"

#include "gui/reference/CompareCardsPage.h"
#include "gui/reference/ReadCardsPage.h"
#include "gui/shell/SubPages.h"
#include "gui/stats/StatisticsPage.h"

#include <QTabWidget>

namespace kestrava {

ToolsPage::ToolsPage(AppState& state, QWidget* parent) : QWidget(parent)
{
    QTabWidget* pages = addSubPages(this, state, QStringLiteral("PageControl6"),
                                    {{"TabSheet22", tr("Compare Cards")},
                                     {"TabSheet23", tr("Read Cards")},
                                     {"TabSheetStatistics", tr("Statistics")}},
                                    &Preferences::toolsPage);
    // These indices follow the order of the list above. Reordering that list without changing them
    // here puts content into the wrong tab.
    installSubPage<CompareCardsPage>(pages, 0, state);
    installSubPage<ReadCardsPage>(pages, 1, state);
    installSubPage<StatisticsPage>(pages, 2, state);
}

} // namespace kestrava
