#pragma once

#include "core/Message.h"

#include <QObject>
#include <optional>
#include <string>
#include <thread>

namespace kestrava {

class AppState;

// "Back up the journal once a day": today's backup is written on a worker
// thread, so the window never waits for it, once the main window has painted
// and when the option is ticked. A failure is told once per start, naming the
// daily backup and where to turn it off. One per program state.
class DailyBackup : public QObject
{
    Q_OBJECT

public:
    static DailyBackup& of(AppState& state);
    // Waits for a backup still being written: it is never cut off half-way.
    ~DailyBackup() override;

    bool enabled() const { return m_enabled; }
    // Writes the option (an error of the save is thrown); ticked, it makes
    // today's backup at once.
    void setEnabled(bool on);
    // Reads the option again, after a restore may have written its file.
    void reread();
    // Begins today's backup when the option is on and none is being written;
    // the core leaves it alone when today's exists already.
    void runIfDue();
    // A backup has begun and its outcome has not yet come back to this thread.
    bool running() const { return m_running; }

signals:
    // Heard on this thread as the worker begins.
    void started();
    // The outcome has come back to this thread.
    void finished();
    void enabledChanged(bool on);

private:
    explicit DailyBackup(AppState& state);
    // Back on this thread, with the worker's error if it failed.
    void finish(const std::optional<Message>& failure);
    void tellFailure(const Message& why);

    AppState& m_state;
    bool m_enabled = false;
    bool m_running = false;
    bool m_failureTold = false;
    std::thread m_worker;
};

} // namespace kestrava
