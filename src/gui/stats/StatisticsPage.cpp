#include "gui/stats/StatisticsPage.h"

#include "core/Error.h"
#include "core/cards/Card.h"
#include "core/srml/TitleSet.h"
#include "core/stats/Patterns.h"
#include "core/stats/StatsReport.h"
#include "gui/app/AppState.h"
#include "gui/common/Guard.h"
#include "gui/common/SpokenCell.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/diary/StoreIndexModel.h"
#include "gui/reading/ReadingSession.h"
#include "gui/stats/MonthsPanel.h"
#include "gui/stats/PairsPanel.h"
#include "gui/stats/PatternSource.h"
#include "gui/stats/StalkersPanel.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

constexpr int kStoreRole = Qt::UserRole;
constexpr int kEntryRole = Qt::UserRole + 1;
constexpr int kCardRole = Qt::UserRole + 2;

// The entries of the period's list, in order; the last one takes its days from the date fields.
constexpr Period kPeriods[] = {Period::All,        Period::Last7Days, Period::Last30Days,
                               Period::Last90Days, Period::ThisYear,  Period::Last12Months};
constexpr int kFromTo = static_cast<int>(std::size(kPeriods));

int dayOf(const QDate& date)
{
    return dayNumber(date.year(), date.month(), date.day());
}

