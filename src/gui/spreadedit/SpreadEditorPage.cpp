/*
 * Edits one spread design, held in m_design, through a title field, two text editors, a meanings
 * grid, a card count, a design area, and a list of the folder's spread files. Every user edit
 * copies m_design, changes the copy and hands it to commit, which pushes a DesignCommand holding
 * the whole design before and after. The command's redo and undo call applyDesign, the only place
 * here that replaces m_design. applyDesign sets m_applying while it writes the controls, so their
 * change signals do not commit again. Edits with the same merge id and gesture number fold into
 * one undo step.
 */
#include "gui/spreadedit/SpreadEditorPage.h"

#include "core/srml/SectionReader.h"
#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/SpokenCell.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/FolderLists.h"
#include "gui/models/StatusMessages.h"
#include "gui/spreadedit/SpreadDesignArea.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QToolTip>
#include <QUndoStack>

namespace kestrava {

namespace {

// Values returned by DesignCommand::id(). QUndoStack tries to merge a pushed command with the top
// one only when both ids are equal and not -1, so NoMerge keeps each such edit a step of its own.
// KeyMove is a base that markerNudged adds the marker index to, so nudges of different markers
// never merge: marker 3 gives 103 and marker 4 gives 104.
enum MergeId {
    NoMerge = -1,
    TitleEdit = 1,
    DescriptionEdit,
    CommentsEdit,
    TrackBarMove,
    KeyMove = 100
};

// One step of the design: the whole design before and after, so undo
// restores exactly what the user saw.
class DesignCommand : public QUndoCommand
{
public:
    // The gesture number is taken here, before the push, so mergeWith can tell whether two
    // commands came from the same run of typing or keys.
    DesignCommand(SpreadEditorPage& page, SpreadDesign before, SpreadDesign after, int mergeId)
        : m_page(page), m_before(std::move(before)), m_after(std::move(after)), m_id(mergeId),
          m_gesture(page.gesture())
    {
    }
    void undo() override
    {
        // Ending the gesture on undo keeps the next edit from merging into the step that is now on
        // top of the stack.
        m_page.endGesture();
        m_page.applyDesign(m_before);
    }
    void redo() override
    {
        // QUndoStack::push calls redo once to apply the command. m_done tells that first call
        // apart, so only a later, user-driven redo ends the gesture. Ending it on the push would
        // change the gesture number after every command, and no two commands could ever merge.
        if (m_done)
            m_page.endGesture();
        m_done = true;
        m_page.applyDesign(m_after);
    }
    int id() const override { return m_id; }
    bool mergeWith(const QUndoCommand* other) override
    {
        // The cast holds because the stack calls mergeWith only for a command whose id() equals
        // this one's and is not -1.
        const auto* next = static_cast<const DesignCommand*>(other);
        if (next->m_gesture != m_gesture)
            return false;
        // m_before stays as it was and only the newer after is taken, so one undo returns to the
        // state before the whole run. Typing "a", "b", "c" into an empty title gives one step from
        // "" to "abc".
        m_after = next->m_after;
        // Typing that came back to where it began leaves no step behind.
        setObsolete(m_after == m_before);
        return true;
    }

private:
    SpreadEditorPage& m_page;
    SpreadDesign m_before;
    SpreadDesign m_after;
    int m_id;
    int m_gesture;
    bool m_done = false;
};

// The platform's redo keys, with both of the common ones on every platform, each once.
QList<QKeySequence> redoKeys()
{
    // The loop adds Ctrl+Shift+Z and Ctrl+Y only where the platform's list lacks them, so no
    // sequence is bound twice.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// Splits on newlines only, so a line wrapped on screen stays one line. Text "a\n\nb" gives three
// lines, the middle one empty. An empty editor gives an empty list, not one empty line. That
// matches joined, which turns an empty list into "", so an untouched editor compares equal to an
// empty design.
Lines hardLines(const QPlainTextEdit* edit)
{
    const QString text = edit->toPlainText();
    if (text.isEmpty())
        return {};
    Lines lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(toBytes(line));
    return lines;
}

// The inverse of hardLines. applyDesign uses it to compare an editor's text with the design before
// writing to the editor.
QString joined(const Lines& lines)
{
    QStringList parts;
    for (const auto& line : lines)
        parts << toQt(line);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

SpreadEditorPage::SpreadEditorPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_undo(new QUndoStack(this))
{
    m_area = new SpreadDesignArea(state, this);
    connect(m_area, &SpreadDesignArea::markerDropped, this, &SpreadEditorPage::markerDropped);
    connect(m_area, &SpreadDesignArea::markerNudged, this, &SpreadEditorPage::markerNudged);

    // Two columns: a fixed position number and the editable meaning, whose edits reach the
    // itemChanged handler below.
    m_grid = named(new QTableWidget(kMarkerCount, 2, this), QStringLiteral("sg"));
    const QString meaningHeading = tr("Meaning of card in the Spread");
    // The count edit and the track bar have no caption of their own.
    const QString countName = tr("Number of Cards");
    m_grid->setHorizontalHeaderLabels({tr("#"), meaningHeading});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 20);
    m_grid->setColumnWidth(1, 381);
    m_grid->setAccessibleName(meaningHeading);
    // Tab leaves the table; the arrow keys move within it.
    m_grid->setTabKeyNavigation(false);
    const QString empty = tr("empty");
    for (int row = 0; row < kMarkerCount; ++row) {
        m_grid->setRowHeight(row, 20);
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setData(Qt::AccessibleTextRole, tr("Position %1").arg(row + 1));
        // Enabled only, so the number can be neither edited nor selected.
        number->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(row, 0, number);
        m_grid->setItem(row, 1,
                        new SpokenCell(QString(), tr("Position %1 meaning: ").arg(row + 1), empty));
    }

    const LabeledEdit title =
        makeLabeledEdit(QStringLiteral("LESpreadTitle"), tr("Spread Title:"), this);
    m_title = title.edit;
    m_title->setAccessibleName(tr("Spread Title:"));
    auto* descriptionLabel = makeLabel(QStringLiteral("Label54"), tr("Spread Description:"), this);
    m_description = named(new QPlainTextEdit(this), QStringLiteral("MemoSpreadDescription"));
    m_description->setAccessibleName(tr("Spread Description:"));
    m_description->setTabChangesFocus(true);
    descriptionLabel->setBuddy(m_description);
    auto* commentsLabel = makeLabel(QStringLiteral("Label55"), tr("Comments:"), this);
    m_comments = named(new QPlainTextEdit(this), QStringLiteral("MemoSpreadComments"));
    m_comments->setAccessibleName(tr("Comments:"));
    m_comments->setTabChangesFocus(true);
    commentsLabel->setBuddy(m_comments);

    m_addCards = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("LEAddCards"));
    // Two characters hold any two-digit count typed before Set Number of Cards.
    m_addCards->setMaxLength(2);
    m_addCards->setFixedWidth(40);
    m_addCards->setAccessibleName(countName);
    auto* setCards = makeButton(QStringLiteral("BAddCards"), tr("Set Number of Cards"), this);
    m_totalCards = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("LETotalCards"));
    // Kept hidden but written by showCount alongside the visible count edit.
    m_totalCards->hide();
    auto* note = makeLabel(QStringLiteral("Label56"), tr("* - up to 30 cards"), this);
    note->hide();
    m_trackBar = named(new QSlider(Qt::Horizontal, this), QStringLiteral("TrackBar1"));
    // The slider covers every count from 1 to kMarkerCount.
    m_trackBar->setRange(1, kMarkerCount);
    m_trackBar->setAccessibleName(countName);
    auto* newButton = makeButton(QStringLiteral("BNewCSpread"), tr("New"), this);
    m_save = makeButton(QStringLiteral("BSaveCSpread"), tr("Save"), this);
    auto* listLabel = makeLabel(QStringLiteral("Label57"), tr("Spreads List:"), this);
    m_list = named(new QListWidget(this), QStringLiteral("FLBSpreads"));
    m_list->setAccessibleName(tr("Spreads List:"));
    listLabel->setBuddy(m_list);
    m_load = makeButton(QStringLiteral("BLoadCSpread"), tr("Load"), this);
    m_delete = makeButton(QStringLiteral("BDeleteCSpread"), tr("Delete"), this);
    // Screen readers name each button by its own caption.
    for (QPushButton* b : {setCards, newButton, m_save, m_load, m_delete})
        b->setAccessibleName(b->text());

