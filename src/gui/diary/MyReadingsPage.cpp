#include "gui/diary/MyReadingsPage.h"

#include "core/srml/TitleSet.h"
#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/ToggleButton.h"
#include "gui/common/Widgets.h"
#include "gui/diary/JournalBackupPanel.h"
#include "gui/diary/ReadingsCalendar.h"
#include "gui/diary/ReadingsList.h"
#include "gui/diary/ReadingsListModel.h"
#include "gui/diary/ReadingsListNote.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"
#include "gui/models/ReadingSession.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/stats/ReadingSearch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

namespace kestrava {

namespace {

QLineEdit* addDetail(QGridLayout* layout, int row, const QString& name, const QString& caption,
                     QWidget* parent)
{
    const LabeledEdit field = makeLabeledEdit(name, caption, parent);
    field.edit->setReadOnly(true);
    layout->addWidget(field.label, row * 2, 0);
    layout->addWidget(field.edit, row * 2 + 1, 0);
    return field.edit;
}

} // namespace

MyReadingsPage::MyReadingsPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_model(new ReadingsListModel(this)),
      m_proxy(new ReadingsFilterProxy(m_model, this))
{
    auto* group = makeGroup(QStringLiteral("GroupBoxSavedReadings"),
                            tr("Saved KestravaReadings and ZiriVidevavi - The Diary"), this);
    m_database = makeRadio(QStringLiteral("RadioButton4"),
                           tr("Show Saved \"KestravaReadings\" - The Database"), group);
    m_diary = makeRadio(QStringLiteral("RadioButton5"),
                        tr("Show Saved \"ZiriVidevavi\" - The Diary"), group);

    const LabeledEdit filter = makeLabeledEdit(QStringLiteral("EditFilter"), tr("Filter:"), group);
    m_filter = filter.edit;
    m_calendarToggle =
        named(new ToggleButton(tr("Calendar"), group), QStringLiteral("ButtonCalendar"));
    m_export = makeButton(QStringLiteral("ButtonExportJournal"), tr("Export Journal…"), group);
    m_export->setAccessibleName(tr("Export Journal…"));
    m_export->setToolTip(tr("Saves every reading of both stores, card by card, as CSV or JSON."));
    m_export->setAccessibleDescription(m_export->toolTip());
    m_filter->setPlaceholderText(tr("Words, a card, or card: The Tower, reversed, position 3"));
    m_filter->setToolTip(
        tr("Finds words of the name, person, spread, date, question or comments, and the "
           "readings a card fell in by its title. \"card:\" with a card's number or title "
           "finds that card only, and after commas \"reversed\" or \"upright\" and "
           "\"position N\"."));
    m_filter->setAccessibleDescription(m_filter->toolTip());

    // What narrows the list, with the way back to every reading.
    m_narrowed = makeLabel(QStringLiteral("LabelNarrowed"), QString(), group);
    m_narrowed->setWordWrap(true);
    m_showAll = makeButton(QStringLiteral("ButtonShowAll"), tr("Show All"), group);
    m_showAll->setAccessibleName(tr("Show All"));
    m_showAll->setToolTip(tr("Clears the filter, the chosen day and On This Day."));
    m_showAll->setAccessibleDescription(m_showAll->toolTip());
    m_narrowed->hide();
    m_showAll->hide();

    auto* list = named(new ReadingsList(group), QStringLiteral("FileListBox1"));
    list->onActivate = [this] {
        if (m_load->isEnabled())
            Button8Click();
    };
    m_list = list;
    m_list->setModel(m_proxy);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One height for every row: the view need not measure 10,000 names.
    m_list->setUniformItemSizes(true);
    m_list->setAccessibleName(tr("Saved readings"));
    m_onThisDayNote = makeLabel(QStringLiteral("LabelOnThisDay"), QString(), group);
    m_onThisDayNote->hide();

    auto* details = new QGridLayout;
    m_spread = addDetail(details, 0, QStringLiteral("LabeledEdit12"), tr("Spread:"), group);
    m_person = addDetail(details, 1, QStringLiteral("LabeledEdit8"), tr("Person:"), group);
    m_dateTime = addDetail(details, 2, QStringLiteral("LabeledEdit9"), tr("Date and Time:"), group);
    // The question, and the calendar under it while "Calendar" is down.
    auto* questionPage = new QWidget(group);
    const QString questionCaption = tr("Question to the Cards or Notes/Comments:");
    auto* questionLabel = makeLabel(QStringLiteral("Memo1Label"), questionCaption, questionPage);
    m_question = named(new QPlainTextEdit(questionPage), QStringLiteral("Memo1"));
    m_question->setTabChangesFocus(true);
    m_question->setReadOnly(true);
    questionLabel->setBuddy(m_question);
    auto* questionLayout = new QVBoxLayout(questionPage);
    questionLayout->setContentsMargins(0, 0, 0, 0);
    questionLayout->addWidget(questionLabel);
    questionLayout->addWidget(m_question, 1);
    m_calendar = named(new ReadingsCalendar(group), QStringLiteral("ReadingsCalendar"));
    m_calendar->hide();
    details->addWidget(questionPage, 6, 0);
    details->addWidget(m_calendar, 7, 0);
    details->setRowStretch(6, 1);
    details->setRowStretch(7, 0);

    m_load = makeButton(QStringLiteral("Button8"), tr("Load"), group);
    m_edit = makeButton(QStringLiteral("Button19"), tr("Edit"), group);
    m_remove = makeButton(QStringLiteral("Button9"), tr("Remove"), group);
    m_compare = makeButton(QStringLiteral("ButtonCompareVersions"), tr("Compare Versions…"), group);
    m_compare->setAccessibleName(tr("Compare Versions…"));
    m_compare->setToolTip(tr("Shows the selected reading beside the copies a sync tool made of "
                             "it, and keeps the version you choose."));
    m_compare->setAccessibleDescription(m_compare->toolTip());
    m_removeAll = makeButton(QStringLiteral("Button11"), tr("Remove All"), group);
    m_unlock = makeCheck(QStringLiteral("CheckBoxRemoveAllUnlocked"), tr("Unlock Button"), group);
    m_removeAll->setEnabled(false);
    // From the list to the buttons that act on its entry, the catch before the
    // button it unlocks as they stand in the row; the details of the entry
    // come after them.
    QWidget* const order[] = {m_list, m_load, m_edit, m_remove, m_compare, m_unlock, m_removeAll};
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_database);
    listColumn->addWidget(m_diary);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filter.label);
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_calendarToggle);
    filterRow->addWidget(m_export);
    listColumn->addLayout(filterRow);
    auto* narrowedRow = new QHBoxLayout;
    narrowedRow->addWidget(m_narrowed, 1);
    narrowedRow->addWidget(m_showAll);
    listColumn->addLayout(narrowedRow);
    listColumn->addWidget(m_list, 1);
    listColumn->addWidget(m_onThisDayNote);
    auto* listNote = makeLabel(QStringLiteral("LabelListNote"), QString(), group);
    listNote->setWordWrap(true);
    listNote->hide();
    listColumn->addWidget(listNote);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_remove);
    buttons->addWidget(m_compare);
    buttons->addStretch();
    buttons->addWidget(m_unlock);
    buttons->addWidget(m_removeAll);

    auto* columns = new QHBoxLayout;
    columns->addLayout(listColumn, 3);
    columns->addLayout(details, 2);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(columns, 1);
    groupLayout->addLayout(buttons);
    groupLayout->addWidget(new JournalBackupPanel(state, group));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);

    connect(m_filter, &QLineEdit::textChanged, this,
            [this](const QString& text) { narrow([&] { search(text); }); });
    connect(m_export, &QPushButton::clicked, this, [this] { exportJournal(); });
    // Another title set names the cards otherwise.
    connect(&state.preferences(), &PreferencesModel::changed, this, [this] {
        m_titles.reset();
        if (!m_filter->text().isEmpty())
            narrow([&] { search(m_filter->text()); });
    });
    // Beside the calendar the question keeps a few lines and the calendar the
    // rest; without it the question takes the room.
    const int lines = m_question->fontMetrics().lineSpacing();
    m_question->setMinimumHeight(lines * 2 + 12);
    connect(m_calendarToggle, &QPushButton::toggled, this, [this, details, lines](bool on) {
        m_question->setMaximumHeight(on ? lines * 4 + 12 : QWIDGETSIZE_MAX);
        details->setRowStretch(6, on ? 0 : 1);
        details->setRowStretch(7, on ? 1 : 0);
        m_calendar->setVisible(on);
    });
    connect(m_showAll, &QPushButton::clicked, this, &MyReadingsPage::showAll);
    connect(m_calendar, &ReadingsCalendar::dayChosen, this,
            [this](std::optional<int> day) { narrow([&] { m_proxy->setDay(day); }); });
    connect(m_calendar, &ReadingsCalendar::onThisDayChosen, this,
            [this] { narrow([&] { m_proxy->setOnThisDay(m_state.clock().now()); }); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MyReadingsPage::entrySelected);
    // A reset of the rows drops the selection without a word; the entry that
    // was selected is selected again when it is still listed.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &MyReadingsPage::keepSelection);
    // Remove All removes what the list shows: a catch released over one list
    // never holds for another.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &MyReadingsPage::disarm);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &MyReadingsPage::disarm);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &MyReadingsPage::disarm);
    // Why the list is empty, and what narrows it.
    m_listNote = listNote;
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &MyReadingsPage::describeList);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &MyReadingsPage::describeList);
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, &MyReadingsPage::describeList);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, &MyReadingsPage::describeList);
    connect(m_calendar, &ReadingsCalendar::onThisDayChosen, this, &MyReadingsPage::describeList);
    connect(m_calendar, &ReadingsCalendar::dayChosen, this, &MyReadingsPage::describeList);
    connect(m_filter, &QLineEdit::textChanged, this, &MyReadingsPage::describeList);
    describeList();
    connect(m_list, &QListView::doubleClicked, this, [this] {
        if (m_load->isEnabled())
            Button8Click();
    });
    connect(m_load, &QPushButton::clicked, this, &MyReadingsPage::Button8Click);
    connect(m_edit, &QPushButton::clicked, this, &MyReadingsPage::Button19Click);
    connect(m_remove, &QPushButton::clicked, this, &MyReadingsPage::Button9Click);
    connect(m_compare, &QPushButton::clicked, this, &MyReadingsPage::compareVersions);
    connect(m_removeAll, &QPushButton::clicked, this, &MyReadingsPage::Button11Click);
    connect(m_unlock, &QCheckBox::clicked, this, &MyReadingsPage::CheckBoxRemoveAllUnlockedClick);

    auto* binder = new Binder(state.preferences(), this);
    binder->bind<int>({{m_database, 1}, {m_diary, 2}}, &Preferences::savedReadingsStore);
    // Turning either store on, by a click or from code, shows that store.
    binder->onRefresh([this] {
        const Store store = storeOfSetting(m_state.preferences().get().savedReadingsStore);
        if (store != m_store)
            showStore(store);
    });
    m_midnight = new QTimer(this);
    m_midnight->setSingleShot(true);
    connect(m_midnight, &QTimer::timeout, this, &MyReadingsPage::dayMayHaveChanged);
    waitForMidnight();
    const DateTime today = state.clock().now();
    m_calendar->showMonth(today.year, today.month);
    m_calendar->setClock(&state.clock());
    // The store is known before the buttons are set, so its folder is read once.
    m_store = storeOfSetting(state.preferences().get().savedReadingsStore);
    binder->refresh();
    // The store is read on a worker: the page shows at once, and the list
    // fills when the read ends.
    showStore(m_store);
}

