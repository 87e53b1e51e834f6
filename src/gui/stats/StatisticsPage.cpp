/*
 * Builds the statistics page's choices (two store check boxes, a period list whose last entry
 * shows a pair of date fields, a person list, and a refresh button) and keeps the figures below
 * them in step with those choices. reload() starts background reads of unread store indexes and
 * takes a snapshot of both indexes when their generations differ from the ones last counted. It
 * also loads the card titles and suit names, and calls count() only when the readings, the titles
 * or the day changed. count() packs the current choices and the last snapshot into a request for
 * the StatisticsCount worker. The worker's counted signal reaches takeFigures, which rebuilds the
 * person list and lets showFigures fill the summary, the note and the four pattern panels.
 * Changing any choice calls count() directly and reuses the snapshot already taken.
 */
#include "gui/stats/StatisticsPage.h"

#include "core/Error.h"
#include "core/srml/TitleSet.h"
#include "core/stats/Patterns.h"
#include "core/stats/StatsReport.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/StoreIndexModel.h"
#include "gui/stats/CardsPanel.h"
#include "gui/stats/MonthsPanel.h"
#include "gui/stats/PairsPanel.h"
#include "gui/stats/PatternSource.h"
#include "gui/stats/StalkersPanel.h"

#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrava {

namespace {

// The entries of the period's list, in order; the last one takes its days from the date fields.
constexpr Period kPeriods[] = {Period::All,        Period::Last7Days, Period::Last30Days,
                               Period::Last90Days, Period::ThisYear,  Period::Last12Months};
// Equals the size of kPeriods, 6, which is the index of the seventh and last combo entry,
// "From-to". Entries 0 to 5 map to kPeriods by the same index, so the combo's items and this array
// must stay in the same order.
constexpr int kFromTo = static_cast<int>(std::size(kPeriods));

// Converts a calendar date to the day number that StatsFilter compares. It uses the same dayNumber
// that reload() and count() apply to today, so a chosen day and today are on one scale.
int dayOf(const QDate& date)
{
    return dayNumber(date.year(), date.month(), date.day());
}

// What a label says: the figures it shows, and what they are.
void nameByText(QLabel* label, const QString& what)
{
    // A label with no text still gets a useful name: the fixed 'what'. The name is a copy of the
    // text at this moment, so it must be set again after every setText, as showFigures and reload
    // do.
    label->setAccessibleName(label->text().isEmpty() ? what : label->text());
    label->setAccessibleDescription(what);
}

} // namespace