// What a label says: the figures it shows, and what they are.
void nameByText(QLabel* label, const QString& what)
{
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
      m_tabs(named(new QTabWidget(this), QStringLiteral("TabWidgetStats"))), m_chart(new QChart),
      m_chartView(named(new QChartView(m_chart, this), QStringLiteral("ChartViewStats"))),
      m_note(makeLabel(QStringLiteral("LabelStatsNote"), QString(), this)),
      m_summary(makeLabel(QStringLiteral("LabelStatsSummary"), QString(), this)),
      m_cardCaption(makeLabel(QStringLiteral("LabelStatsCard"),
                              tr("Click a bar, or press Enter on a card, to list its readings."),
                              this)),
      m_cards(named(new QTableWidget(this), QStringLiteral("GridStatsCards"))),
      m_readings(named(new QTreeWidget(this), QStringLiteral("TreeStatsReadings"))),
      m_spread(named(new QComboBox(this), QStringLiteral("ComboBoxStatsSpread"))),
      m_positions(named(new QTableWidget(this), QStringLiteral("GridStatsPositions"))),
      m_stalkers(named(new StalkersPanel(state, this), QStringLiteral("PanelStatsStalkers"))),
      m_pairs(named(new PairsPanel(state, this), QStringLiteral("PanelStatsPairs"))),
      m_months(named(new MonthsPanel(this), QStringLiteral("PanelStatsMonths")))
{
    m_database->setChecked(true);
    m_diary->setChecked(true);
    m_period->addItems({tr("All"), tr("Last 7 days"), tr("Last 30 days"), tr("Last 90 days"),
                        tr("This year"), tr("Last 12 months"), tr("From-to")});
    auto* periodLabel = makeLabel(QStringLiteral("LabelStatsPeriod"), tr("Period:"), this);
    periodLabel->setBuddy(m_period);
    // The days of "From-to": the last 30 days until they are chosen.
    const DateTime now = m_state.clock().now();
    const QDate today(now.year, now.month, now.day);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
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
    m_person->addItem(tr("Everyone"));
    m_person->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    showPeriodDays();
    auto* spreadLabel = makeLabel(QStringLiteral("LabelStatsSpread"), tr("Spread:"), this);
    spreadLabel->setBuddy(m_spread);

    m_database->setAccessibleName(tr("Database"));
    m_diary->setAccessibleName(tr("Diary"));
    m_period->setAccessibleName(tr("Period:"));
    m_refresh->setAccessibleName(tr("Refresh"));
    m_chartView->setAccessibleName(tr("Card frequencies chart"));
    m_readings->setAccessibleName(
        tr("Click a bar, or press Enter on a card, to list its readings."));
    m_spread->setAccessibleName(tr("Spread:"));
    m_positions->setAccessibleName(tr("Most frequent cards"));
    m_cards->setAccessibleName(tr("Every card: times fallen and reversed"));

    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setMargins(QMargins(2, 2, 2, 2));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumHeight(250);
    for (QLabel* label : {m_note, m_summary}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    nameByText(m_note, tr("Note"));
    nameByText(m_summary, tr("Summary"));
    m_cardCaption->setAccessibleName(m_cardCaption->text());

    m_readings->setColumnCount(4);
    m_readings->setHeaderLabels({tr("Reading"), tr("Store"), tr("Date and Time"), tr("Position")});
    m_readings->setRootIsDecorated(false);
    m_readings->setColumnWidth(0, 100);
    m_readings->setColumnWidth(1, 62);
    m_readings->setColumnWidth(2, 114);
    m_positions->setColumnCount(3);
    m_positions->setHorizontalHeaderLabels({tr("#"), tr("Meaning"), tr("Most frequent cards")});
    m_positions->verticalHeader()->hide();
    m_positions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_positions->setColumnWidth(0, 24);
    m_positions->setColumnWidth(1, 110);
    m_positions->horizontalHeader()->setStretchLastSection(true);
    m_cards->setColumnCount(3);
    m_cards->setHorizontalHeaderLabels({tr("Card"), tr("Fell"), tr("Reversed")});
    m_cards->verticalHeader()->hide();
    m_cards->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cards->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_cards->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cards->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column : {1, 2})
        m_cards->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_cards->verticalHeader()->setDefaultSectionSize(m_cards->fontMetrics().height() + 6);
    // Tab leaves the tables; the arrow keys move within them.
    for (QTableWidget* table : {m_cards, m_positions})
        table->setTabKeyNavigation(false);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_database);
    controls->addWidget(m_diary);
    controls->addSpacing(16);
    controls->addWidget(periodLabel);
    controls->addWidget(m_period);
    controls->addWidget(m_fromLabel);
    controls->addWidget(m_from);
    controls->addWidget(m_toLabel);
    controls->addWidget(m_to);
    controls->addSpacing(16);
    controls->addWidget(personLabel);
    controls->addWidget(m_person);
    controls->addStretch();
    controls->addWidget(m_refresh);

    // The cards' table beside the readings it lists, under the caption that says how.
    auto* cardsAndReadings = new QHBoxLayout;
    cardsAndReadings->addWidget(m_cards, 1);
    cardsAndReadings->addWidget(m_readings, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(m_cardCaption);
    left->addLayout(cardsAndReadings);
    auto* spreadRow = new QHBoxLayout;
    spreadRow->addWidget(spreadLabel);
    spreadRow->addWidget(m_spread, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(spreadRow);
    right->addWidget(m_positions);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(left, 3);
    bottom->addLayout(right, 2);

    auto* cardsPage = named(new QWidget(m_tabs), QStringLiteral("TabStatsCards"));
    auto* cardsLayout = new QVBoxLayout(cardsPage);
    cardsLayout->setContentsMargins(2, 2, 2, 2);
    cardsLayout->addWidget(m_chartView, 3);
    cardsLayout->addLayout(bottom, 2);
    m_tabs->addTab(cardsPage, tr("Cards"));
    m_tabs->addTab(m_stalkers, tr("Coming back"));
    m_tabs->addTab(m_pairs, tr("Together"));
    m_tabs->addTab(m_months, tr("Months"));
    m_tabs->setAccessibleName(tr("Figures"));
    m_tabs->tabBar()->setAccessibleName(tr("Figures"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addLayout(controls);
    layout->addWidget(m_summary);
    layout->addWidget(m_note);
    layout->addWidget(m_tabs, 1);

    // Tab goes through the choices, then into the figures' tabs and the controls of the one shown.
    QWidget* order[] = {m_database, m_diary,  m_period,  m_from,
                        m_to,       m_person, m_refresh, m_tabs->tabBar()};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QCheckBox* store : {m_database, m_diary})
        connect(store, &QCheckBox::toggled, this, [this] {
            fillPersons();
            showFigures();
        });
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] {
        showPeriodDays();
        showFigures();
    });
    for (QDateEdit* edit : {m_from, m_to})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (m_period->currentIndex() == kFromTo)
                showFigures();
        });
    connect(m_person, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { reload(true); });
    connect(m_spread, &QComboBox::currentIndexChanged, this, [this] { showSpread(); });
    // Enter (or a double click) on a card lists its readings, as a click on its bar does.
    connect(m_cards, &QTableWidget::activated, this, [this](const QModelIndex& index) {
        if (const QTableWidgetItem* item = m_cards->item(index.row(), 0))
            showCard(item->data(kCardRole).toInt());
    });
    connect(m_readings, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { loadReading(item); });
    connect(&state, &AppState::savedReadingsChanged, this, [this] {
        if (isVisible())
            reload(false);
    });
}

void StatisticsPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown with what the indexes hold (counted now on a first show); the
    // stores' files are looked at once the page has painted.
    if (!m_counted)
        reload(false, false);
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            reload(false);
    });
}

void StatisticsPage::reload(bool force, bool lookAtFiles)
{
    std::vector<std::uint64_t> generations;
    for (Store store : {Store::Database, Store::Diary}) {
        StoreIndexModel& index = m_state.storeIndex(store);
        if (lookAtFiles || !index.isRead())
            index.refresh();
        generations.push_back(index.index().generation());
    }
    const bool readingsChanged = force || !m_counted || *m_counted != generations;
    if (readingsChanged) {
        m_collection = ReadingCollection();
        for (Store store : {Store::Database, Store::Diary})
            m_state.storeIndex(store).index().collectInto(m_collection);
    }
    std::vector<std::string> titles;
    std::vector<std::string> suits;
    // Without a title set the cards go by their identifiers.
    guarded(m_state.prompter(), [&] {
        TitleSet titleSet;
        loadTitleSet(m_state.folder(), m_state.preferences.defaultTitles, titleSet);
        titles = composeTitleList(titleSet);
        for (int s = 0; s < 4; ++s)
            suits.push_back(titleSet.suit(s));
    });
    const DateTime now = m_state.clock().now();
    const int today = dayNumber(now.year, now.month, now.day);
    const bool changed =
        readingsChanged || titles != m_titles || suits != m_suits || today != m_countedDay;
    m_titles = std::move(titles);
    m_suits = std::move(suits);
    m_countedDay = today;
    m_counted = std::move(generations);
    if (readingsChanged)
        fillPersons();
    if (changed)
        showFigures();
}

StatsFilter StatisticsPage::filter() const
{
    StatsFilter chosen;
    chosen.database = m_database->isChecked();
    chosen.diary = m_diary->isChecked();
    const int period = m_period->currentIndex();
    if (period == kFromTo) {
        chosen.sinceDay = dayOf(m_from->date());
        chosen.untilDay = dayOf(m_to->date());
    } else {
        applyPeriod(chosen, kPeriods[std::clamp(period, 0, kFromTo - 1)], m_state.clock().now());
    }
    if (m_person->currentIndex() > 0)
        chosen.person = m_person->currentData().toByteArray().toStdString();
    return chosen;
}

void StatisticsPage::showPeriodDays()
{
    const bool fromTo = m_period->currentIndex() == kFromTo;
    for (QWidget* part : {static_cast<QWidget*>(m_fromLabel), static_cast<QWidget*>(m_from),
                          static_cast<QWidget*>(m_toLabel), static_cast<QWidget*>(m_to)})
        part->setVisible(fromTo);
}

