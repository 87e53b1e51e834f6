#include "gui/common/DesktopTrash.h"

#include "gui/common/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace

bool moveFileToTrash(const std::filesystem::path& file)
{
    if (!homeTrashReady())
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
