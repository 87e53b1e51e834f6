/*
 * Builds the dialog that sets a reading beside one of its conflict copies. showVersions stores the
 * reading and the copies, fills the copy chooser and calls compare. compare rebuilds the table for
 * the copy chosen and sums up how many facts differ, and choosing another copy runs it again. Each
 * keep button passes the chosen copy's name and a KeepVersion to resolveConflict, stores the
 * outcome and accepts, so a caller reads resolution() after exec. Close rejects and leaves no
 * resolution.
 */
#include "gui/diary/CompareVersionsDialog.h"

#include "gui/common/Announce.h"
#include "gui/common/Guard.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrava {

namespace {

// Question and comment lines show one per table line; an empty list gives an empty text, so two
// empty lists compare alike.
QString joined(const Lines& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << toQt(line);
    return texts.join(QLatin1Char('\n'));
}

} // namespace

CompareVersionsDialog::CompareVersionsDialog(const ReadingStore& store, Prompter& prompter,
                                             LetGo letGo, std::vector<std::string> titles,
                                             QWidget* parent)
    : QDialog(parent), m_store(store), m_prompter(prompter), m_letGo(std::move(letGo)),
      m_titles(std::move(titles)),
      m_copyLabel(makeLabel(QStringLiteral("LabelConflictCopy"), tr("The other version:"), this)),
      m_copy(named(new QComboBox(this), QStringLiteral("ComboBoxConflictCopy"))),
      m_table(named(new QTableWidget(this), QStringLiteral("TableCompareVersions"))),
      m_summary(makeLabel(QStringLiteral("LabelCompareSummary"), QString(), this)),
      m_keepThis(makeButton(QStringLiteral("ButtonKeepThisOne"), tr("Keep This One"), this)),
      m_keepOther(makeButton(QStringLiteral("ButtonKeepTheOther"), tr("Keep the Other"), this)),
      m_keepBoth(makeButton(QStringLiteral("ButtonKeepBoth"), tr("Keep Both"), this)),
      m_close(makeButton(QStringLiteral("ButtonCloseCompare"), tr("Close"), this))
{
    setObjectName(QStringLiteral("DialogCompareVersions"));
    setWindowTitle(tr("Compare Versions"));
    setAccessibleName(windowTitle());
    m_copyLabel->setBuddy(m_copy);
    m_copy->setAccessibleName(tr("The other version"));
    m_table->setAccessibleName(tr("The versions side by side"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels(
        {tr("Fact"), tr("This reading"), tr("The other version"), tr("Differs")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table; the arrows move within it.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(true);
    // Fact and marker fit their text; the two versions share the rest of the width equally.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_summary->setWordWrap(true);
    m_keepThis->setAccessibleName(m_keepThis->text());
    m_keepThis->setToolTip(
        tr("Keeps the reading as it is and lets the other version go, to the trash where "
           "there is one."));
    m_keepOther->setAccessibleName(m_keepOther->text());
    m_keepOther->setToolTip(
        tr("The other version takes the reading's place; the reading goes to the trash where "
           "there is one."));
    m_keepBoth->setAccessibleName(m_keepBoth->text());
    m_keepBoth->setToolTip(tr("Keeps the other version as a reading of its own."));
    m_close->setAccessibleName(m_close->text());
    // The tooltips also become descriptions, so a screen reader says what each keep button does.
    for (QPushButton* button : {m_keepThis, m_keepOther, m_keepBoth})
        button->setAccessibleDescription(button->toolTip());
    // Unlike the keep buttons, Close does not become the default button when it takes focus.
    m_close->setAutoDefault(false);

    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(m_copyLabel);
    copyRow->addWidget(m_copy, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_keepThis);
    buttons->addWidget(m_keepOther);
    buttons->addWidget(m_keepBoth);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(copyRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addLayout(buttons);
    resize(720, 460);

    connect(m_copy, &QComboBox::currentIndexChanged, this, [this] { compare(); });
    connect(m_keepThis, &QPushButton::clicked, this, [this] { keep(KeepVersion::Original); });
    connect(m_keepOther, &QPushButton::clicked, this, [this] { keep(KeepVersion::Copy); });
    connect(m_keepBoth, &QPushButton::clicked, this, [this] { keep(KeepVersion::Both); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void CompareVersionsDialog::showVersions(const IndexedReading& reading,
                                         const std::vector<IndexedReading>& copies)
{
    m_reading = reading;
    m_copies = copies;
    // A resolution from an earlier showing is dropped, so resolution() speaks only of this one.
    m_resolution.reset();
    {
        // Blocked so that clearing and refilling the chooser do not run compare on a half-filled
        // list; compare runs once afterwards.
        const QSignalBlocker blocker(m_copy);
        m_copy->clear();
        for (const IndexedReading& copy : m_copies)
            m_copy->addItem(toQt(copy.name));
        // With no copies the index stays -1, and compare leaves the table empty.
        m_copy->setCurrentIndex(0);
    }
    // With one copy there is nothing to choose, but its whole name shows.
    m_copy->setEnabled(m_copies.size() > 1);
    compare();
    m_table->setFocus();
}

void CompareVersionsDialog::compare()
{
    // Emptied first, so an early return leaves no rows from an earlier copy.
    m_table->setRowCount(0);
    const int chosen = m_copy->currentIndex();
    if (!m_reading || chosen < 0 || static_cast<std::size_t>(chosen) >= m_copies.size())
        return;
    const IndexedReading& copy = m_copies[static_cast<std::size_t>(chosen)];
    // The second heading names the reading.
    m_table->horizontalHeaderItem(1)->setText(
        tr("This reading: %1").arg(toQt(m_reading->readingName())));

    int differences = 0;
    // Two texts differ when they are not equal as strings. A differing row counts once toward the
    // summary, is bold in every cell and carries the marker. Each cell's whole text is also its
    // tooltip, for cells too narrow to show it.
    const auto addRow = [&](const QString& fact, const QString& mine, const QString& other) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const bool differs = mine != other;
        differences += differs ? 1 : 0;
        const QString marker = differs ? tr("≠ differs") : QString();
        const QString cells[] = {fact, mine, other, marker};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (differs) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            item->setToolTip(cells[column]);
            m_table->setItem(row, column, item);
        }
    };
    // A position past the end of a reading's cards reads "no position", and a negative card reads
    // "no card laid". A card with no title, or one past the end of the titles, is named by its
    // number. For cards {3, -1} with reversed {true}, position 1 reads card 3's title with
    // "reversed" and position 2 reads "no card laid". A third position held only by the other
    // version reads "no position" here. A reversed list shorter than the cards counts as upright.
    const auto cardText = [&](const CountedReading& reading, std::size_t j) {
        if (j >= reading.cards.size())
            return tr("no position");
        const int card = reading.cards[j];
        if (card < 0)
            return tr("no card laid");
        const QString title = static_cast<std::size_t>(card) < m_titles.size()
                                  ? toQt(m_titles[static_cast<std::size_t>(card)]).trimmed()
                                  : QString();
        const QString name = title.isEmpty() ? tr("card %1").arg(card) : title;
        const bool reversed = j < reading.reversed.size() && reading.reversed[j];
        return tr("%1, %2").arg(name, reversed ? tr("reversed") : tr("upright"));
    };

    // An unreadable side is compared as an empty reading, so its rows read blank against the other
    // side.
    const CountedReading none;
    const CountedReading& mine = m_reading->counted ? *m_reading->counted : none;
    const CountedReading& other = copy.counted ? *copy.counted : none;
    const auto unreadable = [&](const IndexedReading& entry) {
        return entry.counted ? QString() : toQt(entry.malformed);
    };
    // Added only when a side could not be read: the unreadable side's malformed text is set
    // against the blank cell of a readable side.
    if (!m_reading->counted || !copy.counted)
        addRow(tr("Cannot be read"), unreadable(*m_reading), unreadable(copy));
    addRow(tr("Person"), toQt(mine.person), toQt(other.person));
    addRow(tr("Date and Time"), toQt(mine.dateTime), toQt(other.dateTime));
    addRow(tr("Question"), joined(mine.question), joined(other.question));
    // There are as many position rows as the longer reading has cards: 3 cards against 5 gives
    // five rows, the last two reading "no position" on the shorter side.
    const std::size_t positions = std::max(mine.cards.size(), other.cards.size());
    for (std::size_t j = 0; j < positions; ++j)
        addRow(tr("Position %1").arg(j + 1), cardText(mine, j), cardText(other, j));
    addRow(tr("Comments"), joined(mine.comments), joined(other.comments));
    // Done after every row is in, so wrapped text gets its full height.
    m_table->resizeRowsToContents();

    // English's one form is its own text; the plural text gives every other
    // language all of its forms.
    const QString summary =
        differences == 0   ? tr("The two versions are alike.")
        : differences == 1 ? tr("1 fact differs, marked \"≠ differs\".")
                           : tr("%n facts differ, marked \"≠ differs\".", nullptr, differences);
    // The summary is also the label's accessible name and the table's description, so it is heard
    // from the table too.
    m_summary->setText(summary);
    m_summary->setAccessibleName(summary);
    m_table->setAccessibleDescription(summary);
}

void CompareVersionsDialog::keep(KeepVersion version)
{
    const int chosen = m_copy->currentIndex();
    // With no copy chosen there is nothing to resolve.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= m_copies.size())
        return;
    const std::string copy = m_copies[static_cast<std::size_t>(chosen)].name;
    // If resolveConflict throws, accept is never reached: the dialog stays open and m_resolution
    // keeps its last value.
    guarded(m_prompter, [&] {
        m_resolution = resolveConflict(m_store, copy, version, m_letGo);
        accept();
    });
}

} // namespace kestrava
