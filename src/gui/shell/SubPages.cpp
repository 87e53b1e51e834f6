/*
 * Builds a tab group of empty named tabs whose open tab is bound to a preference field;
 * installSubPage later fills each tab through subPageAt and fillSubPage.
 */
#include "gui/shell/SubPages.h"

#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrava {

QTabWidget* addSubPages(QWidget* page, AppState& state, const QString& name,
                        std::initializer_list<SubPage> subPages, int Preferences::*member)
{
    auto* pages = named(new QTabWidget(page), name);
    for (const SubPage& sub : subPages)
        pages->addTab(named(new QWidget(pages), QString::fromLatin1(sub.name)), sub.caption);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(pages);
    // The binder is parented to the page. It is bound only after every tab exists, then refreshed
    // once so the group starts on the tab the preference holds.
    auto* binder = new Binder(state.preferences(), page);
    binder->bind(pages, member);
    binder->refresh();
    return pages;
}

QWidget* subPageAt(QTabWidget* pages, int index)
{
    return pages->widget(index);
}

void fillSubPage(QWidget* page, QWidget* content)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

} // namespace kestrava
