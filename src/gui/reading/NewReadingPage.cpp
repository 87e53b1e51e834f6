/*
 * Builds the New Reading tab: the querent's name and question, the deal, choose-by-mouse and
 * add-existing buttons, the spread list, and a description and layout preview of the selected
 * spread. Picking a spread informs SelectedSpread, writes the description to a temporary page,
 * draws the card positions into an image and adapts the card set to the spread's card count. The
 * reading buttons are enabled only while a spread is selected, and a deal hands the question text
 * to the reading session. An event filter tells mouse presses from key moves in the list and turns
 * Enter into a deal.
 */
#include "gui/reading/NewReadingPage.h"

#include "core/Error.h"
#include "core/reading/Deal.h"
#include "core/reading/SpreadPreview.h"
#include "core/srml/SectionReader.h"
#include "core/srml/SpreadDocument.h"
#include "gui/common/Guard.h"
#include "gui/common/HtmlView.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/FolderLists.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/SelectedSpread.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// The layout picture's size in pixels: the label is fixed to it and the image is drawn at it.
constexpr int kLayoutWidth = 535;
constexpr int kLayoutHeight = 605;

// Section readers for the selected spread, reading from the state's folder.
SectionSources spreadSources(const AppState& state)
{
    SectionSources sources(state.folder());
    sources.selectedSpread = state.selectedSpread();
    return sources;
}

} // namespace