    auto* layout = new QGridLayout(this);
    // The design area fills rows 0 to 7 of the left column, with the meanings grid below it in
    // rows 8 to 11; the fields and buttons take columns 1 to 3.
    layout->addWidget(m_area, 0, 0, 8, 1);
    layout->addWidget(title.label, 0, 1, 1, 3);
    layout->addWidget(m_title, 1, 1, 1, 3);
    layout->addWidget(descriptionLabel, 2, 1, 1, 3);
    layout->addWidget(m_description, 3, 1, 1, 3);
    layout->addWidget(commentsLabel, 4, 1, 1, 3);
    layout->addWidget(m_comments, 5, 1, 1, 3);
    layout->addWidget(m_addCards, 6, 1);
    layout->addWidget(setCards, 6, 2);
    layout->addWidget(m_trackBar, 6, 3);
    layout->addWidget(newButton, 7, 1);
    layout->addWidget(m_save, 7, 2);
    layout->addWidget(m_grid, 8, 0, 4, 1);
    layout->addWidget(listLabel, 8, 1, 1, 3);
    layout->addWidget(m_list, 9, 1, 1, 3);
    layout->addWidget(m_load, 10, 1);
    layout->addWidget(m_delete, 10, 2);

    auto* undo = new QAction(this);
    undo->setShortcut(QKeySequence::Undo);
    // With this context the shortcuts fire only while focus is inside this page.
    undo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QAction::triggered, m_undo, &QUndoStack::undo);
    auto* redo = new QAction(this);
    redo->setShortcuts(redoKeys());
    redo->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(redo, &QAction::triggered, m_undo, &QUndoStack::redo);
    addAction(undo);
    addAction(redo);

