/*
 * Builds the held page on its first request or first show, whichever comes first, and keeps it;
 * every later call returns that same page.
 */
#include "gui/shell/PageHolder.h"

#include <QVBoxLayout>

namespace kestrava {

PageHolder::PageHolder(Build build, QWidget* parent) : QWidget(parent), m_build(std::move(build))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

QWidget* PageHolder::page()
{
    if (m_page)
        return m_page;
    m_page = m_build(this);
    layout()->addWidget(m_page);
    // A child added to a holder that is already visible stays hidden unless it is shown here.
    if (isVisible())
        m_page->show();
    emit built(m_page);
    return m_page;
}

void PageHolder::showEvent(QShowEvent* event)
{
    page();
    QWidget::showEvent(event);
}

} // namespace kestrava
