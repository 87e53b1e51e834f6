/*
 * Gives each window one widget that the factory presents as a notification. announce finds it by
 * object name among the window's direct children, or makes it, then sets its name and description
 * to the text and shows it again. The factory is installed on the first call to announce, before
 * any region exists. lastAnnouncement reads the stored name back.
 */
#include "gui/common/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kestrava {

namespace {

const QString kRegionName = QStringLiteral("Announcement");

// Not drawn and never a Tab stop: it is there to be heard.
class LiveRegion : public QWidget
{
    Q_OBJECT

public:
    explicit LiveRegion(QWidget* window) : QWidget(window)
    {
        setObjectName(kRegionName);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }
};

QAccessibleInterface* liveRegionInterface(const QString& key, QObject* object)
{
    if (key == QLatin1String("kestrava::LiveRegion")) {
        if (auto* region = qobject_cast<LiveRegion*>(object))
            return new QAccessibleWidget(region, QAccessible::Notification);
    }
    return nullptr;
}

LiveRegion* regionOf(const QWidget* where)
{
    if (!where)
        return nullptr;
    const QWidget* window = where->window();
    return window->findChild<LiveRegion*>(kRegionName, Qt::FindDirectChildrenOnly);
}

} // namespace

void announce(QWidget* where, const QString& text)
{
    static const bool installed = [] {
        QAccessible::installFactory(liveRegionInterface);
        return true;
    }();
    (void)installed;
    if (!where || text.isEmpty())
        return;
    LiveRegion* region = regionOf(where);
    if (!region)
        region = new LiveRegion(where->window());
    // Hiding first makes the later show a new one even when the region is already shown. The text
    // is stored even while the window is hidden, so lastAnnouncement still returns it.
    region->hide();
    region->setAccessibleName(text);
    region->setAccessibleDescription(text);
    if (!where->window()->isVisible())
        return;
    region->raise();
    region->show();
}

QString lastAnnouncement(const QWidget* where)
{
    const LiveRegion* region = regionOf(where);
    return region ? region->accessibleName() : QString();
}

} // namespace kestrava

#include "Announce.moc"
