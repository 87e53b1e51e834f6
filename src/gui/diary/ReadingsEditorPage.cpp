/*
 * Shows one diary reading laid out as its spread. Each of the kEditorPositions slots is a framed
 * panel with its number, covered by a clickable PositionPicture and placed in a white scrolling
 * area, beside a side panel of fields, a card chooser and save buttons. The ReadingEditor member
 * holds the reading: edit and addExistingReading load it, then showReading copies its fields and
 * positions onto the widgets. Picking a position and pressing Set changes that card through the
 * editor and redraws only that picture. The chooser is refilled from the application's title list
 * when the reading, the titles or the deck preferences change. Saving first takes the typed fields
 * back into the entry, then asks the editor to write it.
 */
#include "gui/diary/ReadingsEditorPage.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/diary/ReadingStore.h"
#include "core/reading/PageFrame.h"
#include "core/reference/DescriptionsEditor.h"
#include "gui/common/Guard.h"
#include "gui/common/Pictures.h"
#include "gui/common/TextScale.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/InterfaceWords.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/TitleSetModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrava {

namespace fs = std::filesystem;

namespace {

constexpr int kSidePanelWidth = 185;
// The chooser's height in the window; in full screen it becomes only a minimum, so the chooser can
// grow.
constexpr int kChooserHeight = 134;
// Space left beyond the right and bottom edges of the farthest card when the picture area is
// sized.
constexpr int kAreaMargin = 5;

// The palette's Window colour is painted only with autoFillBackground on, so both steps are needed
// for the white background.
void whiten(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}

// Text the user may have typed into; what is unchanged keeps its bytes, so a
// field the program shows in another code page is written back as it was read.
std::string typed(const QString& text, const std::string& before)
{
    // If the field still reads exactly what toQt made of the stored bytes, those bytes are
    // returned untouched; only a changed text goes through toBytes.
    return text == toQt(before) ? before : toBytes(text);
}

} // namespace

PositionPicture::PositionPicture(int position, QWidget* parent)
    : QLabel(parent), m_position(position)
{
    setObjectName(QStringLiteral("ImageC%1").arg(position));
    // The same size as the frame it lies on, so it covers the number label; scaled contents
    // stretch any pixmap to fill it.
    setFixedSize(kCardWidth, kCardHeight);
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    // StrongFocus lets both Tab and a click reach each position, so the keyboard can pick cards
    // too.
    setFocusPolicy(Qt::StrongFocus);
}

void PositionPicture::paintEvent(QPaintEvent* event)
{
    // The ring is drawn after the label's own paint so it lies on top of the card picture.
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The keyboard's place among the positions.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    // Inset so the 3-pixel pen stays inside the widget instead of being clipped at its edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PositionPicture::mousePressEvent(QMouseEvent* event)
{
    // Only the left button picks a position; other buttons keep QLabel's handling.
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Focus is taken first so the focus ring moves to the clicked position.
    setFocus(Qt::MouseFocusReason);
    emit picked(m_position);
}

void PositionPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit picked(m_position);
        return;
    default:
        // Every other key, such as Tab, keeps QLabel's behaviour.
        QLabel::keyPressEvent(event);
    }
}