void StatisticsPage::fillPersons()
{
    StatsFilter stores;
    stores.database = m_database->isChecked();
    stores.diary = m_diary->isChecked();
    const std::string chosen =
        m_person->currentIndex() > 0 ? m_person->currentData().toByteArray().toStdString() : "";
    const QSignalBlocker blocker(m_person);
    m_person->clear();
    m_person->addItem(tr("Everyone"));
    for (const std::string& name : personNames(m_collection, stores)) {
        m_person->addItem(toQt(name), QByteArray::fromStdString(name));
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
    return static_cast<std::size_t>(card) < m_titles.size()
               ? toQt(m_titles[static_cast<std::size_t>(card)])
               : QString::number(card);
}

void StatisticsPage::showFigures()
{
    const StatsFilter chosen = filter();
    const CardStatistics stats = computeStatistics(m_collection, chosen);
    fillChart(stats);
    fillCards(stats);

    QStringList summary;
    if (stats.readings > 0) {
        summary << tr("Readings: %1. Cards that fell: %2. A fair shuffle gives each card %3.")
                       .arg(stats.readings)
                       .arg(stats.falls)
                       .arg(stats.fairCount(), 0, 'f', 2);
        QStringList shares;
        // Majors, the four suits, reversed, blank.
        const std::vector<ShareLine> lines = shareLines(stats, m_suits);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const QString name = i == 0   ? tr("Majors")
                                 : i == 5 ? tr("Reversed")
                                 : i == 6 ? tr("Blank")
                                          : toQt(lines[i].name);
            shares << name + QLatin1Char(' ') + toQt(shareText(lines[i].count, lines[i].whole));
        }
        summary << shares.join(QStringLiteral(" · "));
        QStringList top;
        for (int card : stats.mostFrequent(5))
            top << QStringLiteral("%1 (%2)")
                       .arg(title(card))
                       .arg(stats.cards[static_cast<std::size_t>(card)].count);
        summary << tr("Most frequent:") + QLatin1Char(' ') + top.join(QStringLiteral(", "));
    }
    m_summary->setText(summary.join(QLatin1Char('\n')));
    m_summary->setVisible(!summary.isEmpty());
    nameByText(m_summary, tr("Summary"));

    QStringList note;
    if (stats.readings == 0)
        note << tr("No saved readings to count.");
    if (stats.undated > 0)
        note << tr("%1 reading(s) with a date that none of the date-time patterns reads: counted "
                   "under \"All\" only.")
                    .arg(stats.undated);
    if (!stats.malformed.empty()) {
        QStringList names;
        for (const MalformedReading& bad : stats.malformed)
            names << storeName(bad.store) + QLatin1Char('/') + toQt(bad.entry);
        note << tr("%1 saved reading(s) could not be read and were not counted: %2")
                    .arg(stats.malformed.size())
                    .arg(names.join(QStringLiteral(", ")));
    }
    m_note->setText(note.join(QLatin1Char('\n')));
    m_note->setVisible(!note.isEmpty());
    nameByText(m_note, tr("Note"));
    // What a screen reader says of the chart: the figures the bars show.
    m_chartView->setAccessibleDescription(m_summary->text() + QLatin1Char('\n') + m_note->text());

    if (m_card)
        showCard(*m_card);
    fillSpreads();

    PatternSource source;
    source.collection = &m_collection;
    source.filter = chosen;
    source.deckSize = deckSizeOf(m_state.preferences.cardSet);
    source.titles = m_titles;
    source.suits = m_suits;
    for (PatternPanel* panel :
         {static_cast<PatternPanel*>(m_stalkers), static_cast<PatternPanel*>(m_pairs),
          static_cast<PatternPanel*>(m_months)})
        panel->setSource(source);
}

