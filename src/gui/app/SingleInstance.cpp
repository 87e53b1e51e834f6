#include "gui/app/SingleInstance.h"

#include "core/ProgramFolder.h"
#include "core/app/RunningInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace kestrava {

namespace {
constexpr int kWaitMs = 1000;

QByteArray request(std::string_view word)
{
    return QByteArray(word.data(), static_cast<qsizetype>(word.size()));
}
} // namespace

SingleInstance::SingleInstance(QString name, QObject* parent)
    : QObject(parent), m_name(std::move(name))
{
}

QString SingleInstance::socketName(const std::filesystem::path& programFolder)
{
    // One program per user and program folder: another installation, or a
    // test's temporary folder, runs beside it instead of swallowing its start.
    return QString::fromStdString(desktopInstanceSocket(ProgramFolder(programFolder)).string());
}

bool SingleInstance::claim()
{
    QLocalSocket probe;
    probe.connectToServer(m_name);
    if (probe.waitForConnected(kWaitMs)) {
        probe.write(request(kRaiseRequest) + '\n');
        probe.waitForBytesWritten(kWaitMs);
        probe.disconnectFromServer();
        return false;
    }
    // Nobody answers: a socket file left by a crashed run is taken over.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return true;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine())
                    hear(socket->readLine().trimmed());
            });
            // A last request without its line end still counts.
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                for (const QByteArray& line : socket->readAll().split('\n'))
                    hear(line.trimmed());
                socket->deleteLater();
            });
        }
    });
    return true;
}

void SingleInstance::hear(const QByteArray& line)
{
    if (line == request(kRaiseRequest))
        emit raiseRequested();
    else if (line == request(kReloadRequest))
        emit reloadRequested();
}

} // namespace kestrava
