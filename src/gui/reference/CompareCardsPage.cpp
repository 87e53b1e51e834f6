/*
 * Sets up the compare-cards tool as a CardToolPage over the state's deck list, given the names of
 * its widgets, its button caption and a page builder. The builder writes the comparison page for
 * the chosen card, title, decks and checks into the folder's compare page file, in the page's
 * declared charset, and returns that file's path to the base page.
 */
#include "gui/reference/CompareCardsPage.h"

#include "core/reading/PageCharset.h"
#include "core/reference/CardTools.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"

namespace kestrava {

CompareCardsPage::CompareCardsPage(AppState& state, QWidget* parent)
    : CardToolPage(
          state, parent,
          {QStringLiteral("ListBox9"), QStringLiteral("CheckListBox2"),
           QStringLiteral("CheckBoxCheckAll"), QStringLiteral("ButtonCompareCards"),
           tr("Compare the Cards"), QStringLiteral("CppWebBrowser4")},
          [](const AppState& s) { return s.lists().decks(); },
          [](const AppState& s, int card, const std::string& title,
             const std::vector<std::string>& decks, const std::vector<bool>& checks) {
              const auto file = comparePageFile(s.folder());
              writeLines(file, inDeclaredCharset(comparePage(s.folder(), card, title, decks, checks,
                                                             s.preferences().get())));
              return file;
          })
{
}

} // namespace kestrava
