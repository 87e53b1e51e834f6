#pragma once

#include <QListView>
#include <functional>

namespace kestrava {

// My Readings' list: Enter loads the selected entry, as a double click does,
// and with nothing selected the first arrow selects an end of the list.
class ReadingsList : public QListView
{
public:
    using QListView::QListView;
    std::function<void()> onActivate;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kestrava