    connect(setCards, &QPushButton::clicked, this, &SpreadEditorPage::BAddCardsClick);
    connect(m_addCards, &QLineEdit::returnPressed, this, &SpreadEditorPage::BAddCardsClick);
    connect(m_trackBar, &QSlider::valueChanged, this, &SpreadEditorPage::trackBarChange);
    // A press on the track bar starts a gesture of its own.
    connect(m_trackBar, &QSlider::sliderPressed, this, &SpreadEditorPage::endGesture);
    connect(newButton, &QPushButton::clicked, this, &SpreadEditorPage::BNewCSpreadClick);
    connect(m_save, &QPushButton::clicked, this, &SpreadEditorPage::BSaveCSpreadClick);
    connect(m_load, &QPushButton::clicked, this, &SpreadEditorPage::BLoadCSpreadClick);
    connect(m_delete, &QPushButton::clicked, this, &SpreadEditorPage::BDeleteCSpreadClick);
    // Both signals are needed because the current row and the selection can change independently,
    // and refreshListButtons needs both.
    connect(m_list, &QListWidget::currentRowChanged, this, &SpreadEditorPage::refreshListButtons);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            &SpreadEditorPage::refreshListButtons);
    connect(m_title, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_applying)
            return;
        // The restricted symbols are the ones the save options show.
        const std::string symbols(kRestrictedSymbols);
        SpreadDesign after = m_design;
        after.title = cleanTitle(toBytes(text), symbols);
        // When cleaning changed the text, the field is rewritten and this handler runs again with
        // the clean text. Only that second run commits, so one keystroke still makes one step.
        if (toQt(after.title) != text) {
            // The cursor stays where the user typed: behind what was kept before it.
            const QString kept =
                toQt(cleanTitle(toBytes(text.left(m_title->cursorPosition())), symbols));
            m_title->setText(toQt(after.title)); // re-enters with the clean text
            m_title->setCursorPosition(static_cast<int>(kept.size()));
            return;
        }
        commit(after, TitleEdit);
    });
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        if (m_applying)
            return;
        SpreadDesign after = m_design;
        after.description = hardLines(m_description);
        // DescriptionEdit lets a run of typing merge into one step until the gesture ends.
        commit(after, DescriptionEdit);
    });
    connect(m_comments, &QPlainTextEdit::textChanged, this, [this] {
        if (m_applying)
            return;
        SpreadDesign after = m_design;
        after.comments = hardLines(m_comments);
        commit(after, CommentsEdit);
    });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Column 0 holds the fixed numbers, so only column 1 changes the design; the row is the
        // index into meanings.
        if (m_applying || item->column() != 1)
            return;
        SpreadDesign after = m_design;
        after.meanings[static_cast<std::size_t>(item->row())] = toBytes(item->text());
        commit(after, NoMerge); // one typed meaning, one step
    });
    // The list follows any rebuild of the folder lists, including rebuilds started from other
    // pages.
    connect(&state.lists(), &FolderLists::changed, this, [this] { refillList(); });
    // Focus moving elsewhere ends a run of typing or of arrow keys.
    connect(qApp, &QApplication::focusChanged, this, &SpreadEditorPage::endGesture);

    // Writes the default design into every control so controls and m_design agree from the start,
    // and later edits compare against matching state.
    applyDesign(m_design);
    refillList();
}

