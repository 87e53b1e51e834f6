/*
 * Builds the About page: the program name and version, a list of components sized to its longest
 * entry, a label that works as a link to the web site, and an "Updates and News" tab. The link
 * label gets no click signal, so eventFilter makes it act like a link: it recolours on hover and
 * focus, and it opens the site on a left click or Enter/Space. The last-check label is filled only
 * through the Binder's refresh callback from the preferences model. checkForUpdatesNow therefore
 * writes the check time into the preferences and not into the label. The installed and newest
 * versions are set once, by showVersions, when the page is built.
 */
#include "gui/app/AboutPage.h"

#include "gui/app/UpdateCheck.h"
#include "gui/app/Version.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"
#include "gui/models/AppState.h"
#include "gui/models/Binder.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace kestrava {

namespace {

// The date uses the default locale's short format and the time is always 24-hour with seconds, for
// example 14:05:09, whatever the locale.
QString nowText(const Clock& clock)
{
    const DateTime now = clock.now();
    const QLocale locale;
    return locale.toString(QDate(now.year, now.month, now.day), QLocale::ShortFormat) +
           QLatin1Char(' ') +
           locale.toString(QTime(now.hour, now.minute, now.second), QStringLiteral("HH:mm:ss"));
}

} // namespace

AboutPage::AboutPage(AppState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    auto* name = makeLabel(QStringLiteral("LabelProgramName"), QStringLiteral("Kestrava"), this);
    QFont big = name->font();
    big.setPointSize(20);
    big.setBold(true);
    name->setFont(big);
    auto* version = makeLabel(QStringLiteral("LabelAssembly"), QString(), this);
    version->setText(versionLine());
    // The link shows the site address itself, and the same text becomes its accessible name.
    m_link = makeLabel(QStringLiteral("LabelWebSite"), state.services().site.toString(), this);
    m_link->setToolTip(tr("Click to Visit WebSite"));
    m_link->setCursor(Qt::PointingHandCursor);
    // A Tab stop too: Enter or Space opens the site, as a click does.
    m_link->setFocusPolicy(Qt::StrongFocus);
    m_link->setAccessibleName(m_link->text());
    m_link->setAccessibleDescription(tr("Link to the program's web site"));
    // Routes the label's mouse, focus and key events through eventFilter, which supplies the link
    // behaviour.
    m_link->installEventFilter(this);
    QFont underlined = m_link->font();
    underlined.setUnderline(true);
    m_link->setFont(underlined);
    // Green is the resting colour; eventFilter switches to red while the pointer is over the label
    // or it has focus.
    setLinkColour("green");
    auto* language = makeLabel(QStringLiteral("Label64"), tr("Language: English_US"), this);
    // The language label takes a slot in the layout but is never shown.
    language->hide();

    auto* componentsLabel = makeLabel(QStringLiteral("LabelComponents"), tr("Components:"), this);
    auto* components = named(new QListWidget(this), QStringLiteral("ListBoxComponents"));
    components->addItems(componentLines());
    components->setAccessibleName(tr("Components"));
    // As wide as its longest entry, whatever the font.
    const int componentsWidth =
        std::max(300, components->sizeHintForColumn(0) + 2 * components->frameWidth() +
                          4 * components->fontMetrics().averageCharWidth() +
                          components->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    components->setMinimumWidth(componentsWidth);
    components->setMaximumWidth(componentsWidth);

    auto* pages = named(new QTabWidget(this), QStringLiteral("PageControlAbout"));
    auto* updates = named(new QWidget(pages), QStringLiteral("TabSheetUpdates"));
    pages->addTab(updates, tr("Updates and News"));
    // The "XXX" placeholders stay until showVersions, a stored newest version or the binder's
    // refresh replace them.
    m_installed = makeLabel(QStringLiteral("LabelVersion1"), QStringLiteral("XXX"), updates);
    m_newest = makeLabel(QStringLiteral("LabelVersion2"), QStringLiteral("XXX"), updates);
    m_lastCheck = makeLabel(QStringLiteral("LabelVersion3"), QStringLiteral("XXX"), updates);
    auto* check =
        makeButton(QStringLiteral("ButtonCheckUpdates"), tr("Check For Updates Now!"), updates);
    auto* download = makeButton(QStringLiteral("ButtonDownloadNewest"),
                                tr("Download the Newest Version"), updates);
    auto* automatic = makeCheck(QStringLiteral("CheckBoxAutoUpdate"),
                                tr("Check for updates automatically"), updates);
    // The automatic-check box is shown but disabled, and nothing is connected to it.
    automatic->setEnabled(false);

    auto* grid = new QGridLayout(updates);
    grid->addWidget(
        makeLabel(QStringLiteral("LabelInstalledVersion"), tr("Installed Version:"), updates), 0,
        0);
    grid->addWidget(m_installed, 0, 1);
    grid->addWidget(makeLabel(QStringLiteral("LabelNewestVersion"), tr("Newest Version:"), updates),
                    1, 0);
    grid->addWidget(m_newest, 1, 1);
    grid->addWidget(makeLabel(QStringLiteral("LabelLastCheck"),
                              tr("Date and Time of the last Check: "), updates),
                    2, 0);
    grid->addWidget(m_lastCheck, 2, 1);
    grid->addWidget(check, 3, 0);
    grid->addWidget(download, 3, 1, Qt::AlignLeft);
    grid->addWidget(automatic, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // The empty stretching row 5 keeps rows 0 to 4 packed at the top of the tab.
    grid->setRowStretch(5, 1);

    auto* top = new QGridLayout;
    top->addWidget(name, 0, 0);
    top->addWidget(version, 1, 0);
    top->addWidget(m_link, 2, 0);
    top->addWidget(language, 3, 0);
    top->addWidget(componentsLabel, 0, 1);
    // The component list spans rows 1 to 4 beside the name, version, link and language labels.
    top->addWidget(components, 1, 1, 4, 1);
    top->setColumnStretch(0, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pages, 1);

    connect(check, &QPushButton::clicked, this, &AboutPage::checkForUpdatesNow);
    connect(download, &QPushButton::clicked, this,
            [this] { m_state.openSitePage(QStringLiteral("/en/downloads/")); });
    auto* binder = new Binder(state.preferences(), this);
    binder->onRefresh(
        [this] { m_lastCheck->setText(toQt(m_state.preferences().get().lastUpdateCheck)); });
    // The first refresh fills the last-check label at once instead of waiting for a change to the
    // preferences.
    binder->refresh();
    showVersions();
}

void AboutPage::showVersions()
{
    m_installed->setText(QStringLiteral(KESTRAVA_VERSION));
    // Without a stored newest version, the label keeps its placeholder.
    if (const auto newest = storedNewestVersion(m_state.folder()))
        m_newest->setText(toQt(*newest));
}

void AboutPage::checkForUpdatesNow()
{
    const auto newest = checkForUpdates(m_state.services().site, m_state.folder());
    // When the check yields nothing, neither the newest-version label nor the last-check time
    // changes.
    if (!newest)
        return;
    m_newest->setText(toQt(*newest));
    // The time comes from the application's clock service and is stored as bytes in the
    // preferences; the label shows it through the binder.
    const std::string checked = toBytes(nowText(m_state.clock()));
    m_state.preferences().update([&](Preferences& p) { p.lastUpdateCheck = checked; });
}

bool AboutPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only events on the link label are interpreted; every event, handled or not, except the
    // activation keys, still goes on to the base class.
    if (watched == m_link) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
        case QEvent::FocusIn:
            setLinkColour("red");
            break;
        case QEvent::Leave:
            // Leaving with the pointer keeps red while the label still has focus.
            setLinkColour(m_link->hasFocus() ? "red" : "green");
            break;
        case QEvent::FocusOut:
            // Losing focus keeps red while the pointer is still over it.
            setLinkColour(m_link->underMouse() ? "red" : "green");
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                openSite();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                openSite();
                // Returning true consumes the key so the label does not also pass it on.
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AboutPage::openSite()
{
    m_state.openAddress(m_state.services().site);
}

void AboutPage::setLinkColour(const char* colour)
{
    // Each call replaces the label's whole style sheet with one colour rule.
    m_link->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
}

} // namespace kestrava
