// The files the program keeps for itself: the settings, the recovery notes
// and the preview page. A pipe or a device put in their place is neither
// waited for nor read; a link put there is replaced, never written through.
// Real files in a temporary folder.
#include "FileContents.h"
#include "app/core/SettingsFile.h"
#include "text/core/PrivateFile.h"
#include "tools/core/PreviewFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

enum class Kind { Fifo, DevZero, Folder, TooLong, Regular };

// Puts a thing of the given kind at `path`.
void place(const QString &path, Kind kind)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        break;
    case Kind::DevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Kind::TooLong:
        writeFile(path, "[Global]\r\nAssotiation=1\r\n" + QByteArray((1 << 20) + 1, ';'));
        break;
    case Kind::Regular:
        writeFile(path, "[Global]\r\nAssotiation=1\r\n");
        break;
    }
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

} // namespace

class TestCoreOwnFiles : public QObject
{
    Q_OBJECT

private slots:
    // Only a regular file within the limit is read; the rest returns at
    // once (a pipe would block an ordinary open forever, /dev/zero never ends).
    void readsOnlyRegularFiles_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("pipe") << Kind::Fifo << false;
        QTest::newRow("link to /dev/zero") << Kind::DevZero << false;
        QTest::newRow("folder") << Kind::Folder << false;
        QTest::newRow("over the limit") << Kind::TooLong << false;
        QTest::newRow("regular") << Kind::Regular << true;
    }
    void readsOnlyRegularFiles()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("config.ini"));
        place(path, kind);
        QString error;
        const std::optional<QByteArray> bytes = PrivateFile::read(path, 1 << 20, &error);
        QCOMPARE(bytes.has_value(), read);
        QCOMPARE(error.isEmpty(), read);
        // The settings are off, and are not written over what could not be read.
        QCOMPARE(SettingsFile::readOption(path), read);
        QCOMPARE(SettingsFile::writeOption(path, false), read);
        if (kind == Kind::Fifo)
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    // A symbolic or hard link placed at the name is replaced by a file of our
    // own; its target keeps its bytes.
    void writesReplaceLinks_data()
    {
        QTest::addColumn<bool>("symbolic");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("hard link") << false;
    }
    void writesReplaceLinks()
    {
        QFETCH(bool, symbolic);
        QTemporaryDir dir;
        const QString victim = dir.filePath(QStringLiteral("victim"));
        writeFile(victim, "precious");
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
        const QString own = dir.filePath(QStringLiteral("recovery.wml"));
        if (symbolic)
            QVERIFY(QFile::link(victim, own));
        else
            QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(own).constData()), 0);

        QString error;
        QVERIFY2(PrivateFile::write(own, QByteArrayView("mine"), PrivateFile::Access::Owner, &error), qPrintable(error));
        QCOMPARE(readFile(victim), QByteArray("precious"));
        QCOMPARE(modeOf(victim), mode_t(0644));
        QVERIFY(!QFileInfo(own).isSymLink());
        QCOMPARE(readFile(own), QByteArray("mine"));
        QCOMPARE(modeOf(own), mode_t(0600));
        // Nothing of the temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);

        // The preview page the same way.
        const QString page = dir.filePath(PreviewFile::fileName);
        QVERIFY(QFile::link(victim, page));
        QVERIFY(PreviewFile::write({dir.path()}, "<p/>", TextEncoding::Utf8).ok);
        QCOMPARE(readFile(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(page).isSymLink());
    }

    // The user's own folder is made private; a link to another folder, or
    // someone else's folder, keeps its mode.
    void ownerFolder()
    {
        QTemporaryDir dir;
        QString error;
        const QString made = dir.filePath(QStringLiteral("state/tavrena"));
        QVERIFY2(PrivateFile::makeOwnerFolder(made, &error), qPrintable(error));
        QCOMPARE(modeOf(made), mode_t(0700));

        const QString existing = dir.filePath(QStringLiteral("open"));
        QVERIFY(QDir().mkpath(existing));
        QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0755) == 0);
        QVERIFY(PrivateFile::makeOwnerFolder(existing, &error));
        QCOMPARE(modeOf(existing), mode_t(0700));

        const QString shared = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 0755) == 0);
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(shared, link));
        QVERIFY(PrivateFile::makeOwnerFolder(link, &error));
        QCOMPARE(modeOf(shared), mode_t(0755));

        if (::geteuid() == 0) {
            const QString others = dir.filePath(QStringLiteral("others"));
            QVERIFY(QDir().mkpath(others));
            QVERIFY(::chmod(QFile::encodeName(others).constData(), 0755) == 0);
            QVERIFY(::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0);
            QVERIFY(PrivateFile::makeOwnerFolder(others, &error));
            QCOMPARE(modeOf(others), mode_t(0755));
        }

        writeFile(dir.filePath(QStringLiteral("plain")), "x");
        QVERIFY(!PrivateFile::makeOwnerFolder(dir.filePath(QStringLiteral("plain")), &error));
        QVERIFY(!PrivateFile::makeOwnerFolder(dir.filePath(QStringLiteral("plain/sub")), &error));
    }
};

QTEST_GUILESS_MAIN(TestCoreOwnFiles)
#include "tst_core_own_files.moc"
