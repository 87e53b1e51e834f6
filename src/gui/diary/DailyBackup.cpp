#include "gui/diary/DailyBackup.h"

#include "core/Error.h"
#include "core/backup/JournalBackup.h"
#include "gui/common/CoreText.h"
#include "gui/common/Texts.h"
#include "gui/models/AppState.h"

#include <QMetaObject>
#include <cstdlib>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrava {

DailyBackup& DailyBackup::of(AppState& state)
{
    if (auto* existing = state.findChild<DailyBackup*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new DailyBackup(state);
}

DailyBackup::DailyBackup(AppState& state)
    : QObject(&state), m_state(state), m_enabled(dailyBackupEnabled(state.folder()))
{
}

DailyBackup::~DailyBackup()
{
    if (m_worker.joinable())
        m_worker.join();
}

void DailyBackup::setEnabled(bool on)
{
    setDailyBackupEnabled(m_state.folder(), on);
    if (m_enabled != on) {
        m_enabled = on;
        emit enabledChanged(on);
    }
    runIfDue();
}

void DailyBackup::reread()
{
    const bool on = dailyBackupEnabled(m_state.folder());
    if (m_enabled == on)
        return;
    m_enabled = on;
    emit enabledChanged(on);
}

void DailyBackup::runIfDue()
{
    if (!m_enabled || m_running)
        return;
    if (m_worker.joinable())
        m_worker.join(); // the last one, whose outcome has come back already
    m_running = true;
    // The worker touches nothing of this thread's: it works on a copy of the
    // folder with a clock of its own, set to the time read here, and hands its
    // outcome back as an event.
    const ProgramFolder folder = m_state.folder();
    const FixedClock clock(m_state.clock().now(), 0);
    m_worker = std::thread([this, folder, clock] {
        std::optional<Message> failure;
        try {
            backUpDaily(folder, clock);
        } catch (const std::exception& error) {
            failure = Error::of(error);
        }
#if defined(__GLIBC__)
        // What the worker read (every file of the journal, then the archive
        // again) would stay with the program as its pages in this thread's heap.
        ::malloc_trim(0);
#endif
        QMetaObject::invokeMethod(
            this, [this, failure] { finish(failure); }, Qt::QueuedConnection);
    });
    emit started();
}

void DailyBackup::finish(const std::optional<Message>& failure)
{
    m_running = false;
    if (failure)
        tellFailure(*failure);
    emit finished();
}

void DailyBackup::tellFailure(const Message& why)
{
    // Once per start: the next start tries again and says so again.
    if (m_failureTold)
        return;
    m_failureTold = true;
    const QString before = tr("The daily backup of the journal could not be made.");
    const QString after = tr("To turn the daily backup off, untick \"Back up the journal once a "
                             "day\" in Preferences, Save Options.");
    m_state.prompter().tell(
        toBytes(before + QStringLiteral("\n\n") + coreText(why) + QStringLiteral("\n\n") + after));
}

} // namespace kestrava