void SpreadEditorPage::showEvent(QShowEvent* event)
{
    // Renaming the scroll bars happens on show, after each scroll area has its accessible name.
    QWidget::showEvent(event);
    // A scroll bar speaks the name of what it scrolls, in the language shown.
    for (const QAbstractScrollArea* area : findChildren<QAbstractScrollArea*>())
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            bar->setAccessibleName(area->accessibleName());
    // Selection may have changed while the page was hidden.
    refreshListButtons();
}

void SpreadEditorPage::applyDesign(const SpreadDesign& design)
{
    // While this is set, the change signals fired by the writes below return early instead of
    // committing.
    m_applying = true;
    m_design = design;
    // Each control is written only when its text differs. Setting the same text would still move
    // the editor's cursor and emit change signals.
    if (m_title->text() != toQt(design.title))
        m_title->setText(toQt(design.title));
    if (m_description->toPlainText() != joined(design.description))
        m_description->setPlainText(joined(design.description));
    if (m_comments->toPlainText() != joined(design.comments))
        m_comments->setPlainText(joined(design.comments));
    for (int row = 0; row < kMarkerCount; ++row) {
        const QString meaning = toQt(design.meanings[static_cast<std::size_t>(row)]);
        if (m_grid->item(row, 1)->text() != meaning)
            m_grid->item(row, 1)->setText(meaning);
    }
    m_area->showDesign(design);
    showCount(design.count);
    // Save needs a title, so it is disabled for an untitled design.
    m_save->setEnabled(!design.title.empty());
    m_applying = false;
}

void SpreadEditorPage::showCount(int count)
{
    m_addCards->setText(QString::number(count));
    m_totalCards->setText(QString::number(count));
    // The flag is saved and restored, not cleared, because applyDesign calls this while already
    // applying and must stay flagged until it finishes. Setting it stops setValue from committing
    // through trackBarChange.
    const bool applying = m_applying;
    m_applying = true;
    // A count that comes from elsewhere (undo, Load, the count edit) leaves no stale tip.
    if (m_trackBar->value() != count && m_trackBar->toolTip() == QToolTip::text())
        QToolTip::hideText();
    m_trackBar->setValue(count);
    // The tooltip holds the count so the check above can tell whether the tip on screen belongs to
    // this slider.
    m_trackBar->setToolTip(QString::number(count));
    m_applying = applying;
}

