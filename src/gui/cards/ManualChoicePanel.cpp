/*
 * Runs the manual card choice: a scrolling fan of CardBack labels, a box with the counts and
 * buttons, and a scrolling table where picked backs are laid. Each CardBack turns mouse and keys
 * into signals that carry its number from 1, and the panel routes them to pick, reveal, hover and
 * stepFocus. Those methods ask the ManualChoice m_choice where a back belongs, then move the label
 * from the fan onto the table. start must run first: it deals through the reading session, starts
 * m_choice and lays out the backs. Every way out goes through leave(), and the panel's signals ask
 * the window to hide its pages or change full screen.
 */
#include "gui/cards/ManualChoicePanel.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "core/cards/Card.h"
#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/Pictures.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/SelectedSpread.h"
#include "gui/models/StatusMessages.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace kestrava {

namespace {

// Without auto-fill the palette's Window colour would not be painted, and the parent's background
// would show through.
void whiten(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

} // namespace

CardBack::CardBack(int back, QWidget* parent) : QLabel(parent), m_back(back)
{
    // For example, back 7 is named im7.
    setObjectName(QStringLiteral("im%1").arg(back));
    setFixedSize(kBackWidth, kBackHeight);
    setScaledContents(true);
    // Tracking makes mouseMoveEvent fire with no button held, which is what lifts a back under the
    // pointer.
    setMouseTracking(true);
    // One back of the strip and one of the table are Tab stops; the panel says which.
    setFocusPolicy(Qt::ClickFocus);
}

void CardBack::mousePressEvent(QMouseEvent* event)
{
    // A right press goes on to QLabel, so the context menu event follows and reveals the card.
    if (event->button() == Qt::LeftButton)
        emit picked(m_back);
    else
        QLabel::mousePressEvent(event); // a right-click goes on to the context menu
}

void CardBack::mouseMoveEvent(QMouseEvent*)
{
    // Sent on every move, not only on entry; hover places the back again each time.
    emit hovered(m_back, true);
}

void CardBack::leaveEvent(QEvent*)
{
    emit hovered(m_back, false);
}

void CardBack::contextMenuEvent(QContextMenuEvent*)
{
    emit revealed(m_back);
}

void CardBack::keyPressEvent(QKeyEvent* event)
{
    // The keys mirror the mouse: Return, Enter and Space pick, Menu reveals, and the arrows, Home
    // and End move the focus. Any other key keeps QLabel's handling.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit picked(m_back);
        return;
    case Qt::Key_Menu:
        emit revealed(m_back);
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        emit focusStep(m_back, BackMove::Previous);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        emit focusStep(m_back, BackMove::Next);
        return;
    case Qt::Key_Home:
        emit focusStep(m_back, BackMove::First);
        return;
    case Qt::Key_End:
        emit focusStep(m_back, BackMove::Last);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CardBack::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus frame shows which back Enter would pick.
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x00, 0x60, 0xC0), 3));
    // Inset so the 3-pixel pen is not clipped at the label's edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