ReadingsEditorPage::ReadingsEditorPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state),
      m_panel(named(new QWidget(this), QStringLiteral("PanelReadingsEditor"))),
      m_scrollBox(named(new QScrollArea(m_panel), QStringLiteral("ScrollBox1"))),
      m_area(new QWidget), m_side(named(new QWidget(m_panel), QStringLiteral("Panel8")))
{
    whiten(m_scrollBox->viewport());
    whiten(m_area);
    // Not resizable: the area keeps the size showReading gives it, and the scroll box scrolls over
    // it.
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setWidget(m_area);
    m_scrollBox->setAccessibleName(tr("Reading"));
    // Positions count from 1; position i lives at index i - 1. Every slot starts hidden until
    // showReading places it.
    for (int i = 1; i <= kEditorPositions; ++i) {
        auto* panel = named(new QFrame(m_area), QStringLiteral("PanelC%1").arg(i));
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setFixedSize(kCardWidth, kCardHeight);
        auto* number = new QLabel(QString::number(i), panel);
        number->setGeometry(0, 0, kCardWidth, kCardHeight);
        number->setAlignment(Qt::AlignCenter);
        auto* picture = new PositionPicture(i, panel);
        picture->move(0, 0);
        // The number lies beneath the picture; raising the picture keeps it on top so clicks and
        // focus reach it.
        picture->raise();
        panel->hide();
        connect(picture, &PositionPicture::picked, this, &ReadingsEditorPage::selectPosition);
        m_positions[static_cast<std::size_t>(i - 1)] = {panel, picture};
    }

    m_side->setFixedWidth(scaledToText(m_side, kSidePanelWidth));
    m_saveAsNew = makeButton(QStringLiteral("ButtonSaveToDiary"), tr("Save as New"), m_side);
    m_saveChanges = makeButton(QStringLiteral("Button20"), tr("Save Changes"), m_side);
    m_fullScreenButton = makeButton(QStringLiteral("Button23"), tr("Full Screen"), m_side);
    m_restoreButton = makeButton(QStringLiteral("Button24"), tr("Restore Window"), m_side);
    // Only one of Full Screen and Restore Window is visible at a time; setFullScreen swaps them.
    m_restoreButton->hide();
    const LabeledEdit spread =
        makeLabeledEdit(QStringLiteral("LabeledEdit13"), tr("Spread:"), m_side);
    const LabeledEdit person =
        makeLabeledEdit(QStringLiteral("LabeledEdit6"), tr("Person:"), m_side);
    const LabeledEdit dateTime =
        makeLabeledEdit(QStringLiteral("LabeledEdit10"), tr("Date and Time:"), m_side);
    m_spread = spread.edit;
    // The spread name comes from the reading and is never written back by takeFields.
    m_spread->setReadOnly(true);
    m_person = person.edit;
    m_dateTime = dateTime.edit;
    auto* questionLabel =
        makeLabel(QStringLiteral("Memo5Label"), tr("Question(s) or notes:"), m_side);
    m_question = named(new QPlainTextEdit(m_side), QStringLiteral("Memo5"));
    m_question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_question->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the question field instead of inserting a tab character.
    m_question->setTabChangesFocus(true);
    questionLabel->setBuddy(m_question);
    auto* selectedLabel =
        makeLabel(QStringLiteral("LabelSelectedCard"), tr("Selected Card is:"), m_side);
    m_selected = makeLabel(QStringLiteral("Label66"), tr("not selected"), m_side);
    auto* chooserLabel =
        makeLabel(QStringLiteral("LabelSetCard"), tr("Set Selected Card to:"), m_side);
    m_chooser = named(new QListWidget(m_side), QStringLiteral("ListBox8"));
    m_chooser->setFixedHeight(kChooserHeight);
    chooserLabel->setBuddy(m_chooser);
    m_chooser->setAccessibleName(chooserLabel->text());
    m_reversed = makeCheck(QStringLiteral("CheckBoxSetReversed"), tr("Reversed"), m_side);
    m_set = makeButton(QStringLiteral("Button15"), tr("Set"), m_side);
    // Narrower than a dialog button, so a longer caption of the tick still fits.
    m_set->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_set->setMinimumWidth(60);

    auto* selection = new QHBoxLayout;
    selection->addWidget(selectedLabel);
    selection->addWidget(m_selected, 1);
    auto* setting = new QHBoxLayout;
    setting->addWidget(m_reversed, 1);
    setting->addWidget(m_set);
    m_sideLayout = new QVBoxLayout(m_side);
    m_sideLayout->setContentsMargins(4, 4, 4, 4);
    m_sideLayout->setSpacing(2);
    m_sideLayout->addWidget(m_saveAsNew);
    m_sideLayout->addWidget(m_saveChanges);
    m_sideLayout->addWidget(m_fullScreenButton);
    m_sideLayout->addWidget(m_restoreButton);
    for (const LabeledEdit& field : {spread, person, dateTime}) {
        m_sideLayout->addWidget(field.label);
        m_sideLayout->addWidget(field.edit);
    }
    m_sideLayout->addWidget(questionLabel);
    m_sideLayout->addWidget(m_question, 1);
    m_sideLayout->addLayout(selection);
    m_sideLayout->addWidget(chooserLabel);
    m_sideLayout->addWidget(m_chooser);
    m_sideLayout->addLayout(setting);

    auto* panelLayout = new QHBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(m_scrollBox, 1);
    // On a short screen or with large text the side panel scrolls rather
    // than letting its controls lie over one another.
    auto* sideBox = named(new QScrollArea(m_panel), QStringLiteral("ScrollBoxEditorSide"));
    sideBox->setFrameShape(QFrame::NoFrame);
    sideBox->setFocusPolicy(Qt::NoFocus);
    sideBox->setAccessibleName(tr("The reading's details and cards"));
    sideBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sideBox->setWidgetResizable(true);
    // The panel keeps its place at the right edge while the bar is hidden.
    sideBox->setAlignment(Qt::AlignRight | Qt::AlignTop);
    sideBox->setWidget(m_side);
    // The box is as wide as the side panel plus a vertical scroll bar, so the bar appearing never
    // narrows the panel or needs horizontal scrolling.
    sideBox->setFixedWidth(m_side->width() +
                           sideBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                         sideBox->verticalScrollBar()));
    panelLayout->addWidget(sideBox);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);

    connect(m_set, &QPushButton::clicked, this, &ReadingsEditorPage::Button15Click);
    connect(m_saveAsNew, &QPushButton::clicked, this, &ReadingsEditorPage::ButtonSaveToDiaryClick);
    connect(m_saveChanges, &QPushButton::clicked, this, &ReadingsEditorPage::Button20Click);
    connect(m_fullScreenButton, &QPushButton::clicked, this,
            &ReadingsEditorPage::fullScreenRequested);
    connect(m_restoreButton, &QPushButton::clicked, this, &ReadingsEditorPage::restoreRequested);
    // The chooser lists the card title list; it is refilled whenever that is rebuilt.
    connect(&state.session(), &ReadingSession::readingChanged, this,
            &ReadingsEditorPage::rebuildChooser);
    connect(&state.titles(), &TitleSetModel::loaded, this, &ReadingsEditorPage::rebuildChooser);
    // Only a change of deck or of the default-titles setting rebuilds the chooser; other
    // preference changes leave it alone.
    connect(&state.preferences(), &PreferencesModel::changed, this, [this] {
        const Preferences& p = m_state.preferences().get();
        if (p.selectedDeck != m_deck || p.defaultTitles != m_defaultTitles)
            rebuildChooser();
    });
    // resetPositions runs first so m_empty is loaded before anything is shown.
    resetPositions();
    rebuildChooser();
}