void SpreadEditorPage::commit(SpreadDesign after, int mergeId)
{
    // An edit that changes nothing pushes no step, but Save is still refreshed from the current
    // title.
    if (after == m_design) {
        m_save->setEnabled(!m_design.title.empty());
        return;
    }
    // push runs the command's redo, which applies the new design through applyDesign.
    m_undo->push(new DesignCommand(*this, m_design, std::move(after), mergeId));
}

void SpreadEditorPage::markerDropped(int index, DesignPosition position)
{
    SpreadDesign after = m_design;
    after.markers[static_cast<std::size_t>(index)] = position;
    // Each drop with the mouse is a step of its own.
    commit(after, NoMerge);
}

void SpreadEditorPage::markerNudged(int index, DesignPosition position)
{
    SpreadDesign after = m_design;
    after.markers[static_cast<std::size_t>(index)] = position;
    // Successive key nudges of one marker share an id, so they merge within one gesture.
    commit(after, KeyMove + index);
}

void SpreadEditorPage::BAddCardsClick()
{
    SpreadDesign after = m_design;
    after.count = appliedCount(toBytes(m_addCards->text()), m_design.count);
    // The count is unchanged either when the text was invalid or when it repeated the count.
    // Either way the edits are rewritten with the current count.
    if (after == m_design)
        showCount(m_design.count); // an invalid count restores the previous one
    else
        commit(after, NoMerge);
}

void SpreadEditorPage::trackBarChange(int position)
{
    // showCount's own setValue arrives here with m_applying set and is ignored.
    if (m_applying)
        return;
    SpreadDesign after = m_design;
    after.count = position;
    // A drag merges into one step; pressing the slider again ends the gesture first, which starts
    // a new step.
    commit(after, TrackBarMove);
    showTrackBarTip();
}

void SpreadEditorPage::showTrackBarTip()
{
    // Below the thumb, wherever the pointer is: keys move it as well.
    QStyleOptionSlider option;
    // The option is filled field by field, as QSlider fills it for painting, so the style reports
    // the same handle rectangle the user sees.
    option.initFrom(m_trackBar);
    option.orientation = m_trackBar->orientation();
    option.minimum = m_trackBar->minimum();
    option.maximum = m_trackBar->maximum();
    option.sliderPosition = m_trackBar->sliderPosition();
    option.sliderValue = m_trackBar->value();
    option.singleStep = m_trackBar->singleStep();
    option.pageStep = m_trackBar->pageStep();
    option.tickPosition = m_trackBar->tickPosition();
    // For a horizontal slider a right-to-left layout flips the drawing direction, and inverted
    // appearance flips it back.
    option.upsideDown = m_trackBar->invertedAppearance() != (option.direction == Qt::RightToLeft);
    const QRect thumb = m_trackBar->style()->subControlRect(QStyle::CC_Slider, &option,
                                                            QStyle::SC_SliderHandle, m_trackBar);
    // The tip sits at the handle's bottom-left corner, in screen coordinates, and shows the slider
    // position, which leads the value during a drag.
    QToolTip::showText(m_trackBar->mapToGlobal(thumb.bottomLeft()),
                       QString::number(m_trackBar->sliderPosition()), m_trackBar);
}

void SpreadEditorPage::refillList(const QString& select)
{
    // An empty select keeps the current item by name, since clear() below destroys the items.
    const QString current =
        select.isEmpty() && m_list->currentItem() ? m_list->currentItem()->text() : select;
    m_list->clear();
    for (const auto& file : listSpreadFiles(m_state.folder()))
        m_list->addItem(toQt(file));
    // The remembered name is matched exactly; when the file is gone, no item becomes current.
    if (!current.isEmpty()) {
        const auto found = m_list->findItems(current, Qt::MatchExactly);
        if (!found.isEmpty())
            m_list->setCurrentItem(found.constFirst());
    }
    refreshListButtons();
}

