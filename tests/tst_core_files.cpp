// Document files without a window: what is refused before it is read, a
// read that fails partway, and saving that keeps the file's mode, owner,
// group and hard links and leaves the old bytes when it fails. Real files in
// a temporary folder.
#include "text/core/FileIdentity.h"
#include "text/core/SafeSave.h"
#include "text/core/TextFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

// Reads a file as the editor would; `pieces` counts the calls that reached the editor.
TextFile::ReadResult readInto(const QString &path, QByteArray &text, int &pieces)
{
    return TextFile::read(
        path, [&](qsizetype) { ++pieces; },
        [&](QByteArrayView piece) {
            ++pieces;
            text += piece;
            return true;
        });
}

bool save(const QString &path, const QByteArray &text, QString *error = nullptr)
{
    QString reason;
    return TextFile::write(path, text, TextEncoding::Utf8, LineBreak::Lf, {}, error ? error : &reason);
}

} // namespace

class TestCoreFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { TextFile::setReadCall({}); }

    // Anything but a regular file is refused before a byte is read (a pipe
    // would block for ever, a device never ends), and so is a file too long to hold.
    void refusedWithoutReading_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe.wml" << "Not a regular file";
        QTest::newRow("link to a pipe") << "pipe-link.wml" << "Not a regular file";
        QTest::newRow("endless device") << "/dev/zero" << "Not a regular file";
        QTest::newRow("folder") << "folder.wml" << "Is a directory";
        QTest::newRow("3 GB") << "huge.wml" << "File too large";
        QTest::newRow("missing") << "missing.wml" << "No such file or directory";
    }
    void refusedWithoutReading()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        if (!QFile::exists(path(QStringLiteral("pipe.wml")))) {
            QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.wml"))).constData(), 0644), 0);
            QVERIFY(QFile::link(path(QStringLiteral("pipe.wml")), path(QStringLiteral("pipe-link.wml"))));
            QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.wml")));
            QFile huge(path(QStringLiteral("huge.wml")));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.resize(qint64(3) << 30));  // sparse: costs no disk
        }
        const QString file = name.startsWith(QLatin1Char('/')) ? name : path(name);
        int pieces = 0;
        QByteArray text;
        QElapsedTimer clock;
        clock.start();
        const TextFile::ReadResult result = readInto(file, text, pieces);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, reason);
        QCOMPARE(pieces, 0);
        QVERIFY(clock.elapsed() < 2000);
    }

    // A read that fails during the second pass reports the system's reason;
    // the caller learns it was given a part only.
    void readFailingPartway()
    {
        const QString file = path(QStringLiteral("long.wml"));
        writeFile(file, QByteArray(3 << 20, 'x'));
        int calls = 0;
        TextFile::setReadCall([&](int fd, char *buffer, qint64 size) -> qint64 {
            // The first pass reads 3 pieces and the end; the second fails after its first piece.
            if (++calls == 6) {
                errno = EIO;
                return -1;
            }
            return ::read(fd, buffer, size);
        });
        int pieces = 0;
        QByteArray text;
        const TextFile::ReadResult result = readInto(file, text, pieces);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("Input/output error"));
        QCOMPARE(text.size(), 1 << 20);
    }

    void readKeepsFileBytesAndIdentity()
    {
        const QString file = path(QStringLiteral("bytes.wml"));
        writeFile(file, QByteArray("\xD0\x96\xC0\x80\n"));  // an over-long form: not strict UTF-8
        int pieces = 0;
        QByteArray text;
        const TextFile::ReadResult result = readInto(file, text, pieces);
        QVERIFY(result.ok);
        QCOMPARE(result.encoding, TextEncoding::Utf8);
        QCOMPARE(result.lineBreak, LineBreak::Lf);
        QCOMPARE(result.fileBytes, (ByteRanges{{2, 8}}));
        QCOMPARE(result.identity, FileIdentity::of(file));
        QVERIFY(result.identity.exists);
        QVERIFY(save(file, text + "x"));
        QVERIFY(!(FileIdentity::of(file) == result.identity));
    }

    // Saving keeps the mode, the owner and the group (the test runs as root
    // where it can give files away), and writes through symbolic links.
    void saveKeepsModeOwnerAndGroup()
    {
        const QString file = path(QStringLiteral("owned.wml"));
        writeFile(file, "old");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(file).constData(), 4321, 4322), 0);
        const struct stat before = statOf(file);
        QString error;
        const bool saved = save(file, "new", &error);
        QVERIFY2(saved, qPrintable(error));
        const struct stat after = statOf(file);
        QCOMPARE(readFile(file), QByteArray("new"));
        QCOMPARE(after.st_mode & 07777, mode_t(0444));
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);

        const QString link = path(QStringLiteral("owned-link.wml"));
        QVERIFY(QFile::link(file, link));
        QVERIFY(save(link, "through"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(file), QByteArray("through"));
        QCOMPARE(statOf(file).st_mode & 07777, mode_t(0444));

        const QString fresh = path(QStringLiteral("fresh.wml"));
        const mode_t mask = ::umask(022);
        QVERIFY(save(fresh, "new file"));
        ::umask(mask);
        QCOMPARE(statOf(fresh).st_mode & 07777, mode_t(0644));
    }

    // A file with another hard link is written in place: both names still share it.
    void saveKeepsHardLinks()
    {
        const QString file = path(QStringLiteral("linked.wml"));
        const QString other = path(QStringLiteral("other-name.wml"));
        writeFile(file, "old bytes that are longer");
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        const ino_t inode = statOf(file).st_ino;
        QVERIFY(save(file, "new"));
        QCOMPARE(statOf(file).st_ino, inode);
        QCOMPARE(statOf(file).st_nlink, nlink_t(2));
        QCOMPARE(readFile(other), QByteArray("new"));
        QCOMPARE(QDir(m_dir.path()).entryList(QStringList{QStringLiteral(".*.tmp")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    // A save that fails partway leaves the old bytes and no temporary file,
    // whether it replaces the file or writes into it.
    void failedSaveLeavesOldBytes_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("replaced") << false;
        QTest::newRow("written in place") << true;
    }
    void failedSaveLeavesOldBytes()
    {
        QFETCH(bool, linked);
        const QString file = path(QStringLiteral("keep.wml"));
        const QString other = path(QStringLiteral("keep-link.wml"));
        QFile::remove(file);
        QFile::remove(other);
        writeFile(file, "the old contents");
        if (linked)
            QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        const ino_t inode = statOf(file).st_ino;
        QString error;
        const bool saved = SafeSave::write(
            file,
            // The producer stops as the encoder does when the disk is full.
            [](const SafeSave::Sink &sink) {
                sink(QByteArray(100000, 'n'));
                errno = ENOSPC;
                return false;
            },
            &error);
        QVERIFY(!saved);
        QCOMPARE(error, QStringLiteral("No space left on device"));
        QCOMPARE(readFile(file), QByteArray("the old contents"));
        QCOMPARE(statOf(file).st_ino, inode);
        QCOMPARE(QDir(m_dir.path()).entryList(QStringList{QStringLiteral(".keep*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    // The reasons are the system's, not sentences that repeat the path.
    void saveReasons()
    {
        QFile::remove(path(QStringLiteral("a pipe.wml")));
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("a pipe.wml"))).constData(), 0644), 0);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("a folder.wml")));
        QString error;
        QVERIFY(!save(path(QStringLiteral("a folder.wml")), "x", &error));
        QCOMPARE(error, QStringLiteral("Is a directory"));
        QVERIFY(!save(path(QStringLiteral("no such folder/x.wml")), "x", &error));
        QCOMPARE(error, QStringLiteral("No such file or directory"));
        QVERIFY(!save(path(QStringLiteral("a pipe.wml")), "x", &error));
        QCOMPARE(error, QStringLiteral("Not a regular file"));
    }
};

QTEST_APPLESS_MAIN(TestCoreFiles)
#include "tst_core_files.moc"