void ReadingsEditorPage::putPanelBack()
{
    // Full screen moves the panel elsewhere; this adds it back to the page's own layout and shows
    // it again.
    layout()->addWidget(m_panel);
    m_panel->show();
}

void ReadingsEditorPage::setFullScreen(bool on)
{
    m_fullScreen = on;
    m_fullScreenButton->setVisible(!on);
    m_restoreButton->setVisible(on);
    // In full screen the chooser takes what the taller side panel gains.
    if (on) {
        m_chooser->setMinimumHeight(kChooserHeight);
        m_chooser->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_chooser->setFixedHeight(kChooserHeight);
    }
    // Stretch 0 out of full screen keeps the fixed height; 2 in full screen gives the chooser most
    // of the extra room.
    m_sideLayout->setStretchFactor(m_chooser, on ? 2 : 0);
}

QWidget* ReadingsEditorPage::switchButton() const
{
    return m_fullScreen ? m_restoreButton : m_fullScreenButton;
}

void ReadingsEditorPage::resetPositions()
{
    // A missing or unreadable empty.gif leaves the slots blank, as before.
    try {
        // Read again on every reset, so a changed file is picked up with the next reading shown.
        m_empty = readPixmap(m_state.folder().xfiles() / "empty.gif");
    } catch (const Error&) {
        m_empty = QPixmap();
    }
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        m_positions[i].panel->hide();
        m_positions[i].picture->setPixmap(m_empty);
        m_positions[i].picture->setAccessibleName(tr("Position %1: empty").arg(i + 1));
    }
    // Shrunk to nothing; showReading grows it to just fit the positions it shows.
    m_area->resize(0, 0);
}

