#include "app/FileHandover.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char receipt = '\1';

// The user's own folder that no one else may enter or write.
bool isPrivateFolder(const QString &folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// The process at the other end of a local socket runs as this user.
bool peerIsThisUser(const QLocalSocket *socket)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

namespace FileHandover {

QString socketPath(const QString &name)
{
    const QString folder = QFileInfo(SingleInstance::lockPath(name)).absolutePath();
    if (!isPrivateFolder(folder))
        return {};
    return folder + QLatin1Char('/') + name + QStringLiteral(".socket");
}

bool handOver(const QString &path, int timeoutMs)
{
    const QString server = socketPath();
    if (server.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running copy may still be starting; it listens before its splash.
    for (;;) {
        socket.connectToServer(server);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << path;
    socket.write(message);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == receipt;
}

} // namespace FileHandover

FileReceiver::FileReceiver(QObject *parent) : QObject(parent) {}

bool FileReceiver::listen(const QString &name)
{
    const QString path = FileHandover::socketPath(name);
    if (path.isEmpty())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &FileReceiver::accept);
    if (m_server->listen(path))
        return true;
    // Left by a copy that ended abruptly: this copy holds the lock, so no one else listens there.
    QLocalServer::removeServer(path);
    return m_server->listen(path);
}

void FileReceiver::setOpener(std::function<void(const QString &)> opener)
{
    m_opener = std::move(opener);
    deliver();
}

void FileReceiver::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        read(socket);
    }
}

void FileReceiver::read(QLocalSocket *socket)
{
    QDataStream in(socket);
    in.startTransaction();
    QString path;
    in >> path;
    if (!in.commitTransaction())
        return;  // the rest is still on its way
    socket->putChar(receipt);
    socket->flush();
    if (path.isEmpty())
        return;
    m_pending.append(path);
    // Opened from the event loop, not inside the socket's signal.
    QMetaObject::invokeMethod(this, &FileReceiver::deliver, Qt::QueuedConnection);
}

void FileReceiver::deliver()
{
    if (!m_opener || m_busy)
        return;
    m_busy = true;
    while (!m_pending.isEmpty())
        m_opener(m_pending.takeFirst());
    m_busy = false;
}
