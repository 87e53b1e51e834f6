#include "gui/app/SplashWindow.h"

#include "gui/app/Version.h"
#include "gui/common/Texts.h"
#include "gui/common/Widgets.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace kestrava {

namespace {

constexpr int kWidth = 503;
constexpr int kHeight = 275;

QPixmap splashPicture(const std::filesystem::path& file)
{
    // Read as an image: a pixmap read from a file stays in the pixmap cache
    // after the splash has gone.
    const QImage picture(pathText(file));
    if (!picture.isNull())
        return QPixmap::fromImage(
            picture.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Without the picture of the program folder the splash paints its own.
    QPixmap painted(kWidth, kHeight);
    QPainter painter(&painted);
    QLinearGradient night(0, 0, 0, kHeight);
    night.setColorAt(0, QColor(0x1d, 0x1f, 0x4a));
    night.setColorAt(1, QColor(0x4b, 0x1f, 0x5e));
    painter.fillRect(painted.rect(), night);
    painter.setPen(QColor(0xe8, 0xc8, 0x6a));
    QFont title(QStringLiteral("DejaVu Serif"), 30, QFont::Bold);
    painter.setFont(title);
    painter.drawText(QRect(0, 60, kWidth, 60), Qt::AlignCenter, QStringLiteral("KESTRAVA"));
    return painted;
}

} // namespace

SplashWindow::SplashWindow(const std::filesystem::path& picture)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("SplashWindow"));
    setFixedSize(kWidth, kHeight);
    auto* image = makeLabel(QStringLiteral("SplashImage"), QString(), this);
    image->setGeometry(0, 0, kWidth, kHeight);
    image->setPixmap(splashPicture(picture));

    auto* version = makeLabel(QStringLiteral("LabelSplashVersion"), versionLine(), this);
    QFont bold = version->font();
    bold.setPointSize(10);
    bold.setBold(true);
    version->setFont(bold);
    version->setStyleSheet(QStringLiteral("color: white;"));
    version->setGeometry(16, kHeight - 62, kWidth - 32, 22);
    auto* loading =
        makeLabel(QStringLiteral("LabelSplashLoading"), tr("Loading .... Please wait"), this);
    loading->setStyleSheet(QStringLiteral("color: white;"));
    loading->setGeometry(16, kHeight - 36, kWidth - 32, 20);
    auto* srml = makeLabel(QStringLiteral("LabelSplashSrml"), QStringLiteral("SRML 1.1"), this);
    srml->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::showPainted(std::chrono::milliseconds limit)
{
    show();
    if (m_painted)
        return;
    // The window system shows the window, and asks for its paint, only once
    // the window manager has taken it: the window is built after that paint,
    // so the splash is on the screen while it is built.
    QEventLoop waiting;
    m_waiting = &waiting;
    QTimer::singleShot(limit, &waiting, &QEventLoop::quit);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    m_waiting = nullptr;
}

void SplashWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    m_painted = true;
    // Ends the wait once this paint has been put on the screen.
    if (m_waiting)
        m_waiting->quit();
}

} // namespace kestrava