StatisticsPage::StatisticsPage(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state),
      m_database(makeCheck(QStringLiteral("CheckBoxStatsDatabase"), tr("Database"), this)),
      m_diary(makeCheck(QStringLiteral("CheckBoxStatsDiary"), tr("Diary"), this)),
      m_period(named(new QComboBox(this), QStringLiteral("ComboBoxStatsPeriod"))),
      m_fromLabel(makeLabel(QStringLiteral("LabelStatsFrom"), tr("From:"), this)),
      m_from(named(new QDateEdit(this), QStringLiteral("DateEditStatsFrom"))),
      m_toLabel(makeLabel(QStringLiteral("LabelStatsTo"), tr("To:"), this)),
      m_to(named(new QDateEdit(this), QStringLiteral("DateEditStatsTo"))),
      m_person(named(new QComboBox(this), QStringLiteral("ComboBoxStatsPerson"))),
      m_refresh(makeButton(QStringLiteral("ButtonStatsRefresh"), tr("Refresh"), this)),
      m_tabs(named(new QTabWidget(this), QStringLiteral("TabWidgetStats"))),
      m_note(makeLabel(QStringLiteral("LabelStatsNote"), QString(), this)),
      m_summary(makeLabel(QStringLiteral("LabelStatsSummary"), QString(), this)),
      m_cardsPanel(named(new CardsPanel(state, this), QStringLiteral("PanelStatsCards"))),
      m_stalkers(named(new StalkersPanel(state, this), QStringLiteral("PanelStatsStalkers"))),
      m_pairs(named(new PairsPanel(state, this), QStringLiteral("PanelStatsPairs"))),
      m_months(named(new MonthsPanel(this), QStringLiteral("PanelStatsMonths"))),
      m_count(new StatisticsCount(this))
{
    // These defaults are set before any signal is connected, so they cause no count.
    m_database->setChecked(true);
    m_diary->setChecked(true);
    // The first entry added becomes current, so the page starts on "All". The order here must
    // match kPeriods followed by "From-to".
    m_period->addItems({tr("All"), tr("Last 7 days"), tr("Last 30 days"), tr("Last 90 days"),
                        tr("This year"), tr("Last 12 months"), tr("From-to")});
    auto* periodLabel = makeLabel(QStringLiteral("LabelStatsPeriod"), tr("Period:"), this);
    periodLabel->setBuddy(m_period);
    // The days of "From-to": the last 30 days until they are chosen.
    const DateTime now = m_state.clock().now();
    // Today comes from the application's clock rather than the system date, matching the clock
    // that filter() and count() read.
    const QDate today(now.year, now.month, now.day);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Both fields start at today; only the "From:" field is then moved back 30 days, so the
        // default span ends today.
        edit->setDate(today);
    }
    m_from->setDate(today.addDays(-30));
    m_fromLabel->setBuddy(m_from);
    m_toLabel->setBuddy(m_to);
    m_from->setAccessibleName(tr("From:"));
    m_to->setAccessibleName(tr("To:"));
    auto* personLabel = makeLabel(QStringLiteral("LabelStatsPerson"), tr("Person:"), this);
    personLabel->setBuddy(m_person);
    m_person->setAccessibleName(tr("Person:"));
    // Entry 0 carries no data. filter() and fillPersons treat only an index above 0 as a chosen
    // person.
    m_person->addItem(tr("Everyone"));
    m_person->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The period starts at "All", so this hides the four date widgets.
    showPeriodDays();
    m_database->setAccessibleName(tr("Database"));
    m_diary->setAccessibleName(tr("Diary"));
    m_period->setAccessibleName(tr("Period:"));
    m_refresh->setAccessibleName(tr("Refresh"));

    for (QLabel* label : {m_note, m_summary}) {
        label->setWordWrap(true);
        // Makes the summary and note selectable, so their figures can be copied.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // Both labels are still empty here, so their accessible names are just "Note" and "Summary".
    nameByText(m_note, tr("Note"));
    nameByText(m_summary, tr("Summary"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_database);
    controls->addWidget(m_diary);
    controls->addSpacing(16);
    controls->addWidget(periodLabel);
    controls->addWidget(m_period);
    controls->addSpacing(16);
    controls->addWidget(personLabel);
    controls->addWidget(m_person);
    controls->addStretch();
    controls->addWidget(m_refresh);
    // The days of "From-to" under the period, shown while it is chosen.
    auto* days = new QHBoxLayout;
    days->addWidget(m_fromLabel);
    days->addWidget(m_from);
    days->addSpacing(8);
    days->addWidget(m_toLabel);
    days->addWidget(m_to);
    days->addStretch();

    m_tabs->addTab(m_cardsPanel, tr("Cards"));
    m_tabs->addTab(m_stalkers, tr("Coming back"));
    m_tabs->addTab(m_pairs, tr("Together"));
    m_tabs->addTab(m_months, tr("Months"));
    m_tabs->setAccessibleName(tr("Figures"));
    m_tabs->tabBar()->setAccessibleName(tr("Figures"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addLayout(controls);
    layout->addLayout(days);
    layout->addWidget(m_summary);
    layout->addWidget(m_note);
    layout->addWidget(m_tabs, 1);

    // Tab goes through the choices, then into the figures' tabs and the controls of the one shown.
    QWidget* order[] = {m_database, m_diary,  m_period,  m_from,
                        m_to,       m_person, m_refresh, m_tabs->tabBar()};
    // Links each widget to the next. The eight widgets give seven setTabOrder calls, which is why
    // the loop starts at 1.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Toggling a store only recounts the snapshot already taken with the new filter; it reads
    // nothing from disk.
    for (QCheckBox* store : {m_database, m_diary})
        connect(store, &QCheckBox::toggled, this, [this] { count(); });
    // The date fields are shown or hidden first, then counted, since filter() reads the period
    // index.
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] {
        showPeriodDays();
        count();
    });
    for (QDateEdit* edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            // The dates matter only under "From-to". Under any other period filter() ignores them,
            // so editing them causes no count.
            if (m_period->currentIndex() == kFromTo)
                count();
        });
    connect(m_person, &QComboBox::currentIndexChanged, this, [this] { count(); });
    // Each finished count arrives here on the page's thread.
    connect(m_count, &StatisticsCount::counted, this,
            [this](const std::shared_ptr<const CountedFigures>& figures) { takeFigures(figures); });
    // Refresh forces a count and, through the default lookAtFiles, asks every index that is
    // already read to look at its files again.
    connect(m_refresh, &QPushButton::clicked, this, [this] { reload(true); });
    // A store changed by another program, seen by its watch: counted again
    // from what the index now holds.
    for (Store store : {Store::Database, Store::Diary})
        connect(&state.storeIndex(store), &StoreIndexModel::changed, this, [this] {
            // A hidden page skips the work; showEvent reloads when it next appears. The files are
            // not looked at again, because this signal already reports the index's change.
            if (isVisible())
                reload(false, false);
        });
}

void StatisticsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown with what the indexes hold (counted now on a first show); the
    // stores' files are looked at on a worker once the page has painted, and
    // what differs is counted when the look ends.
    if (!m_counted)
        reload(false, false);
    // The zero delay queues the lambda behind events already pending, so the page paints first.
    // This second reload counts only if something changed since the first one, otherwise it does
    // nothing; then both indexes check their files in the background.
    QTimer::singleShot(0, this, [this] {
        // The page may have been hidden before the queued call runs.
        if (!isVisible())
            return;
        reload(false, false);
        for (Store store : {Store::Database, Store::Diary})
            m_state.storeIndex(store).refreshInBackground();
    });
}

// Nothing is counted while either index is still reading. The return leaves m_counted as it was,
// so the index's later changed signal triggers a full count.
void StatisticsPage::reload(bool force, bool lookAtFiles)
{
    // A store not read yet is read on a worker; the page counts when the
    // read ends (its index says it changed), and says so meanwhile.
    bool reading = false;
    for (Store store : {Store::Database, Store::Diary}) {
        StoreIndexModel& index = m_state.storeIndex(store);
        // An unread index is started on a worker; an index already read is refreshed only when
        // lookAtFiles is set.
        if (!index.isRead())
            index.readInBackground();
        else if (lookAtFiles)
            index.refresh();
        reading = reading || index.isReading();
    }
    if (reading) {
        // The waiting message appears only before any figures exist; figures already shown stay
        // until new ones arrive.
        if (!m_figures) {
            m_summary->setText(tr("Reading the saved readings…"));
            m_summary->show();
            nameByText(m_summary, tr("Summary"));
        }
        return;
    }
    std::vector<std::uint64_t> generations;
    for (Store store : {Store::Database, Store::Diary})
        generations.push_back(m_state.storeIndex(store).index().generation());
    // On the first call m_counted is empty, so this is true. Later it compares both generations:
    // for example, {3, 5} counted against {3, 6} now means the diary changed, so a new snapshot is
    // taken.
    const bool readingsChanged = force || !m_counted || *m_counted != generations;
    if (readingsChanged) {
        // A copy for the worker: the indexes change on this thread meanwhile.
        m_readings = m_snapshots.take({&m_state.storeIndex(Store::Database).index(),
                                       &m_state.storeIndex(Store::Diary).index()});
    }
    // If loading the title set throws, guarded reports it to the prompter and these vectors stay
    // empty; title() then falls back to card numbers.
    std::vector<std::string> titles;
    std::vector<std::string> suits;
    // Without a title set the cards go by their identifiers.
    guarded(m_state.prompter(), [&] {
        TitleSet titleSet;
        loadTitleSet(m_state.folder(), m_state.preferences().get().defaultTitles, titleSet);
        titles = composeTitleList(titleSet);
        for (int s = 0; s < 4; ++s)
            suits.push_back(titleSet.suit(s));
    });
    const DateTime now = m_state.clock().now();
    const int today = dayNumber(now.year, now.month, now.day);
    // A new day alone forces a recount, because relative periods such as "Last 7 days" move with
    // it. A change of titles or suits recounts from the existing snapshot.
    const bool changed =
        readingsChanged || titles != m_titles || suits != m_suits || today != m_countedDay;
    m_titles = std::move(titles);
    m_suits = std::move(suits);
    m_countedDay = today;
    // The generations are stored even when count() is skipped, so the same state does not cause a
    // count again.
    m_counted = std::move(generations);
    if (changed)
        count();
}