Store MyReadingsPage::shownStore() const
{
    return m_store;
}

std::vector<std::string> MyReadingsPage::shownEntries() const
{
    std::vector<std::string> names;
    const int rows = m_proxy->rowCount();
    names.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        names.push_back(m_proxy->entry(row).name);
    return names;
}

StoreIndexModel& MyReadingsPage::shownIndex() const
{
    return m_state.storeIndex(m_store);
}

void MyReadingsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The clear button's icon is the first the program looks up in the icon
    // theme, which costs a start more than the rest of the page: it comes
    // with the page's first show.
    m_filter->setClearButtonEnabled(true);
    nameClearButton();
    // The catch of Remove All never holds over a page switch.
    disarm();
    m_list->clearSelection();
    applyButtonRule();
    noteOnThisDay();
    lookAgainLater();
}

void MyReadingsPage::lookAgainLater()
{
    // Files changed by other programs since the last look: their stamps are
    // looked at on a worker once the page has painted what the index holds,
    // and only changed files are read. What differs shows when the look ends.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            shownIndex().refreshInBackground();
    });
}

void MyReadingsPage::showStore(Store store)
{
    // An entry of one store is never selected in the other.
    m_list->clearSelection();
    m_store = store;
    StoreIndexModel& index = shownIndex();
    // The note counts the store shown, as it is now.
    disconnect(m_indexChanged);
    m_indexChanged =
        connect(&index, &StoreIndexModel::changed, this, &MyReadingsPage::noteOnThisDay);
    // A store read before shows at once and is looked at again after; one
    // not read yet is read on a worker, and says so until the read ends.
    const bool known = index.isRead() || index.isReading();
    if (!known)
        index.readInBackground();
    m_model->setSource(&index);
    m_calendar->setSource(&index);
    listRefreshed();
    noteOnThisDay();
    if (known)
        lookAgainLater();
}

