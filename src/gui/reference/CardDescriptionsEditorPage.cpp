/*
 * Lets the user rewrite the normal and reversed descriptions of one card at a time, with a card
 * list on the left and, on the right, two text panes beside the card's pictures, a Save button and
 * a note. Choosing a list entry first asks the editor to leave the loaded card, handing it the
 * panes' text. Only if the editor agrees are the new card's texts and pictures loaded. A new
 * reading, a newly loaded title set or a change of the selected deck calls rebuild, which resets
 * the editor, relists the cards and, if the reset went through, empties the panes and disables
 * Save. Each editor call runs inside guarded with the state's prompter, and the bool it returns
 * decides whether the screen changes.
 */
#include "gui/reference/CardDescriptionsEditorPage.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/reference/CardTools.h"
#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/Pictures.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/TitleSetModel.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// The frame of each card picture: makePicture fixes its label to this size, and showPicture
// shrinks only pictures larger than it.
constexpr int kPictureWidth = 90;
constexpr int kPictureHeight = 150;

// Tab moves the focus instead of typing a tab, lines wrap at the pane's width and the vertical
// scroll bar always shows; caption becomes the name a screen reader speaks.
QPlainTextEdit* makePane(const QString& name, const QString& caption, QWidget* parent)
{
    auto* pane = named(new QPlainTextEdit(parent), name);
    pane->setTabChangesFocus(true);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pane->setAccessibleName(caption);
    return pane;
}

// A picture smaller than the fixed 90 by 150 frame sits centred in it.
QLabel* makePicture(const QString& name, QWidget* parent)
{
    auto* picture = named(new QLabel(parent), name);
    picture->setFixedSize(kPictureWidth, kPictureHeight);
    picture->setAlignment(Qt::AlignCenter);
    return picture;
}

} // namespace

