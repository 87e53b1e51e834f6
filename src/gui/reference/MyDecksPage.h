#pragma once

#include <QWidget>
#include <optional>
#include <string>

class QLabel;
class QListWidget;

namespace kestrava {
class HtmlView;
class ImportDeckDialog;
} // namespace kestrava

namespace kestrava {

class AppState;

// The "My Decks" page: the deck list that chooses the deck dealt from, the
// selected deck's page, and the import of a deck from a folder of pictures.
class MyDecksPage : public QWidget
{
    Q_OBJECT

public:
    MyDecksPage(AppState& state, QWidget* parent);

private:
    // Fills the deck list from the state's list of decks.
    void fillDecks();
    // Writes the selected deck's page and shows it.
    void showDeck();
    void refresh();
    // Opens "Import Deck", made the first time it is asked for.
    void openImport();

    AppState& m_state;
    QListWidget* m_decks;
    QLabel* m_noDeck;
    HtmlView* m_view;
    ImportDeckDialog* m_import = nullptr;
    std::optional<std::string> m_shownDeck;
};

} // namespace kestrava