void ReadingsEditorPage::showReading()
{
    const DiaryEntry& entry = m_editor.entry();
    // Resetting first hides every slot, so positions of an earlier, larger reading do not stay
    // visible.
    resetPositions();
    for (const auto& [field, text] :
         {std::pair{m_spread, &entry.spreadName}, std::pair{m_person, &entry.person},
          std::pair{m_dateTime, &entry.dateTime}}) {
        field->setText(toQt(*text));
        // The cursor at 0 keeps the start of a long value in view.
        field->setCursorPosition(0);
    }
    m_question->setPlainText(toQt(paneText(entry.question)));
    m_question->moveCursor(QTextCursor::Start);
    m_question->ensureCursorVisible();
    m_scrollBox->ensureVisible(0, 0);
    QSize used;
    // For a card placed at x 200, y 40, the area must reach 200 + kCardWidth + 5 across and 40 +
    // kCardHeight + 5 down; expandedTo keeps the largest width and height over all positions.
    for (int i = 1; i <= m_editor.shownPositions(); ++i) {
        const Position& position = m_positions[static_cast<std::size_t>(i - 1)];
        const CardPlace place = m_editor.place(i);
        position.panel->move(place.x, place.y);
        position.panel->show();
        used = used.expandedTo(
            QSize(place.x + kCardWidth + kAreaMargin, place.y + kCardHeight + kAreaMargin));
        // Resized inside the loop, so when a picture fails to load and the loop stops, the area
        // still fits the positions already shown.
        m_area->resize(used);
        showPicture(i);
    }
}

void ReadingsEditorPage::showPicture(int position)
{
    PositionPicture* picture = m_positions[static_cast<std::size_t>(position - 1)].picture;
    QPixmap pixmap = m_empty;
    // With no picture file for the position, the empty picture is shown; an exception from
    // readPixmap leaves the old picture and accessible name in place.
    if (const auto file = m_editor.picture(position))
        pixmap = readPixmap(*file);
    picture->setPixmap(pixmap);
    describe(position);
}

void ReadingsEditorPage::describe(int position)
{
    // "Position 3: Five of Cups, reversed", in the interface language.
    QString name = tr("Position %1: empty").arg(position);
    // A card number outside the title list is named by number, e.g. card 80 with 78 titles gives
    // "Position 3: card 80, reversed".
    if (const std::optional<int> card = m_editor.cardAt(position)) {
        const auto index = static_cast<std::size_t>(*card);
        const QString title = *card >= 0 && index < m_titles.size() ? toQt(m_titles[index])
                                                                    : tr("card %1").arg(*card);
        name = tr("Position %1: %2, %3").arg(position).arg(title, sideName(position));
    }
    m_positions[static_cast<std::size_t>(position - 1)].picture->setAccessibleName(name);
}

QString ReadingsEditorPage::sideName(int position) const
{
    const std::string side = m_editor.orientationAt(position);
    const SpokenWords words = spokenWords();
    // The three known orientation values become interface words; any other stored text is shown as
    // it stands.
    return side == kReversed ? words.reversed
           : side == kBlank  ? words.blank
           : side == kNormal ? words.normal
                             : toQt(side);
}

void ReadingsEditorPage::rebuildChooser()
{
    // Remembered so the preferences handler can tell whether the deck or the default-titles
    // setting changed.
    m_deck = m_state.preferences().get().selectedDeck;
    m_defaultTitles = m_state.preferences().get().defaultTitles;
    // The operation that rebuilt the titles reports a title set that cannot
    // be read; the chooser then keeps what it holds.
    try {
        std::vector<std::string> titles = m_state.titleList();
        std::string size;
        if (m_deck)
            size = deckSize(m_state.selectedDeckFolder());
        // The chooser lists the smaller of the deck's card count, from chooserCardCount of its
        // size (empty with no deck), and the number of titles.
        const int count = std::min(chooserCardCount(size), static_cast<int>(titles.size()));
        // The chosen row is restored after refilling when it is still within the new count.
        const int chosen = m_chooser->currentRow();
        // Blocking signals keeps the clear and refill from reporting selection changes.
        const QSignalBlocker blocker(m_chooser);
        m_chooser->clear();
        for (int i = 0; i < count; ++i)
            m_chooser->addItem(toQt(titles[static_cast<std::size_t>(i)]));
        if (chosen >= 0 && chosen < count)
            m_chooser->setCurrentRow(chosen);
        // Titles are kept only after the refill; a failure in titleList or deckSize comes before
        // the clear, so the chooser and m_titles keep the earlier list.
        m_titles = std::move(titles);
    } catch (const std::exception&) {
        return;
    }
    // Every shown position is described again so its accessible name uses the new titles.
    for (int i = 1; i <= m_editor.shownPositions(); ++i)
        describe(i);
}