// m_deck keeps the deck that was selected at construction, so the preferences handler can tell a
// change of deck from any other change.
CardDescriptionsEditorPage::CardDescriptionsEditorPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_editor(state.folder()),
      m_cards(named(new QListWidget(this), QStringLiteral("ListBox4"))),
      m_deck(state.preferences().get().selectedDeck)
{
    m_cards->setAccessibleName(tr("Cards"));
    m_cards->setFixedWidth(220);
    auto* normalGroup =
        makeGroup(QStringLiteral("GroupBox13"), tr("Normal Position of the Card"), this);
    auto* reversedGroup = makeGroup(QStringLiteral("GroupBox14"), tr("Reversed Card"), this);
    m_normalPicture = makePicture(QStringLiteral("Image1"), normalGroup);
    m_normal = makePane(QStringLiteral("Memo6"), tr("Normal Position of the Card"), normalGroup);
    m_reversed = makePane(QStringLiteral("Memo8"), tr("Reversed Card"), reversedGroup);
    m_reversedPicture = makePicture(QStringLiteral("Image2"), reversedGroup);
    m_save = makeButton(QStringLiteral("Button10"), tr("Save"), this);
    m_save->setAccessibleName(m_save->text());
    auto* note =
        makeLabel(QStringLiteral("StaticText1"),
                  tr("Note: to use these card's descriptions - You should select \"Custom Card "
                     "Descriptions\" option in the Program Options Page."),
                  this);
    note->setWordWrap(true);
    note->setAccessibleName(note->text());

    // The normal group puts its picture left of its pane and the reversed group puts it right, and
    // the two groups share the right column's height equally.
    auto* normalLayout = new QHBoxLayout(normalGroup);
    normalLayout->addWidget(m_normalPicture, 0, Qt::AlignTop);
    normalLayout->addWidget(m_normal, 1);
    auto* reversedLayout = new QHBoxLayout(reversedGroup);
    reversedLayout->addWidget(m_reversed, 1);
    reversedLayout->addWidget(m_reversedPicture, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(normalGroup, 1);
    right->addWidget(reversedGroup, 1);
    right->addWidget(m_save, 0, Qt::AlignLeft);
    right->addWidget(note);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_cards);
    layout->addLayout(right, 1);

    // The list's current entry is the card shown, whether a click, an arrow
    // key or a typed letter made it current.
    connect(m_cards, &QListWidget::currentRowChanged, this, [this](int row) { selectCard(row); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    // A deal, a load, another deck or another title set rebuilds the titles.
    connect(&state.session(), &ReadingSession::readingChanged, this, [this] { rebuild(); });
    connect(&state.titles(), &TitleSetModel::loaded, this, [this] { rebuild(); });
    // Any preference change other than the deck leaves the loaded card and its edits alone,
    // because only a new deck calls rebuild.
    connect(&state.preferences(), &PreferencesModel::changed, this, [this] {
        if (m_state.preferences().get().selectedDeck != m_deck)
            rebuild();
    });
    // Fills the card list and clears the panes for the first showing.
    rebuild();
}

// Both panes as lines, normal first: their text is turned into bytes and then split by paneLines,
// the form that reset, leave and save take.
CardTexts CardDescriptionsEditorPage::panes() const
{
    return {paneLines(toBytes(m_normal->toPlainText())),
            paneLines(toBytes(m_reversed->toPlainText()))};
}

void CardDescriptionsEditorPage::rebuild()
{
    // Taken before anything else, so that later preference changes are compared with the deck now
    // listed.
    m_deck = m_state.preferences().get().selectedDeck;
    // The editor gets the panes' text before it drops the card, and the result decides at the end
    // whether the panes are cleared.
    const bool reset =
        guarded(m_state.prompter(), [&] { m_editor.reset(panes(), m_state.prompter()); });
    // A deck folder that cannot be listed keeps the card list as it is.
    try {
        const std::vector<std::string> titles = m_state.titleList();
        std::string size;
        // With no deck selected, size stays empty and cardPickerEntries receives it that way.
        if (m_deck)
            size = deckSize(m_state.selectedDeckFolder());
        // An empty result leaves the list as it was. The blocker keeps the clearing and refilling
        // from emitting currentRowChanged, so selectCard never runs during the rebuild.
        if (const auto entries = cardPickerEntries(titles, size)) {
            const QSignalBlocker blocker(m_cards);
            m_cards->clear();
            for (std::size_t i = 0; i < entries->size(); ++i) {
                auto* item = new QListWidgetItem(toQt((*entries)[i]), m_cards);
                // Screen-reader numbering starts at 1, so row 0 is read as "Card 1: …", the same
                // number selectCard derives.
                item->setData(Qt::AccessibleTextRole,
                              tr("Card %1: %2").arg(i + 1).arg(item->text()));
            }
        }
    } catch (const std::exception&) {
    }
    // A save that failed keeps the card and its edits on screen.
    if (!reset)
        return;
    m_normal->clear();
    m_reversed->clear();
    showEmpty();
    // With no card loaded, Save has nothing to write until selectCard enables it again.
    m_save->setEnabled(false);
}

void CardDescriptionsEditorPage::showEmpty()
{
    // Read guarded: a FIFO or a device in the picture's place shows nothing
    // instead of holding the window.
    QPixmap empty;
    try {
        // If readPixmap throws Error, empty stays a null pixmap and both labels show nothing.
        empty = readPixmap(m_state.folder().xfiles() / "empty.gif");
    } catch (const Error&) {
    }
    for (QLabel* picture : {m_normalPicture, m_reversedPicture}) {
        picture->setPixmap(empty);
        picture->setAccessibleName(tr("No card"));
    }
}

// Pictures are shrunk to fit but never enlarged, so a 180 by 300 picture becomes 90 by 150 and a
// 60 by 100 one is shown as it is. A read that throws reaches the caller, here the guarded block
// in selectCard.
void CardDescriptionsEditorPage::showPicture(QLabel* picture, const std::filesystem::path& file,
                                             const QString& what)
{
    // The guarded read refuses a FIFO or a device named like a card's picture.
    QPixmap pixmap = readPixmap(file);
    if (pixmap.width() > kPictureWidth || pixmap.height() > kPictureHeight)
        pixmap = pixmap.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    picture->setPixmap(pixmap);
    picture->setAccessibleName(what);
}

void CardDescriptionsEditorPage::selectCard(int row)
{
    // Rows count from 0 and cards from 1, so row 4 is card 5. The list reports row -1 when it has
    // no current entry, and re-choosing the loaded card does nothing.
    const int card = row + 1;
    const std::optional<int> loaded = m_editor.card();
    if (row < 0 || loaded == card)
        return;
    bool leave = false;
    // If the call throws inside guarded, leave stays false and the loaded card is kept.
    guarded(m_state.prompter(), [&] { leave = m_editor.leave(panes(), m_state.prompter()); });
    if (!leave) {
        // The card and its edits stay; so does the entry that names it, once
        // the list has finished with the click or key that moved it.
        QMetaObject::invokeMethod(
            this, [this, loaded] { m_cards->setCurrentRow(loaded ? *loaded - 1 : -1); },
            Qt::QueuedConnection);
        return;
    }
    // Cleared first so that a failing select leaves empty panes rather than the old card's text
    // under the new entry.
    m_normal->clear();
    m_reversed->clear();
    guarded(m_state.prompter(), [&] {
        const CardTexts texts = m_editor.select(card);
        m_normal->setPlainText(toQt(paneText(texts.normal)));
        m_reversed->setPlainText(toQt(paneText(texts.reversed)));
        const auto deck = m_state.selectedDeckFolder();
        const QString title = m_cards->item(row)->text();
        // Picture files are looked up by deck folder, side and card number as text; card 5 gives
        // "5".
        showPicture(m_normalPicture, cardPicturePath(deck, kNormal, std::to_string(card)),
                    tr("Card %1: %2").arg(card).arg(title));
        showPicture(m_reversedPicture, cardPicturePath(deck, kReversed, std::to_string(card)),
                    tr("Card %1: %2, reversed").arg(card).arg(title));
        // Reached only when texts and both pictures loaded; after a throw, Save keeps the state it
        // had.
        m_save->setEnabled(true);
        // Starting at the top shows each description from its first line.
        m_normal->moveCursor(QTextCursor::Start);
        m_reversed->moveCursor(QTextCursor::Start);
    });
}

void CardDescriptionsEditorPage::save()
{
    // There is nothing to save when no entry is current and the editor holds no card.
    if (m_cards->currentRow() < 0 && !m_editor.card())
        return;
    // The announcement is made only when the save did not fail.
    if (guarded(m_state.prompter(), [&] { m_editor.save(panes()); }))
        announce(m_save, tr("The card's descriptions are saved."));
}

} // namespace kestrava