void SpreadEditorPage::refreshListButtons()
{
    // A current item can exist with nothing selected, as after clearSelection, so Load and Delete
    // need both.
    const bool selected =
        m_list->count() > 0 && m_list->currentItem() && m_list->currentItem()->isSelected();
    m_load->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void SpreadEditorPage::BNewCSpreadClick()
{
    // A step like any other, so a design replaced by mistake comes back.
    commit(SpreadDesign{}, NoMerge);
    // After the new empty design no file is chosen, and with no title there is nothing to save,
    // load or delete yet.
    m_list->clearSelection();
    m_list->setCurrentItem(nullptr);
    m_save->setEnabled(false);
    m_load->setEnabled(false);
    m_delete->setEnabled(false);
}

void SpreadEditorPage::BSaveCSpreadClick()
{
    guarded(m_state.prompter(), [this] {
        // The names already listed go to saveDesign along with the design.
        std::vector<std::string> listed;
        for (int i = 0; i < m_list->count(); ++i)
            listed.push_back(toBytes(m_list->item(i)->text()));
        const SaveOutcome outcome =
            saveDesign(m_state.folder(), m_state.prompter(), m_design, listed);
        // Without a title nothing was written, so the lists are not rebuilt.
        if (outcome == SaveOutcome::NoTitle)
            return;
        // A declined save puts focus back on the title, and the lists are still rebuilt below.
        if (outcome == SaveOutcome::Declined)
            m_title->setFocus();
        if (outcome == SaveOutcome::Saved)
            announce(m_save, tr("Saved: %1.srml").arg(toQt(m_design.title)));
        // The New Reading list and this one refill from the folder.
        m_state.lists().rebuildSpreads();
        refillList();
    });
}

void SpreadEditorPage::BLoadCSpreadClick()
{
    if (!m_list->currentItem())
        return;
    SectionSources sources(m_state.folder());
    // The file name comes from the list item, inside the folder's spreads directory.
    sources.spreadEditorFile = m_state.folder().spreads() / toPath(m_list->currentItem()->text());
    const std::string symbols(kRestrictedSymbols);
    // Loading starts from a copy of the current design and fills it through loadDesign.
    SpreadDesign design = m_design;
    LoadReport report;
    const bool loaded =
        guarded(m_state.prompter(), [&] { report = loadDesign(sources, design, symbols); });
    // commit runs whether or not the load completed, so what loadDesign left in the copy becomes
    // one undo step; if nothing changed, nothing is pushed.
    commit(design, NoMerge);
    if (!loaded)
        return;
    m_area->scrollToTop();
    // The status line reports how many positions the file had when only part of it was loaded.
    if (report.truncated) {
        const QString message =
            tr("The spread has %1 positions; the first 30 were loaded.").arg(report.positionLines);
        m_state.status().say(message);
    }
}

void SpreadEditorPage::BDeleteCSpreadClick()
{
    const int index = m_list->currentRow();
    // No current row means nothing to delete.
    if (index < 0)
        return;
    const std::string file = toBytes(m_list->currentItem()->text());
    // Starts as yes, so only an explicit No skips the refill; a call that does not return normally
    // still leads to the list being read again.
    bool answeredYes = true;
    // A file that cannot go is named in the message; the list is read again all the same.
    guarded(m_state.prompter(),
            [&] { answeredYes = deleteSpreadFile(m_state.folder(), m_state.prompter(), file); });
    if (!answeredYes)
        return;
    m_state.lists().rebuildSpreads();
    refillList();
    // The row to select is worked out from the deleted index and the new count; a negative result
    // leaves nothing selected.
    const int next = selectionAfterDelete(index, m_list->count());
    m_list->setCurrentRow(next);
    if (next < 0)
        m_list->clearSelection();
    refreshListButtons();
}

} // namespace kestrava