void MyReadingsPage::refreshList()
{
    shownIndex().refresh();
    listRefreshed();
}

void MyReadingsPage::listRefreshed()
{
    m_list->clearSelection();
    applyButtonRule();
    disarm();
}

void MyReadingsPage::narrow(const std::function<void()>& change)
{
    // Dropped first, so the selection never moves to another entry.
    m_list->clearSelection();
    change();
    applyButtonRule();
    disarm();
}

void MyReadingsPage::noteOnThisDay()
{
    // A store still being read is counted when the read ends.
    StoreIndexModel& index = shownIndex();
    if (!index.isRead() || index.isReading()) {
        m_onThisDayNote->hide();
        return;
    }
    const DateTime today = m_state.clock().now();
    m_notedDay = dayNumber(today.year, today.month, today.day);
    const std::size_t count =
        index.index().onThisDay(today.month, today.day, today.year, m_proxy->filter()).size();
    m_onThisDayNote->setText(ReadingsCalendar::onThisDayText(static_cast<int>(count)));
    m_onThisDayNote->setAccessibleName(m_onThisDayNote->text());
    m_onThisDayNote->setVisible(count > 0);
}

void MyReadingsPage::describeList()
{
    const ReadingsListNote note = readingsListNote(
        m_filter->text().trimmed(), m_proxy->onThisDay(), m_proxy->day(), m_proxy->rowCount(),
        m_model->readingCount(), m_model->rowCount() == 0, shownIndex().isReading());
    const QString& narrowed = note.narrowed;
    const QString& text = note.empty;
    m_narrowed->setText(narrowed);
    m_narrowed->setAccessibleName(narrowed);
    m_narrowed->setVisible(!narrowed.isEmpty());
    m_showAll->setVisible(!narrowed.isEmpty());
    m_list->setAccessibleDescription(text.isEmpty() ? narrowed : text);
    if (text == m_listNote->text())
        return;
    m_listNote->setText(text);
    m_listNote->setAccessibleName(text);
    m_listNote->setVisible(!text.isEmpty());
    if (m_listNote->isVisible())
        announce(m_listNote, text);
}

