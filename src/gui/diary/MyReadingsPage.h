#pragma once

#include "core/diary/LetGo.h"
#include "core/diary/ReadingStore.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kestrava {

class AppState;
class CompareVersionsDialog;
struct ConflictResolution;
class ReadingsCalendar;
class ReadingsFilterProxy;
class ReadingsListModel;
class StoreIndexModel;

// The "My Readings" page: the saved readings of the database or the diary,
// the facts of the selected one, Load, Edit, Remove and Remove All. The list
// shows the store's index through a filter: "Filter:", a day of the calendar
// or this day in earlier years.
class MyReadingsPage : public QWidget
{
    Q_OBJECT

public:
    MyReadingsPage(AppState& state, QWidget* parent);

    // The store whose entries the list shows.
    Store shownStore() const;
    // The entry names the list shows, in its order.
    std::vector<std::string> shownEntries() const;

signals:
    // "Edit" of a diary entry: the file the readings editor opens.
    void editRequested(const QString& entryFile);

protected:
    void showEvent(QShowEvent* event) override;

private:
    StoreIndexModel& shownIndex() const;
    // Looks at the shown store's folder again; no entry stays selected.
    void refreshList();
    // The list after a refresh: no entry selected, the rules applied.
    void listRefreshed();
    // Applies a change of what passes the filter; no entry stays selected.
    void narrow(const std::function<void()>& change);
    void showStore(Store store);
    void lookAgainLater();
    void noteOnThisDay();
    void waitForMidnight();
    // At the clock's midnight: the note and On This Day follow the new date.
    void dayMayHaveChanged();
    // Says what narrows the list (a day, On This Day, the filter), with Show
    // All beside it, and why an empty list is empty.
    void describeList();
    // "Show All": nothing narrows the list.
    void showAll();
    void nameClearButton();
    std::optional<std::string> selectedEntry() const;
    std::optional<int> selectedRow() const;
    void selectRow(int row);
    // After the rows were listed again: the entry selected before stays
    // selected, with its details, while it is still listed; otherwise
    // nothing is selected and no details are shown.
    void keepSelection();
    // The filter as typed, for the counts of the calendar and the note.
    void countWithFilter();
    void entrySelected();
    void showDetails(const std::optional<ReadingDetails>& details);
    void applyButtonRule();
    // The positions in the index of the selected reading's conflict copies.
    std::vector<std::size_t> selectedCopies() const;
    // Whether the selected entry is the copy that stands for a removed reading.
    bool selectedStandsForGoneReading() const;
    // "Compare Versions…": the selected reading beside its copies.
    void compareVersions();
    // After a conflict was resolved: the list, the status and the selection.
    void showResolution(const ConflictResolution& resolution);
    // The unlock catch and Remove All follow the list's rows and the catch.
    void applyUnlockRule();
    // Any change of what the list shows unticks the catch.
    void disarm();
    RemovalWords removalWords() const;
    // The desktop's trash for the files of the journal, and where a version
    // let go goes.
    MoveToTrash journalTrash() const;
    LetGo versionLetGo() const;
    // Whether the entry's file went since it was listed: then says so and
    // lists the store again.
    bool goneFromOutside(const std::string& entry);
    // Says in the status bar what a removal did.
    void tellRemoval(const Removal& removal);

    void Button8Click();
    void Button19Click();
    void Button9Click();
    void CheckBoxRemoveAllUnlockedClick();
    void Button11Click();
    // Finds by the filter's text: words, a card's title, or "card:".
    void search(const QString& text);
    // The titles of the cards in the set in use, read when first needed.
    const std::vector<std::string>& cardTitles();
    // "Export Journal…": every reading of both stores as CSV or JSON.
    void exportJournal();

    AppState& m_state;
    Store m_store = Store::Database;
    ReadingsListModel* m_model;
    ReadingsFilterProxy* m_proxy;

    QRadioButton* m_database;
    QRadioButton* m_diary;
    QLineEdit* m_filter;
    QPushButton* m_calendarToggle;
    QListView* m_list;
    QLabel* m_onThisDayNote;
    // The day the note counted for (days since 1970).
    int m_notedDay = 0;
    QTimer* m_midnight = nullptr;
    QMetaObject::Connection m_indexChanged;
    QLabel* m_narrowed;
    QPushButton* m_showAll;
    QLabel* m_listNote = nullptr;
    QLineEdit* m_spread;
    QLineEdit* m_person;
    QLineEdit* m_dateTime;
    QPlainTextEdit* m_question;
    ReadingsCalendar* m_calendar;
    QPushButton* m_load;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QPushButton* m_compare;
    CompareVersionsDialog* m_compareDialog = nullptr;
    QPushButton* m_removeAll;
    QCheckBox* m_unlock;
    QPushButton* m_export;
    std::optional<std::vector<std::string>> m_titles;
    // The entry selected, noted when it was selected: once the rows are
    // listed again, the rows no longer tell which it was.
    std::optional<std::string> m_selectedName;
};

} // namespace kestrava