void StatisticsPage::fillChart(const CardStatistics& stats)
{
    m_chart->removeAllSeries();
    // The chart gives a removed axis back to us rather than deleting it.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    if (stats.readings == 0)
        return;

    auto* normal = new QBarSet(tr("Normal"));
    auto* reversed = new QBarSet(tr("Reversed"));
    int highest = 0;
    for (int card = 0; card < kCardIdentifiers; ++card) {
        const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
        *normal << count.count - count.reversed;
        *reversed << count.reversed;
        highest = std::max(highest, count.count);
    }
    auto* bars = named(new QStackedBarSeries, QStringLiteral("SeriesStatsCards"));
    bars->append(normal);
    bars->append(reversed);
    bars->setBarWidth(0.8);
    m_chart->addSeries(bars);

    const double fair = stats.fairCount();
    auto* line = named(new QLineSeries, QStringLiteral("SeriesStatsFair"));
    line->setName(tr("Fair shuffle"));
    line->append(-0.5, fair);
    line->append(kCardIdentifiers - 0.5, fair);
    m_chart->addSeries(line);

    // 79 titles do not fit under 79 bars: the axis names the groups of the
    // catalogue, and a bar tells its title when hovered or clicked.
    auto* cardsAxis = named(new QCategoryAxis, QStringLiteral("AxisStatsCards"));
    cardsAxis->setRange(-0.5, kCardIdentifiers - 0.5);
    cardsAxis->setStartValue(0.5);
    cardsAxis->append(tr("Majors"), kMajorCards + 0.5);
    for (int s = 0; s < 4; ++s) {
        QString name = static_cast<std::size_t>(s) < m_suits.size()
                           ? toQt(m_suits[static_cast<std::size_t>(s)]).trimmed()
                           : QString();
        // Each group needs a name of its own.
        if (name.isEmpty() || cardsAxis->categoriesLabels().contains(name))
            name = QStringLiteral("%1 %2").arg(tr("Suit")).arg(s + 1);
        cardsAxis->append(name, kMajorCards + 14 * (s + 1) + 0.5);
    }
    cardsAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    QFont small = cardsAxis->labelsFont();
    small.setPointSizeF(7);
    cardsAxis->setLabelsFont(small);
    auto* countAxis = new QValueAxis;
    countAxis->setRange(0, std::max(4.0, std::ceil(std::max<double>(highest, fair) * 1.1)));
    countAxis->applyNiceNumbers();
    // Whole numbers between the ticks: counts have no fractions.
    countAxis->setTickType(QValueAxis::TicksDynamic);
    countAxis->setTickAnchor(0);
    countAxis->setTickInterval(std::max(1.0, std::ceil(countAxis->max() / 5)));
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setLabelsFont(small);
    m_chart->addAxis(cardsAxis, Qt::AlignBottom);
    m_chart->addAxis(countAxis, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(line)}) {
        series->attachAxis(cardsAxis);
        series->attachAxis(countAxis);
    }

    connect(bars, &QStackedBarSeries::clicked, this, [this](int card) { showCard(card); });
    connect(bars, &QStackedBarSeries::hovered, this, [this, stats](bool on, int card) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
        QToolTip::showText(QCursor::pos(),
                           tr("%1: fell %2 times, %3 reversed")
                               .arg(title(card))
                               .arg(count.count)
                               .arg(count.reversed),
                           m_chartView);
    });
}

void StatisticsPage::fillCards(const CardStatistics& stats)
{
    // The chart's figures as text: every card it has a bar for, in the same order.
    const int current = m_cards->currentRow();
    m_cards->setRowCount(stats.readings == 0 ? 0 : kCardIdentifiers);
    if (stats.readings == 0)
        return;
    const FillingTable filling(m_cards);
    for (int card = 0; card < kCardIdentifiers; ++card) {
        const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
        const QString name = title(card);
        auto* titleItem = new QTableWidgetItem(name);
        titleItem->setData(kCardRole, card);
        titleItem->setData(
            Qt::AccessibleTextRole,
            tr("%1: fell %2 times, %3 reversed").arg(name).arg(count.count).arg(count.reversed));
        auto* fell = new QTableWidgetItem(QString::number(count.count));
        fell->setData(Qt::AccessibleTextRole, tr("%1, fell: %2").arg(name).arg(count.count));
        auto* reversed = new QTableWidgetItem(QString::number(count.reversed));
        reversed->setData(Qt::AccessibleTextRole,
                          tr("%1, reversed: %2").arg(name).arg(count.reversed));
        for (QTableWidgetItem* item : {fell, reversed})
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_cards->setItem(card, 0, titleItem);
        m_cards->setItem(card, 1, fell);
        m_cards->setItem(card, 2, reversed);
    }
    if (current >= 0)
        m_cards->setCurrentCell(current, 0);
}

