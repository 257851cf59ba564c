#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

// A file named to a second launch goes to the copy already running, through
// a local socket beside the single-instance lock: in the user's runtime
// folder, which only the user may enter, and a peer of another user is
// refused even so.
namespace FileHandover {

// The socket for the instance `name`; empty when its folder is not the
// user's own private one (then nothing is handed over).
QString socketPath(const QString &name = QStringLiteral("Tavrena Pro"));

// The second launch: gives `path` (absolute) to the running copy and waits
// for its receipt. False when no copy took it within `timeoutMs`.
bool handOver(const QString &path, int timeoutMs = 10000);

} // namespace FileHandover

// The running copy's end: takes the files of later launches and gives them,
// one at a time and in order, to the opener.
class FileReceiver : public QObject
{
    Q_OBJECT

public:
    explicit FileReceiver(QObject *parent = nullptr);

    // Starts listening at FileHandover::socketPath(); false when it cannot.
    bool listen(const QString &name = QStringLiteral("Tavrena Pro"));
    // Files arriving before there is an opener, or while it is busy (it may
    // ask about unsaved changes), wait for it.
    void setOpener(std::function<void(const QString &)> opener);

private:
    void accept();
    void read(QLocalSocket *socket);
    void deliver();

    QLocalServer *m_server = nullptr;
    std::function<void(const QString &)> m_opener;
    QStringList m_pending;
    bool m_busy = false;
};
