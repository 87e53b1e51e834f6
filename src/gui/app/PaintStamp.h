#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace kestrava {

// When KESTRAVA_PAINT_STAMP is set, writes "first-paint <microseconds of the
// monotonic clock>" to stderr as the window first paints: the start-up
// benchmark times the launch with it. Widgets only, so the reference windows
// of the benchmark share it.
class PaintStamp : public QObject
{
public:
    static void watch(QWidget& window)
    {
        if (qEnvironmentVariableIsSet("KESTRAVA_PAINT_STAMP"))
            qApp->installEventFilter(new PaintStamp(window));
    }

    static long long now()
    {
        timespec time{};
        ::clock_gettime(CLOCK_MONOTONIC, &time);
        return static_cast<long long>(time.tv_sec) * 1'000'000 + time.tv_nsec / 1000;
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && target->isWidgetType() &&
            static_cast<QWidget*>(target)->window() == m_window) {
            std::fprintf(stderr, "first-paint %lld\n", now());
            std::fflush(stderr);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    explicit PaintStamp(QWidget& window) : QObject(&window), m_window(&window) {}
    QWidget* m_window;
};

} // namespace kestrava