void StatisticsPage::showCard(int card)
{
    m_card = card;
    const StatsFilter chosen = filter();
    const CardStatistics stats = computeStatistics(m_collection, chosen);
    const CardCount& count = stats.cards[static_cast<std::size_t>(card)];
    m_cardCaption->setText(
        tr("%1: fell %2 times, %3 reversed").arg(title(card)).arg(count.count).arg(count.reversed));
    m_cardCaption->setAccessibleName(m_cardCaption->text());
    m_readings->setAccessibleName(m_cardCaption->text());
    m_readings->clear();
    for (const CardOccurrence& found : occurrencesOf(m_collection, chosen, card)) {
        const QString position =
            found.reversed ? QStringLiteral("%1, %2").arg(found.position).arg(tr("reversed"))
                           : QString::number(found.position);
        auto* item = new QTreeWidgetItem(m_readings, {toQt(found.entry), storeName(found.store),
                                                      toQt(found.dateTime), position});
        item->setData(0, kStoreRole, found.store == Store::Diary ? 2 : 1);
        item->setData(0, kEntryRole, QByteArray::fromStdString(found.entry));
    }
}

void StatisticsPage::fillSpreads()
{
    const QString shown = m_spread->currentText();
    {
        const QSignalBlocker blocker(m_spread);
        m_spread->clear();
        for (const std::string& name : spreadNames(m_collection, filter()))
            m_spread->addItem(toQt(name), QByteArray::fromStdString(name));
        const int again = m_spread->findText(shown);
        m_spread->setCurrentIndex(again >= 0 ? again : 0);
    }
    showSpread();
}

void StatisticsPage::showSpread()
{
    m_positions->setRowCount(0);
    if (m_spread->currentIndex() < 0)
        return;
    const std::string spread = m_spread->currentData().toByteArray().toStdString();
    const auto positions = spreadPositions(m_collection, filter(), spread);
    m_positions->setRowCount(static_cast<int>(positions.size()));
    for (std::size_t row = 0; row < positions.size(); ++row) {
        const PositionStatistics& position = positions[row];
        QStringList top;
        for (const auto& [card, count] : position.top)
            top << QStringLiteral("%1 (%2)").arg(title(card)).arg(count);
        const QString cells[] = {QString::number(position.position), toQt(position.meaning),
                                 top.join(QStringLiteral(", "))};
        const QString headings[] = {QString(), tr("Position %1 meaning: ").arg(position.position),
                                    tr("Position %1 most frequent: ").arg(position.position)};
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item =
                column == 0 ? new QTableWidgetItem(cells[column])
                            : new SpokenCell(cells[column], headings[column], tr("none"));
            if (column == 0)
                item->setData(Qt::AccessibleTextRole, tr("Position %1").arg(position.position));
            item->setToolTip(cells[column]);
            m_positions->setItem(static_cast<int>(row), column, item);
        }
    }
}

void StatisticsPage::loadReading(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const Store store = storeOfSetting(item->data(0, kStoreRole).toInt());
    const std::string entry = item->data(0, kEntryRole).toByteArray().toStdString();
    guarded(m_state.prompter(),
            [&] { m_state.session().loadEntry(ReadingStore(m_state.folder(), store), entry); });
}

} // namespace kestrava