void MyReadingsPage::showAll()
{
    narrow([&] {
        const QSignalBlocker blocker(m_filter);
        m_filter->clear();
        search(QString());
        m_proxy->setDay(std::nullopt);
        m_proxy->setOnThisDay(std::nullopt);
        m_calendar->setChosenDay(std::nullopt);
    });
    describeList();
    m_list->setFocus();
}

void MyReadingsPage::waitForMidnight()
{
    // Looked at again just after the clock's next midnight, and at least
    // hourly, should the computer sleep or its time be set.
    const DateTime now = m_state.clock().now();
    const int secondsLeft = 24 * 3600 - (now.hour * 3600 + now.minute * 60 + now.second);
    m_midnight->start(std::clamp(secondsLeft * 1000 + 500, 1000, 3600 * 1000));
}

void MyReadingsPage::dayMayHaveChanged()
{
    const DateTime now = m_state.clock().now();
    const int today = dayNumber(now.year, now.month, now.day);
    if (today != m_notedDay)
        noteOnThisDay();
    // "On This Day" follows the date to its new day.
    if (const std::optional<DateTime>& listed = m_proxy->onThisDayDate();
        listed && dayNumber(listed->year, listed->month, listed->day) != today)
        narrow([&] { m_proxy->setOnThisDay(now); });
    waitForMidnight();
}