StatsFilter StatisticsPage::filter() const
{
    StatsFilter chosen;
    chosen.database = m_database->isChecked();
    chosen.diary = m_diary->isChecked();
    const int period = m_period->currentIndex();
    // The two days are passed exactly as chosen and are not swapped. A "To:" day before the
    // "From:" day comes back as InvertedPeriod, which showFigures explains.
    if (period == kFromTo) {
        chosen.sinceDay = dayOf(m_from->date());
        chosen.untilDay = dayOf(m_to->date());
    } else {
        // The clamp turns index -1, from an empty combo, into "All". Indexes 0 to 5 pass through
        // unchanged.
        applyPeriod(chosen, kPeriods[std::clamp(period, 0, kFromTo - 1)], m_state.clock().now());
    }
    // The person's byte-array data is the name stored by fillPersons.
    if (m_person->currentIndex() > 0)
        chosen.person = m_person->currentData().toByteArray().toStdString();
    return chosen;
}

void StatisticsPage::showPeriodDays()
{
    // The date widgets are visible only while "From-to" is the current period.
    const bool fromTo = m_period->currentIndex() == kFromTo;
    for (QWidget* part : {static_cast<QWidget*>(m_fromLabel), static_cast<QWidget*>(m_from),
                          static_cast<QWidget*>(m_toLabel), static_cast<QWidget*>(m_to)})
        part->setVisible(fromTo);
}

void StatisticsPage::count()
{
    // Before reload has taken a snapshot there is nothing to count. The choice takes effect with
    // the first count after the snapshot is taken.
    if (!m_readings)
        return;
    CountRequest request;
    // The request shares the snapshot pointer, so the worker reads a copy that the indexes' later
    // changes do not touch.
    request.readings = m_readings;
    request.filter = filter();
    request.deckSize = deckSizeOf(m_state.preferences().get().cardSet);
    request.pairs = m_pairs->options();
    request.spread = m_cardsPanel->chosenSpread();
    request.card = m_cardsPanel->chosenCard();
    const DateTime now = m_state.clock().now();
    request.today = dayNumber(now.year, now.month, now.day);
    m_count->start(std::move(request));
}

void StatisticsPage::takeFigures(const std::shared_ptr<const CountedFigures>& figures)
{
    // A failed count is rethrown inside guarded so the prompter reports it. The figures and person
    // list already shown stay unchanged.
    if (figures->failure) {
        guarded(m_state.prompter(), [&] { std::rethrow_exception(figures->failure); });
        return;
    }
    m_figures = figures;
    // The person list is rebuilt before the figures are shown, from the persons this count found.
    fillPersons(figures->persons);
    showFigures();
}

void StatisticsPage::fillPersons(const std::vector<std::string>& persons)
{
    // The current person is remembered by its stored name, not its index, because the list is
    // rebuilt.
    const std::string chosen =
        m_person->currentIndex() > 0 ? m_person->currentData().toByteArray().toStdString() : "";
    // Blocking signals keeps clear, addItem and setCurrentIndex from emitting currentIndexChanged,
    // which would call count() again for every figures update. After clear, "Everyone" is current
    // unless a match is found below.
    const QSignalBlocker blocker(m_person);
    m_person->clear();
    m_person->addItem(tr("Everyone"));
    for (const std::string& name : persons) {
        m_person->addItem(toQt(name), QByteArray::fromStdString(name));
        // Matching uses samePerson rather than plain equality. If several names match, the last
        // one stays current.
        if (!chosen.empty() && samePerson(name, chosen))
            m_person->setCurrentIndex(m_person->count() - 1);
    }
}

QString StatisticsPage::storeName(Store store) const
{
    return store == Store::Diary ? tr("Diary") : tr("Database");
}

QString StatisticsPage::title(int card) const
{
    // Casting to size_t turns a negative card into a huge index, so it falls back to its number.
    // For example, with 78 titles, card 80 shows as "80" and card -1 shows as "-1".
    return static_cast<std::size_t>(card) < m_titles.size()
               ? toQt(m_titles[static_cast<std::size_t>(card)])
               : QString::number(card);
}