ManualChoicePanel::ManualChoicePanel(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    // The strip is 18 pixels taller than the fan it scrolls: kBackHeight + 30 against kBackHeight
    // + 12.
    m_strip = named(new QWidget(this), QStringLiteral("Panel12"));
    whiten(m_strip);
    m_strip->setFixedHeight(kBackHeight + 30);
    m_stripScroll = named(new QScrollArea(m_strip), QStringLiteral("ScrollBox5"));
    m_stripScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_stripScroll->setFrameShape(QFrame::NoFrame);
    // Made without a parent; setWidget gives it to the scroll area.
    m_fan = named(new QWidget, QStringLiteral("Panel9"));
    whiten(m_fan);
    m_fan->setFixedSize(kStripWidth, kBackHeight + 12);
    m_stripScroll->setWidget(m_fan);

    m_controls = named(new QWidget(m_strip), QStringLiteral("Panel11"));
    auto* totalLabel = makeLabel(QStringLiteral("Label78"), tr("Total Cards:"), this);
    m_total = named(new QLineEdit(m_controls), QStringLiteral("tc"));
    auto* remainLabel = makeLabel(QStringLiteral("Label79"), tr("Cards Remain:"), this);
    m_remain = named(new QLineEdit(m_controls), QStringLiteral("cr"));
    // Each read-only count is named after its label for screen readers, and tied to it as the
    // label's buddy.
    for (auto [label, edit] : {std::pair{totalLabel, m_total}, std::pair{remainLabel, m_remain}}) {
        edit->setReadOnly(true);
        edit->setFixedWidth(40);
        edit->setAccessibleName(label->text());
        label->setBuddy(edit);
    }
    m_next = makeButton(QStringLiteral("ButtonNext"), tr("Continue"), m_controls);
    m_fullScreen = makeButton(QStringLiteral("ButtonFSV2"), tr("Full Screen"), m_controls);
    m_restore = makeButton(QStringLiteral("ButtonNSV2"), tr("Restore Window"), m_controls);
    m_cancel = makeButton(QStringLiteral("ButtonCancelChoice"), tr("Cancel"), m_controls);
    for (QPushButton* b : {m_next, m_fullScreen, m_restore, m_cancel})
        b->setAccessibleName(b->text());
    // Full Screen and Restore Window share cell (3,0); setFullScreen shows only one of them at a
    // time.
    m_restore->hide();
    auto* controls = new QGridLayout(m_controls);
    controls->addWidget(totalLabel, 0, 0);
    controls->addWidget(m_total, 0, 1);
    controls->addWidget(remainLabel, 1, 0);
    controls->addWidget(m_remain, 1, 1);
    controls->addWidget(m_next, 2, 0, 1, 2);
    controls->addWidget(m_fullScreen, 3, 0);
    controls->addWidget(m_restore, 3, 0);
    controls->addWidget(m_cancel, 3, 1);
    auto* stripLayout = new QHBoxLayout(m_strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(m_stripScroll, 1);
    stripLayout->addWidget(m_controls);

    m_tableScroll = named(new QScrollArea(this), QStringLiteral("ScrollBox4"));
    m_table = named(new QWidget, QStringLiteral("Panel10"));
    whiten(m_table);
    whiten(m_tableScroll->viewport());
    m_tableScroll->setWidget(m_table);
    m_tableScroll->setAccessibleName(tr("Choice table"));
    // The backs are the Tab stops; the areas that scroll them are not.
    for (QScrollArea* area : {m_stripScroll, m_tableScroll})
        area->setFocusPolicy(Qt::NoFocus);
    m_stripScroll->setAccessibleName(tr("Deck"));

    // Back k is stored at m_backs[k - 1]; every lookup below uses that offset.
    for (int k = 1; k <= kBackCount; ++k) {
        auto* back = new CardBack(k, m_fan);
        m_backs[static_cast<std::size_t>(k - 1)] = back;
        connect(back, &CardBack::picked, this, &ManualChoicePanel::pick);
        connect(back, &CardBack::revealed, this, &ManualChoicePanel::reveal);
        connect(back, &CardBack::hovered, this, &ManualChoicePanel::hover);
        connect(back, &CardBack::focusStep, this, &ManualChoicePanel::stepFocus);
    }
    connect(m_next, &QPushButton::clicked, this, &ManualChoicePanel::ButtonNextClick);
    connect(m_fullScreen, &QPushButton::clicked, this, [this] { setFullScreen(true); });
    connect(m_restore, &QPushButton::clicked, this, [this] { setFullScreen(false); });
    connect(m_cancel, &QPushButton::clicked, this, &ManualChoicePanel::cancel);
    // The page tabs are hidden while the choice runs: Escape is the way out.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while the focus is inside this panel.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &ManualChoicePanel::cancel);
}

void ManualChoicePanel::start(const std::string& question)
{
    // A QPointer becomes null if that widget is destroyed during the choice, which cancel checks.
    m_returnFocus = window()->focusWidget();
    // The hand choice turns off repeated and blank cards in the saved preferences before dealing.
    m_state.preferences().update([](Preferences& p) {
        p.repeatCards = false;
        p.useBlankCards = false;
    });
    const Preferences& p = m_state.preferences().get();
    m_stripScroll->horizontalScrollBar()->setValue(0);
    ReadingSession& session = m_state.session();
    session.setManualChoice(true);
    if (p.fullScreenManualChoice)
        setFullScreen(true);
    emit pagesHiddenRequested(true);
    // If the deal fails, the prompter shows the error and there may be no rendering; the choice
    // then starts with empty fortune and mirror lines.
    guarded(m_state.prompter(), [&] { session.deal(question); });

    const RenderResult& rendered = session.rendered();
    m_choice.start(p.cardSet, p.faceDown, session.hasRendering() ? rendered.fortune : Lines(),
                   session.hasRendering() ? rendered.mirrors : Lines(),
                   m_state.spread().layoutLefts(), m_state.spread().layoutTops());
    // Continue stays off until showCounts finds the choice complete.
    m_next->setEnabled(false);

    // Both parts are taken out and added again in the order deckAtBottom asks for; the table gets
    // stretch 1, so it takes the spare height.
    m_layout->removeWidget(m_strip);
    m_layout->removeWidget(m_tableScroll);
    if (p.deckAtBottom) {
        m_layout->addWidget(m_tableScroll, 1);
        m_layout->addWidget(m_strip);
    } else {
        m_layout->addWidget(m_strip);
        m_layout->addWidget(m_tableScroll, 1);
    }
    m_fan->move(0, 0);
    // showCounts disabled the fan when an earlier choice completed; it is reset here.
    m_fan->setEnabled(true);
    m_stripScroll->setHorizontalScrollBarPolicy(stripScrolls(p.cardSet) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    const Layout& layout = rendered.layout;
    // max with 1 keeps the table at least 1 by 1 pixel when the layout gives a range of zero or
    // less.
    m_table->setFixedSize(std::max(layout.choiceRangeX, 1), std::max(layout.choiceRangeY, 1));
    show();

    guarded(m_state.prompter(), [&] {
        m_backPicture =
            readPixmap(backPicture(m_state.folder(), session.deckFolder(), p.customBackAlways));
    });
    // Every back comes back to the fan, also those left on the table by an earlier choice, and
    // gets the back picture again. It is shown only if m_choice shows it, and is set to ClickFocus
    // so that only one back becomes the Tab stop.
    for (int k = 1; k <= kBackCount; ++k) {
        CardBack* back = m_backs[static_cast<std::size_t>(k - 1)];
        back->setParent(m_fan);
        back->setPixmap(m_backPicture);
        const TablePoint place = stripPlace(k);
        back->move(place.x, place.y);
        back->setVisible(m_choice.isShown(k));
        // Raised in order, so back k+1 lies over back k in the fan.
        back->raise();
        back->setFocusPolicy(Qt::ClickFocus);
        nameBack(k);
    }
    showCounts();
    if (m_choice.isShown(1))
        focusBack(1);
}

void ManualChoicePanel::pick(int back)
{
    // A disabled fan means the choice is complete; later picks are ignored.
    if (!m_fan->isEnabled())
        return;
    // A choice that can never be completed ends here and gives the window back.
    if (m_choice.inStrip(back) && m_choice.stripEnabled()) {
        // The check is made only for a pick from the strip; if the choice cannot be completed, it
        // ends without emitting cancelled or finished.
        if (const auto problem = m_choice.nextPickProblem()) {
            m_state.prompter().tell(*problem);
            leave();
            return;
        }
    }
    guarded(m_state.prompter(), [&] {
        // A back already on the table cannot be picked again.
        if (!m_choice.inStrip(back))
            return;
        // The keys stay in the strip: on the back after the one picked, or before it at the end.
        int stay = m_choice.neighbour(back, BackMove::Next);
        if (stay == back)
            stay = m_choice.neighbour(back, BackMove::Previous);
        // The number of cards picked so far is the 0-based position this back fills; the spoken
        // text shows it plus one.
        const int position = m_choice.picked();
        // The face is read before the back moves, so a missing picture lays nothing.
        QPixmap face;
        if (!m_state.preferences().get().faceDown)
            face = readPixmap(m_choice.cardPicture(m_state.session().deckFolder(), position));
        // If m_choice refuses the pick, nothing moves and the face read above is dropped.
        if (!m_choice.pick(back))
            return;
        CardBack* widget = m_backs[static_cast<std::size_t>(back - 1)];
        // Reparenting moves the label from the fan to the table; its place is then in table
        // coordinates.
        widget->setParent(m_table);
        const TablePoint place = m_choice.tablePlace(back);
        widget->move(place.x, place.y);
        if (!face.isNull())
            widget->setPixmap(face);
        widget->show();
        nameBack(back);
        // The back just laid becomes the table row's Tab stop.
        makeTabStop(back);
        if (stay != back && m_choice.stripEnabled())
            focusBack(stay);
        say(tr("Position %1: card chosen, %2 left").arg(position + 1).arg(m_choice.backsLeft()));
    });
    // Outside guarded, so the counts are brought up to date even when the pick failed.
    showCounts();
}

void ManualChoicePanel::reveal(int back)
{
    // Only a back on the table with a register entry can be turned over.
    if (m_choice.inStrip(back) || m_choice.registerEntry(back) == kUnplaced)
        return;
    guarded(m_state.prompter(), [&] {
        // The face is read before m_choice.reveal, so an error while reading leaves the card
        // hidden both in the choice and on the screen.
        const QPixmap face = readPixmap(
            m_choice.cardPicture(m_state.session().deckFolder(), m_choice.registerEntry(back)));
        m_choice.reveal(back);
        m_backs[static_cast<std::size_t>(back - 1)]->setPixmap(face);
        nameBack(back);
    });
}

void ManualChoicePanel::hover(int back, bool over)
{
    // Only backs still in the strip lift, and only while the fan is enabled.
    if (!m_choice.inStrip(back) || !m_fan->isEnabled())
        return;
    const TablePoint place = stripPlace(back, over);
    m_backs[static_cast<std::size_t>(back - 1)]->move(place.x, place.y);
}

void ManualChoicePanel::stepFocus(int back, BackMove move)
{
    const int target = m_choice.neighbour(back, move);
    // A result of 0, or the back itself, as for Home on the first back, leaves the focus where it
    // is.
    if (target != 0 && target != back)
        focusBack(target);
}

void ManualChoicePanel::makeTabStop(int back)
{
    const bool inStrip = m_choice.inStrip(back);
    for (int k = 1; k <= kBackCount; ++k) {
        // A back's row is the strip if it is still there, otherwise the table (it has a register
        // entry). Only backs of that row change, so the other row keeps its own Tab stop.
        const bool sameRow = inStrip ? m_choice.inStrip(k) : m_choice.registerEntry(k) != kUnplaced;
        if (sameRow || k == back)
            m_backs[static_cast<std::size_t>(k - 1)]->setFocusPolicy(k == back ? Qt::StrongFocus
                                                                               : Qt::ClickFocus);
    }
}

void ManualChoicePanel::focusBack(int back)
{
    makeTabStop(back);
    CardBack* target = m_backs[static_cast<std::size_t>(back - 1)];
    target->setFocus(Qt::TabFocusReason);
    // The focused back is scrolled into view in whichever area holds it now.
    if (m_choice.inStrip(back))
        m_stripScroll->ensureWidgetVisible(target);
    else
        m_tableScroll->ensureWidgetVisible(target);
}

void ManualChoicePanel::cancel()
{
    if (!isVisible())
        return;
    // The question is asked only once at least one card is laid. Any answer but Yes keeps the
    // choice going.
    if (m_choice.picked() > 0 &&
        m_state.prompter().ask(toBytes(tr("Stop choosing the cards? The cards chosen so far go "
                                          "back into the deck."))) != Answer::Yes)
        return;
    leave();
    emit cancelled();
    // Focus returns only to a widget that still exists and shows.
    if (m_returnFocus && m_returnFocus->isVisible())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

void ManualChoicePanel::say(const QString& text)
{
    m_state.status().say(text);
    announce(this, text);
}

void ManualChoicePanel::nameBack(int back)
{
    CardBack* widget = m_backs[static_cast<std::size_t>(back - 1)];
    const int position = m_choice.registerEntry(back);
    if (position == kUnplaced) {
        widget->setAccessibleName(tr("Card back %1").arg(back));
        return;
    }
    if (!m_choice.isFaceUp(back)) {
        widget->setAccessibleName(tr("Position %1, face down").arg(position + 1));
        return;
    }
    // The identifier is shown as it is unless it parses as an index into the title list. For
    // example, "12" with at least 13 titles names titles[12].
    QString title = toQt(m_choice.identifier(position));
    int id = 0;
    const std::vector<std::string> titles = m_state.titleList();
    if (tryToInteger(m_choice.identifier(position), id) && id >= 0 &&
        id < static_cast<int>(titles.size()))
        title = toQt(titles[static_cast<std::size_t>(id)]);
    const std::string& side = m_choice.orientation(position);
    const SpokenWords words = spokenWords();
    // The three known sides are spoken in the interface language; any other text is read as it
    // stands.
    const QString orientation = side == kReversed ? words.reversed
                                : side == kBlank  ? words.blank
                                : side == kNormal ? words.normal
                                                  : toQt(side);
    widget->setAccessibleName(tr("Position %1: %2, %3").arg(position + 1).arg(title, orientation));
}

void ManualChoicePanel::showCounts()
{
    m_total->setText(QString::number(m_choice.total()));
    m_remain->setText(QString::number(m_choice.remaining()));
    // Once the choice is complete, the fan stops taking picks and the focus moves to Continue.
    if (m_choice.canContinue()) {
        m_fan->setEnabled(false);
        m_next->setEnabled(true);
        m_next->setFocus(Qt::OtherFocusReason);
    }
}

void ManualChoicePanel::setFullScreen(bool on)
{
    // Read before the buttons swap, because hiding the focused button moves the focus.
    const QWidget* focus = window()->focusWidget();
    m_fullScreen->setVisible(!on);
    m_restore->setVisible(on);
    if (on) {
        emit fullScreenRequested();
    } else {
        emit restoreRequested();
        // The window restores its pages; the choice keeps them hidden.
        if (m_state.session().manualChoice())
            emit pagesHiddenRequested(true);
    }
    // The focus moves to the button now shown only if it was on the one just hidden.
    if (isVisible() && (focus == m_fullScreen || focus == m_restore))
        (on ? m_restore : m_fullScreen)->setFocus(Qt::OtherFocusReason);
}

void ManualChoicePanel::ButtonNextClick()
{
    leave();
    emit finished();
}

void ManualChoicePanel::leave()
{
    // Cleared first, so that setFullScreen(false) below does not ask again for the pages to be
    // hidden.
    m_state.session().setManualChoice(false);
    // A visible Restore button means the window is in full screen.
    if (m_restore->isVisible())
        setFullScreen(false);
    hide();
    emit pagesHiddenRequested(false);
    // What the last pick said belongs to the choice.
    m_state.status().clear();
}

} // namespace kestrava
