#include "gui/common/DesktopTrash.h"

#include "gui/common/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <sys/stat.h>

namespace kestrava {

namespace {

// The home trash, made as the desktop makes it when it is missing: Qt 6.4
// moves a file into the working folder when it cannot make the trash itself.
bool homeTrashReady()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || !QDir().mkpath(dataHome))
        return false;
    const QDir top(dataHome);
    const QString trash = top.filePath(QStringLiteral("Trash"));
    if (!top.exists(QStringLiteral("Trash")) && top.mkdir(QStringLiteral("Trash")))
        QFile::setPermissions(trash, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner);
    return QFileInfo(trash).isDir();
}

std::optional<dev_t> deviceOf(const std::filesystem::path& path)
{
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

// Whether the trash a file goes to lies inside `folder`: a file on another
// file system than the home goes to the trash at the top of its own, which
// is `folder` or inside it when `folder` is that file system's top.
bool trashIsInside(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const std::filesystem::path parent = std::filesystem::absolute(file).parent_path();
    const std::optional<dev_t> device = deviceOf(parent);
    if (!device || deviceOf(toPath(dataHome)) == device)
        return false;
    std::filesystem::path top = parent;
    while (top.has_relative_path() && deviceOf(top.parent_path()) == device)
        top = top.parent_path();
    const std::filesystem::path relative =
        top.lexically_relative(std::filesystem::absolute(folder).lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

bool moveFileToTrash(const std::filesystem::path& file)
{
    return moveFileToTrash(file, {});
}

bool moveFileToTrash(const std::filesystem::path& file, const std::filesystem::path& keepOutOf)
{
    if (!homeTrashReady())
        return false;
    if (!keepOutOf.empty() && trashIsInside(file, keepOutOf))
        return false;
    const QString source = pathText(file);
    QString inTrash;
    if (!QFile::moveToTrash(source, &inTrash))
        return false;
    // Should Qt still answer with a place in the working folder, the file
    // goes back where it was: that is no trash.
    if (QDir::isRelativePath(inTrash)) {
        QFile::rename(inTrash, source);
        return false;
    }
    return true;
}

} // namespace kestrava
