#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

class QLocalServer;

namespace kestrava {

// One running program per user and program folder: the first start listens on a local socket,
// a later start tells it to come to the front and ends. The command line finds it there too,
// and after a restore into its folder asks it to read the journal again.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QString name, QObject* parent = nullptr);

    // The socket of the current user's program in this program folder, as a full path: the
    // one the core's desktopInstanceSocket names, so the command line finds it.
    static QString socketName(const std::filesystem::path& programFolder);

    // True when no other instance runs; this one then listens. Otherwise the
    // running instance has been asked to raise its window.
    bool claim();

signals:
    void raiseRequested();
    // Files of the journal were written behind the program's back (a restore
    // by the command line): what it shows is to be read again.
    void reloadRequested();

private:
    void hear(const QByteArray& line);

    QString m_name;
    QLocalServer* m_server = nullptr;
};

} // namespace kestrava
