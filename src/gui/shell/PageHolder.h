#pragma once

#include <QWidget>
#include <functional>

namespace kestrava {

// A page of the main window, built the first time it shows or is asked for.
// What a page needs to be built is what its builder captures: the models it
// reads and writes (a page keeps its state there, so the window saves it
// with the preferences). Built late, a page shows what it would have shown
// built at start, since it sets itself up from those models.
class PageHolder : public QWidget
{
    Q_OBJECT

public:
    using Build = std::function<QWidget*(QWidget* parent)>;

    PageHolder(Build build, QWidget* parent);

    // The page, built now if it was not yet.
    QWidget* page();
    bool isBuilt() const { return m_page != nullptr; }

signals:
    // The page was just built, inside this holder.
    void built(QWidget* page);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Build m_build;
    QWidget* m_page = nullptr;
};

} // namespace kestrava
