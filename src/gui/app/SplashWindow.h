#pragma once

#include <QWidget>
#include <chrono>
#include <filesystem>

class QEventLoop;

namespace kestrava {

// Shown while the main window is being built: the splash picture with the
// version and a line asking to wait.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(const std::filesystem::path& picture);

    // Shows the window and returns once it has been painted on the screen, or
    // after `limit` when the window system never shows it.
    void showPainted(std::chrono::milliseconds limit);
    bool painted() const { return m_painted; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_painted = false;
    QEventLoop* m_waiting = nullptr;
};

} // namespace kestrava
