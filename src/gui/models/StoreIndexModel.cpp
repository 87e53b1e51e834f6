#include "gui/models/StoreIndexModel.h"

#include <QApplication>
#include <QFileSystemWatcher>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <cstring>
#include <exception>
#include <sys/inotify.h>
#include <system_error>
#include <unistd.h>

namespace kestrava {

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.lexically_normal().string());
}

bool isFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

StoreIndexModel::StoreIndexModel(const ProgramFolder& folder, Store store, QObject* parent)
    : QObject(parent), m_index(folder, store), m_watcher(new QFileSystemWatcher(this)),
      m_gather(new QTimer(this))
{
    // The first event of a burst starts the timer and the rest join it: a
    // sync tool that brings a hundred files causes one look, not a hundred.
    m_gather->setSingleShot(true);
    m_gather->setInterval(kGatherMilliseconds);
    connect(m_gather, &QTimer::timeout, this, &StoreIndexModel::folderChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        const QString storeFolder = pathText(m_index.readingStore().folder());
        if (path != storeFolder) {
            // Something else in the folder that holds the store: only the
            // store's folder coming or going matters.
            if (m_watcher->directories().contains(storeFolder) ==
                isFolder(m_index.readingStore().folder()))
                return;
        }
        heard();
    });
    m_inPlace = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inPlace >= 0) {
        m_inPlaceNotifier = new QSocketNotifier(m_inPlace, QSocketNotifier::Read, this);
        connect(m_inPlaceNotifier, &QSocketNotifier::activated, this,
                &StoreIndexModel::readInPlaceEvents);
    }
    watch();
}

void StoreIndexModel::heard()
{
    if (!m_gather->isActive())
        m_gather->start();
}

void StoreIndexModel::readInPlaceEvents()
{
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool any = false;
    for (;;) {
        const ssize_t got = ::read(m_inPlace, buffer.data(), buffer.size());
        if (got <= 0)
            break;
        for (ssize_t at = 0; at < got;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // The folder removed ends its watch. One moved away would take
            // both watches with it: they are dropped, and the folder that
            // comes in its place is watched instead.
            if (event.mask & IN_MOVE_SELF) {
                ::inotify_rm_watch(m_inPlace, m_inPlaceWatch);
                m_watcher->removePath(pathText(m_index.readingStore().folder()));
            }
            if (event.mask & (IN_IGNORED | IN_MOVE_SELF))
                m_inPlaceWatch = -1;
            any = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
        }
    }
    if (any)
        heard();
}

StoreIndexModel::~StoreIndexModel()
{
    // Reads still going are waited for; what they read is dropped.
    if (m_reading.valid())
        m_reading.wait();
    if (m_refreshing.valid())
        m_refreshing.wait();
    if (m_inPlace >= 0)
        ::close(m_inPlace);
}

void StoreIndexModel::watch()
{
    const std::filesystem::path& folder = m_index.readingStore().folder();
    const QStringList watched = m_watcher->directories();
    for (const std::filesystem::path& path : {folder.parent_path(), folder}) {
        const QString text = pathText(path);
        if (!watched.contains(text) && isFolder(path))
            m_watcher->addPath(text);
    }
    if (m_inPlace >= 0 && m_inPlaceWatch < 0 && isFolder(folder))
        m_inPlaceWatch = ::inotify_add_watch(
            m_inPlace, folder.c_str(), IN_CLOSE_WRITE | IN_ATTRIB | IN_MOVE_SELF | IN_ONLYDIR);
}

void StoreIndexModel::folderChanged()
{
    // A store folder made again is watched again (a folder removed leaves
    // the watch by itself).
    watch();
    // A first read going on may have listed the folder before the change:
    // the look waits until it has ended.
    if (m_reading.valid()) {
        m_gather->start();
        return;
    }
    refreshInBackground();
}

void StoreIndexModel::readInBackground()
{
    if (m_index.isRead() || m_reading.valid())
        return;
    // The worker reads into an index of its own; this one is untouched until
    // settle takes the result.
    m_reading = std::async(std::launch::async, [this, unread = m_index] {
        StoreIndex fresh = unread;
        fresh.refresh();
        // Queued to this object's thread; dropped if the object is gone. A
        // read that failed leaves the index unread: the next look that needs
        // it reads it again, where its failure is said.
        QMetaObject::invokeMethod(
            this,
            [this] {
                try {
                    settle();
                } catch (const std::exception&) {
                }
            },
            Qt::QueuedConnection);
        return fresh;
    });
}

void StoreIndexModel::settle()
{
    if (!m_reading.valid())
        return;
    // A read that failed fails here, as it would have where it was asked for.
    m_index = m_reading.get();
    emit changed();
}

bool StoreIndexModel::isRefreshingInBackground() const
{
    return m_refreshing.valid() || m_gather->isActive();
}

void StoreIndexModel::refreshInBackground()
{
    if (!m_index.isRead() || m_reading.valid())
        return;
    if (m_refreshing.valid()) {
        m_lookAgain = true;
        return;
    }
    m_lookAgain = false;
    // The worker copies the index and brings its copy up to the folder. This
    // thread only reads the index meanwhile: whatever would change it takes
    // the worker's result first.
    const std::uint64_t look = ++m_look;
    m_refreshing = std::async(std::launch::async, [this, look]() -> std::optional<StoreIndex> {
        std::optional<StoreIndex> found;
        try {
            // Copied only when something differs: usually nothing does.
            if (!m_index.isCurrent()) {
                StoreIndex fresh = m_index;
                if (fresh.refresh())
                    found = std::move(fresh);
            }
        } catch (const std::exception&) {
            // The index stays as it was; a look that needs the answer now
            // meets the same failure and says so.
            found.reset();
        }
        // Queued to this object's thread; dropped if the object is gone. It
        // may run before this function has returned: taking the result then
        // waits for the return, no longer.
        QMetaObject::invokeMethod(
            this, [this, look] { takeWhenFree(look); }, Qt::QueuedConnection);
        return found;
    });
}

void StoreIndexModel::takeWhenFree(std::uint64_t look)
{
    // Taken already by a refresh that could not wait.
    if (look != m_look || !m_refreshing.valid())
        return;
    // A question on screen runs an event loop of its own, perhaps in the
    // middle of a handler that holds entries of the index: the index changes
    // once it is answered.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kGatherMilliseconds, this, [this, look] { takeWhenFree(look); });
        return;
    }
    takeBackground();
    if (m_lookAgain)
        refreshInBackground();
}

void StoreIndexModel::takeBackground()
{
    if (!m_refreshing.valid())
        return;
    std::optional<StoreIndex> found = m_refreshing.get();
    if (!found)
        return;
    m_index = std::move(*found);
    emit changed();
}

const StoreIndex& StoreIndexModel::index()
{
    settle();
    if (!m_index.isRead())
        refresh();
    return m_index;
}

void StoreIndexModel::refresh()
{
    settle();
    takeBackground();
    // This look sees whatever the one asked for would have seen.
    m_lookAgain = false;
    if (m_index.refresh())
        emit changed();
}

void StoreIndexModel::refreshIfRead()
{
    if (m_index.isRead() || isReading())
        refresh();
}

void StoreIndexModel::written()
{
    if (m_index.isRead() || isReading()) {
        settle();
        takeBackground();
        m_lookAgain = false;
        m_index.refresh();
    }
    emit changed();
}

} // namespace kestrava
