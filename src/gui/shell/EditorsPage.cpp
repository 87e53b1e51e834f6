/*
 * Builds the Editors page as a tab set of four sub-pages, tied to the editorsPage member of the
 * preferences, and installs each editor at its tab index. Only the readings editor is kept, for
 * readingsEditor(), and showReadingsEditor switches to it by the same index.
 */
#include "gui/shell/EditorsPage.h"

#include "gui/diary/ReadingsEditorPage.h"
#include "gui/reference/CardDescriptionsEditorPage.h"
#include "gui/reference/CardTitlesEditorPage.h"
#include "gui/shell/SubPages.h"
#include "gui/spreadedit/SpreadEditorPage.h"

#include <QTabWidget>

namespace kestrava {

namespace {
// The readings editor's tab index. It must stay equal to the position of its entry in the tab list
// passed to addSubPages.
constexpr int kReadingsEditorPage = 3;
} // namespace

EditorsPage::EditorsPage(AppState& state, QWidget* parent) : QWidget(parent)
{
    m_pages = addSubPages(this, state, QStringLiteral("PageControl2"),
                          {{"TabSheet7", tr("Card Titles Editor")},
                           {"TabSheet8", tr("Card Descriptions Editor")},
                           {"TabSheet11", tr("Card Spreads Editor")},
                           {"TabSheetReadingsEditor", tr("Readings Editor")}},
                          &Preferences::editorsPage);
    installSubPage<CardTitlesEditorPage>(m_pages, 0, state);
    installSubPage<CardDescriptionsEditorPage>(m_pages, 1, state);
    installSubPage<SpreadEditorPage>(m_pages, 2, state);
    m_readingsEditor = installSubPage<ReadingsEditorPage>(m_pages, kReadingsEditorPage, state);
}

void EditorsPage::showReadingsEditor()
{
    m_pages->setCurrentIndex(kReadingsEditorPage);
}

} // namespace kestrava