void ReadingsEditorPage::edit(const QString& entryFile)
{
    guarded(m_state.prompter(), [&] {
        const fs::path file = toPath(entryFile);
        const Lines document = readLines(file);
        checkSavedReading(document, file.string());
        const fs::path deck = m_state.selectedDeckFolder();
        // A deck that does not fit returns before open, so the page keeps the reading it already
        // shows.
        if (!deckFitsReading(deckSize(deck), document, m_state.prompter()))
            return;
        m_editor.open(file, document, deck);
        showReading();
        emit showRequested();
    });
}

void ReadingsEditorPage::addExistingReading()
{
    guarded(m_state.prompter(), [&] {
        const std::optional<std::string> spread = m_state.selectedSpread();
        // With no spread selected nothing is loaded and the page is not shown.
        if (!spread)
            return;
        const Lines document = readLines(m_state.folder().spreadFile(*spread));
        m_editor.startFromSpread(document, m_state.selectedDeckFolder());
        showReading();
        emit showRequested();
    });
}

void ReadingsEditorPage::selectPosition(int position)
{
    // The editor keeps the selected position; Set then works on it.
    m_editor.select(position);
    m_selected->setText(QString::number(position));
}

void ReadingsEditorPage::Button15Click()
{
    guarded(m_state.prompter(), [&] {
        std::optional<int> card;
        const QListWidgetItem* item = m_chooser->currentItem();
        // A current row that is not selected counts as no card; the editor's set decides what that
        // means.
        if (item && item->isSelected())
            card = m_chooser->row(item);
        // When the editor refuses the change, nothing is redrawn.
        if (!m_editor.set(card, m_reversed->isChecked()))
            return;
        // Only the selected position's picture and description are refreshed.
        showPicture(*m_editor.selected());
    });
}

void ReadingsEditorPage::takeFields()
{
    DiaryEntry& entry = m_editor.entry();
    entry.person = typed(m_person->text(), entry.person);
    entry.dateTime = typed(m_dateTime->text(), entry.dateTime);
    const QString question = m_question->toPlainText();
    // The question is compared as pane text; only a changed question is split back into lines, so
    // an unedited one keeps its stored lines exactly.
    if (question != toQt(paneText(entry.question)))
        entry.question = paneLines(toBytes(question));
}

void ReadingsEditorPage::announceDiary()
{
    m_state.preferences().update(
        [](Preferences& p) { p.savedReadingsStore = settingOfStore(Store::Diary); });
    m_state.storesWritten();
}

void ReadingsEditorPage::ButtonSaveToDiaryClick()
{
    // The fields are taken before saving so the written entry holds what was typed.
    takeFields();
    guarded(m_state.prompter(), [&] { m_editor.saveAsNew(m_state.prompter(), m_state.folder()); });
    announceDiary();
}

void ReadingsEditorPage::Button20Click()
{
    takeFields();
    // Declined stays the outcome when the save throws inside guarded.
    DiarySaveOutcome outcome = DiarySaveOutcome::Declined;
    if (!guarded(m_state.prompter(),
                 [&] { outcome = m_editor.saveChanges(m_state.prompter(), m_state.folder()); }))
        return;
    // A new reading is saved as a new file, with no message, and the list
    // stays on the store it shows; the diary's index learns of the file.
    if (outcome == DiarySaveOutcome::SavedAs)
        m_state.storesWritten();
    // Only a plain save into the diary records the diary as the saved readings' store and tells of
    // success; Declined and SavedAs stop here.
    if (outcome != DiarySaveOutcome::Saved)
        return;
    announceDiary();
    m_state.prompter().tell(Message(kSaveSuccess));
}

} // namespace kestrava