NewReadingPage::NewReadingPage(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    auto* info = makeGroup(QStringLiteral("GroupBox3"), tr("Information for the Reading"), this);
    const LabeledEdit name =
        makeLabeledEdit(QStringLiteral("LabeledEdit1"), tr("Enter Your Name:"), info);
    m_name = name.edit;
    m_remember = makeCheck(QStringLiteral("CheckBox2"), tr("Remember the Name"), info);
    auto* questionLabel =
        makeLabel(QStringLiteral("Label1"),
                  tr("Put a Question Before the Cards (or add the notes/comments here):"), info);
    questionLabel->setWordWrap(true);
    m_question = named(new QPlainTextEdit(info), QStringLiteral("Memo3"));
    // Tab leaves the question box instead of typing a tab character.
    m_question->setTabChangesFocus(true);
    questionLabel->setBuddy(m_question);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->addWidget(name.label);
    infoLayout->addWidget(m_name);
    infoLayout->addWidget(m_remember);
    infoLayout->addWidget(questionLabel);
    infoLayout->addWidget(m_question, 1);

    m_deal = makeButton(QStringLiteral("Button2"), tr("Shuffle and Deal Virtual Tarot Deck"), this);
    m_chooseByMouse =
        makeButton(QStringLiteral("ButtonShowDeck"), tr("Choose every card by the mouse"), this);
    m_addExisting =
        makeButton(QStringLiteral("Button16"), tr("Add an Existing Reading to the Diary"), this);
    QFont bold = m_addExisting->font();
    bold.setBold(true);
    m_addExisting->setFont(bold);
    // The two steps of a deal exist as commands of their own, never shown.
    auto* shuffle = makeButton(QStringLiteral("ButtonShuffle"), tr("Shuffle"), this);
    auto* deal = makeButton(QStringLiteral("ButtonDeal"), tr("Deal"), this);
    shuffle->hide();
    deal->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(info, 1);
    left->addWidget(m_deal);
    left->addWidget(m_chooseByMouse);
    left->addWidget(m_addExisting);

    auto* select = makeGroup(QStringLiteral("GroupBox4"), tr("Select a Spread"), this);
    m_spreads = named(new QListWidget(select), QStringLiteral("ListBox3"));
    m_spreads->setAccessibleName(select->title());
    auto* more = makeButton(QStringLiteral("ButtonDAS"), tr("Download More Spreads"), select);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addWidget(m_spreads, 1);
    selectLayout->addWidget(more);

    m_views = named(new QTabWidget(this), QStringLiteral("PageControl5"));
    m_description = named(new HtmlView(m_views), QStringLiteral("CppWebBrowser2"));
    m_views->addTab(named(m_description, QStringLiteral("CppWebBrowser2")), tr("Description"));
    m_description->setAccessibleName(tr("Description"));
    auto* scroll = named(new QScrollArea(m_views), QStringLiteral("ScrollBoxLayout"));
    m_layoutBox = scroll;
    m_layout = makeLabel(QStringLiteral("Image8"), QString(), scroll);
    // White until a spread is chosen, without a picture of white pixels.
    QPalette paper = m_layout->palette();
    paper.setColor(QPalette::Window, Qt::white);
    m_layout->setPalette(paper);
    m_layout->setAutoFillBackground(true);
    m_layout->setFixedSize(kLayoutWidth, kLayoutHeight);
    scroll->setWidget(m_layout);
    scroll->setAccessibleName(tr("Layout"));
    m_layout->setAccessibleName(tr("Layout"));
    scroll->setBackgroundRole(QPalette::Base);
    m_views->addTab(scroll, tr("Layout"));

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 5);
    layout->addWidget(select, 4);
    layout->addWidget(m_views, 6);

    // Name, remember flag and view tab are kept in preferences. Each refresh also moves the list's
    // current row to the selected spread.
    auto* binder = new Binder(state.preferences(), this);
    binder->bind(m_name, &Preferences::querentName);
    binder->bind(m_remember, &Preferences::rememberName);
    binder->bind(m_views, &Preferences::spreadViewPage);
    binder->onRefresh([this] { refresh(); });
    binder->refresh();

    // One click, one selection: a press on an entry (the selected one too)
    // runs it once; the keys run it as they move the selection.
    m_spreads->viewport()->installEventFilter(this);
    // A press sets m_pressing in the event filter, and the selection change it causes is skipped
    // while the flag is up. This handler then clears the flag and runs the click once.
    connect(m_spreads, &QListWidget::itemPressed, this, [this] {
        m_pressing = false;
        ListBox3Click();
    });
    // Keys select as they move; focus alone (which makes the first entry
    // current without selecting it) selects nothing.
    connect(m_spreads, &QListWidget::itemSelectionChanged, this, [this] {
        // Acts only for key moves; while a press is in progress the itemPressed handler does the
        // work.
        if (!m_pressing && !m_spreads->selectedItems().isEmpty())
            ListBox3Click();
    });
    // Enter on the chosen spread shuffles and deals, as the keyboard's way to
    // the button; a double click (or a desktop's single-click activation) does not.
    m_spreads->installEventFilter(this);
    // A rebuilt spread list is refilled with no row current.
    connect(&state.lists(), &FolderLists::spreadsRebuilt, this, &NewReadingPage::fillSpreads);
    // The commands follow a click or a page show; a selection that is gone
    // takes them away at once, so nothing deals a spread no longer chosen.
    connect(&state.spread(), &SelectedSpread::changed, this, [this] {
        refresh();
        if (!m_state.selectedSpread())
            updateReadingCommands();
    });
    connect(m_deal, &QPushButton::clicked, this, &NewReadingPage::Button2Click);
    connect(deal, &QPushButton::clicked, this, &NewReadingPage::ButtonDealClick);
    // The question goes out as bytes to whatever handles the request.
    connect(m_chooseByMouse, &QPushButton::clicked, this,
            [this] { emit chooseByMouseRequested(toBytes(m_question->toPlainText())); });
    connect(m_addExisting, &QPushButton::clicked, this,
            &NewReadingPage::addExistingReadingRequested);
    connect(more, &QPushButton::clicked, this,
            [this] { m_state.openSitePage(QStringLiteral("/en/downloads/")); });

    // The page shows the spreads listed and the one selected, with its previews.
    fillSpreads();
    binder->refresh();
    // Errors from the first preview go to the prompter instead of leaving the constructor.
    guarded(m_state.prompter(), [this] { showSelectedSpread(); });
}

void NewReadingPage::fillSpreads()
{
    // Blocked so that clearing and filling the list does not fire a spread selection.
    const QSignalBlocker blocker(m_spreads);
    m_spreads->clear();
    for (const auto& spread : m_state.lists().spreads())
        m_spreads->addItem(toQt(spread));
    // No row is current after a rebuild, and the buttons follow whether the state still has a
    // spread selected.
    m_spreads->setCurrentRow(-1);
    updateReadingCommands();
}

void NewReadingPage::showSelectedSpread()
{
    ActionLSD();
    adaptCardSet();
}

void NewReadingPage::ListBox3Click()
{
    // The selection is passed on first, so ActionLSD and adaptCardSet read the new spread.
    m_state.spread().select(m_spreads->currentRow());
    // An error stops the click where it happened, with one message.
    guarded(m_state.prompter(), [this] {
        ActionLSD();
        updateReadingCommands();
        adaptCardSet();
    });
}