void MyReadingsPage::nameClearButton()
{
    // The filter's clear button is Qt's own, made with the first show.
    const QString name = tr("Clear the filter");
    for (QToolButton* button : m_filter->findChildren<QToolButton*>()) {
        if (!button->objectName().isEmpty())
            continue;
        button->setObjectName(QStringLiteral("ButtonClearFilter"));
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

std::optional<int> MyReadingsPage::selectedRow() const
{
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.constFirst().row();
}

std::optional<std::string> MyReadingsPage::selectedEntry() const
{
    const std::optional<int> row = selectedRow();
    if (!row || *row >= m_proxy->rowCount())
        return std::nullopt;
    return m_proxy->entry(*row).name;
}

void MyReadingsPage::selectRow(int row)
{
    if (row < 0 || row >= m_proxy->rowCount())
        return;
    {
        // Selected without reading the file again: the details come from the index.
        const QSignalBlocker blocker(m_list->selectionModel());
        m_list->selectionModel()->setCurrentIndex(m_proxy->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect);
    }
    m_list->viewport()->update();
    m_selectedName = m_proxy->entry(row).name;
    showDetails(m_proxy->entry(row).details);
}

void MyReadingsPage::keepSelection()
{
    // The rows are those of the index as it is now; the name is the one
    // noted while the selection was made.
    const std::optional<std::string> kept = m_selectedName;
    entrySelected();
    if (!kept || !m_model->rowCount())
        return;
    const std::optional<std::size_t> position = shownIndex().index().find(*kept);
    if (!position)
        return;
    const QModelIndex row = m_proxy->mapFromSource(m_model->index(static_cast<int>(*position)));
    if (!row.isValid())
        return;
    selectRow(row.row());
    applyButtonRule();
}

void MyReadingsPage::showDetails(const std::optional<ReadingDetails>& details)
{
    m_spread->clear();
    m_person->clear();
    m_dateTime->clear();
    m_question->clear();
    if (!details)
        return;
    m_spread->setText(toQt(details->spread));
    m_person->setText(toQt(details->person));
    m_dateTime->setText(toQt(details->dateTime));
    QStringList lines;
    for (const std::string& line : details->question)
        lines << toQt(line);
    m_question->setPlainText(lines.join(QLatin1Char('\n')));
    m_question->moveCursor(QTextCursor::Start);
    m_spread->setCursorPosition(0);
    m_person->setCursorPosition(0);
    m_dateTime->setCursorPosition(0);
}

void MyReadingsPage::entrySelected()
{
    // The details always belong to the selected entry: none, nothing shown.
    showDetails(std::nullopt);
    m_selectedName = selectedEntry();
    if (const std::optional<std::string>& entry = m_selectedName) {
        if (goneFromOutside(*entry))
            return;
        // Read from the file, so a fault in it is told.
        guarded(m_state.prompter(),
                [&] { showDetails(ReadingStore(m_state.folder(), m_store).details(*entry)); });
    }
    applyButtonRule();
}

void MyReadingsPage::applyButtonRule()
{
    const bool selected = selectedEntry().has_value();
    m_load->setEnabled(selected);
    m_remove->setEnabled(selected);
    m_edit->setEnabled(selected && m_store == Store::Diary);
    m_compare->setEnabled(!selectedCopies().empty() || selectedStandsForGoneReading());
}

void MyReadingsPage::applyUnlockRule()
{
    const bool any = m_proxy->rowCount() > 0;
    m_unlock->setEnabled(any);
    m_removeAll->setEnabled(any && m_unlock->isChecked());
}

void MyReadingsPage::disarm()
{
    m_unlock->setChecked(false);
    applyUnlockRule();
}

const std::vector<std::string>& MyReadingsPage::cardTitles()
{
    if (!m_titles) {
        m_titles.emplace();
        // Without a title set the cards are found by their numbers only.
        guarded(m_state.prompter(), [&] {
            TitleSet titleSet;
            loadTitleSet(m_state.folder(), m_state.preferences().get().defaultTitles, titleSet);
            *m_titles = composeTitleList(titleSet);
        });
    }
    return *m_titles;
}

void MyReadingsPage::search(const QString& text)
{
    m_proxy->setFilterText(text);
    ReadingSearch found(text, text.trimmed().isEmpty() ? std::vector<std::string>() : cardTitles());
    if (found.empty())
        m_proxy->setSearch({});
    else
        m_proxy->setSearch([found = std::move(found)](const IndexedReading& entry) {
            return found.matches(entry);
        });
    countWithFilter();
}

void MyReadingsPage::countWithFilter()
{
    m_calendar->setFilter(m_proxy->filter());
    noteOnThisDay();
}

} // namespace kestrava