void StatisticsPage::showFigures()
{
    if (!m_figures)
        return;
    const StatsFilter& chosen = m_figures->filter;
    const CardStatistics& stats = m_figures->stats;

    QStringList summary;
    if (stats.readings > 0) {
        // The fair count is shown with two decimals in the current locale's number format.
        summary << tr("Readings: %1. Cards that fell: %2. A fair shuffle gives each card %3.")
                       .arg(stats.readings)
                       .arg(stats.falls)
                       .arg(QLocale().toString(stats.fairCount(), 'f', 2));
        QStringList shares;
        // Majors, the four suits, reversed, blank.
        const std::vector<ShareLine> lines = shareLines(stats, m_suits);
        // Index 0 is the majors, 1 to 4 are the four suits named by lines[i].name, 5 is reversed
        // and 6 is blank. Any further line keeps its own name.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString name = i == 0   ? tr("Majors")
                                 : i == 5 ? tr("Reversed")
                                 : i == 6 ? tr("Blank")
                                          : toQt(lines[i].name);
            shares << name + QLatin1Char(' ') + percentText(lines[i].count, lines[i].whole);
        }
        summary << shares.join(QStringLiteral(" · "));
        QStringList top;
        // Shows at most five cards, each with its fall count.
        for (int card : stats.mostFrequent(5))
            top << QStringLiteral("%1 (%2)")
                       .arg(title(card))
                       .arg(stats.cards[static_cast<std::size_t>(card)].count);
        summary << tr("Most frequent:") + QLatin1Char(' ') + top.join(QStringLiteral(", "));
    }
    m_summary->setText(summary.join(QLatin1Char('\n')));
    // With no readings the summary stays empty and is hidden.
    m_summary->setVisible(!summary.isEmpty());
    nameByText(m_summary, tr("Summary"));

    QStringList note;
    if (stats.readings == 0)
        note << tr("No saved readings to count.");
    // An empty answer says why.
    if (m_figures->noReadings) {
        // The cases add lines below "No saved readings to count."; EmptyStores adds no line of its
        // own.
        switch (*m_figures->noReadings) {
        case NoReadings::InvertedPeriod:
            note << tr("The period ends before it starts: choose a \"To:\" day on or after the "
                       "\"From:\" day.");
            break;
        case NoReadings::EmptyStores:
            break;
        case NoReadings::UnknownPerson:
            note << tr("No saved reading is of this person.");
            break;
        case NoReadings::EmptyPeriod:
            note << tr("No saved reading is dated within the period.");
            break;
        }
    }
    if (m_figures->afterToday > 0)
        note << tr("%n reading(s) dated after today, counted.", nullptr, m_figures->afterToday);
    if (stats.undated > 0)
        note << tr("%n reading(s) with a date that none of the date-time patterns reads: counted "
                   "under \"All\" only.",
                   nullptr, stats.undated);
    if (!stats.malformed.empty()) {
        QStringList names;
        for (const MalformedReading& bad : stats.malformed)
            names << storeName(bad.store) + QLatin1Char('/') + toQt(bad.entry);
        // Each unreadable reading is listed as store name, slash, entry.
        note << tr("%n saved reading(s) could not be read and were not counted: %1", nullptr,
                   static_cast<int>(stats.malformed.size()))
                    .arg(names.join(QStringLiteral(", ")));
    }
    m_note->setText(note.join(QLatin1Char('\n')));
    // The note is hidden when no line was added.
    m_note->setVisible(!note.isEmpty());
    nameByText(m_note, tr("Note"));

    // One source is shared by all four panels. It holds the figures pointer, so the panels keep
    // the counted data alive.
    PatternSource source;
    source.collection = m_figures->collection.get();
    source.filter = chosen;
    source.counted = m_figures;
    source.deckSize = m_figures->deckSize;
    source.titles = m_titles;
    source.suits = m_suits;
    for (PatternPanel* panel :
         {static_cast<PatternPanel*>(m_cardsPanel), static_cast<PatternPanel*>(m_stalkers),
          static_cast<PatternPanel*>(m_pairs), static_cast<PatternPanel*>(m_months)})
        panel->setSource(source);
    // The chart's description is the summary and note text joined by a newline.
    m_cardsPanel->describeChart(m_summary->text() + QLatin1Char('\n') + m_note->text());
}

} // namespace kestrava