void NewReadingPage::ActionLSD()
{
    const auto spread = m_state.selectedSpread();
    // With no spread selected, the previews are left as they were.
    if (!spread)
        return;
    const SectionSources sources = spreadSources(m_state);
    // The description page is built from the spread's DESCRIPTION section in the preferred code
    // page, written to tmp0.srml in the xfiles folder and shown from that file.
    const Lines page = spreadDescriptionPage(*spread, m_state.preferences().get().codePageName(),
                                             sources.read("DESCRIPTION", "CSS"));
    const auto file = m_state.folder().xfiles() / "tmp0.srml";
    writeLines(file, page);
    m_description->showFile(file);

    // A white picture at the layout size, drawn anew for each spread.
    QImage picture(kLayoutWidth, kLayoutHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Planned from the POSITIONS section. A plan error is held back until the picture is shown, so
    // the cards that could be placed are still drawn before the exception.
    const LayoutPlan plan = planLayout(sources.read("POSITIONS", "CSS"));
    {
        // The painter is scoped so it finishes before the image becomes a pixmap.
        QPainter painter(&picture);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.setFont(QFont(QStringLiteral("Tahoma"), 8));
        for (const LayoutCard& card : plan.cards) {
            // A card of 35 x 55 units, its outline included.
            painter.drawRect(card.left, card.top, kDesignCardWidth - 1, kDesignCardHeight - 1);
            // The number sits top-left in a 20 by 20 box at its own position.
            const QRect box(card.numberLeft, card.numberTop, 20, 20);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, toQt(card.number));
        }
    }
    m_layout->setPixmap(QPixmap::fromImage(picture));
    // The picture says what it shows: the spread and how many cards it lays.
    m_layout->setAccessibleName(spokenWords().layout.arg(toQt(*spread)).arg(plan.cards.size()));
    // Each new spread is shown from the top-left corner.
    m_layoutBox->horizontalScrollBar()->setValue(0);
    m_layoutBox->verticalScrollBar()->setValue(0);
    // Thrown after the picture is set, so a plan with an error never reaches setLayout.
    if (plan.error)
        throw Error(*plan.error);
    m_state.spread().setLayout(plan.lefts, plan.tops);
}

void NewReadingPage::Button2Click()
{
    // The question goes to the session as bytes, and any failure is reported through the prompter.
    guarded(m_state.prompter(),
            [this] { m_state.session().deal(toBytes(m_question->toPlainText())); });
}

// Deals from the last shuffle instead of shuffling again, as the hidden Deal button's command.
void NewReadingPage::ButtonDealClick()
{
    guarded(m_state.prompter(),
            [this] { m_state.session().dealLastShuffle(toBytes(m_question->toPlainText())); });
}

bool NewReadingPage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter deals only when the deal button is enabled and an entry is selected; the key is then
    // consumed so the list does not act on it as well.
    if (watched == m_spreads && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_deal->isEnabled() &&
            !m_spreads->selectedItems().isEmpty()) {
            Button2Click();
            return true;
        }
    }
    // Marks a mouse press on the list, so the selection change it brings is not taken for a key
    // move.
    if (watched == m_spreads->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_pressing = true;
        else if (event->type() == QEvent::MouseButtonRelease)
            m_pressing = false;
    }
    // Every event, a marked press included, still goes on to its usual handling.
    return QWidget::eventFilter(watched, event);
}

void NewReadingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The buttons follow the selection each time the page appears.
    updateReadingCommands();
}

void NewReadingPage::updateReadingCommands()
{
    const bool selected = m_state.selectedSpread().has_value();
    for (QPushButton* button : {m_deal, m_chooseByMouse, m_addExisting})
        button->setEnabled(selected);
}

// With a spread selected, counts the cards in its CARDS section and has SelectedSpread adapt the
// card set to that count.
void NewReadingPage::adaptCardSet()
{
    if (!m_state.selectedSpread())
        return;
    const int cards = cardCount(spreadSources(m_state).read("CARDS", "CSS"));
    m_state.spread().adaptCardSet(cards);
}

void NewReadingPage::refresh()
{
    // Moves the list's current row to the selected spread's index with the list's signals blocked,
    // so this refresh cannot start a new selection.
    const QSignalBlocker blocker(m_spreads);
    const int selected = m_state.spread().index();
    if (m_spreads->currentRow() != selected)
        m_spreads->setCurrentRow(selected);
}

} // namespace kestrava
