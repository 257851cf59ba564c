// Saving at the edges, without a window, on real files: a file the user may
// not write, as an ordinary user (a child process that gives up root), and
// names as long as the folder allows.
#include "FileContents.h"
#include "text/core/FileNames.h"
#include "text/core/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(native(path).constData(), &info);
    return info;
}

bool save(const QString &path, const QByteArray &text, QString *error)
{
    return SafeSave::write(path, [&](const SafeSave::Sink &sink) { return sink(text); }, error);
}

// Every name in a folder as its bytes, hidden ones included, sorted (QDir leaves out names that are not UTF-8).
QByteArrayList entries(const QString &folder)
{
    QByteArrayList names;
    DIR *listing = ::opendir(native(folder).constData());
    if (!listing)
        return {"<no folder>"};
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

uid_t nobody()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

// What a save did in a child process that gave up root for `nobody`.
struct ChildSave {
    bool ran = false;
    bool saved = false;
    QString error;
};

ChildSave saveAsNobody(const QString &path, const QByteArray &text)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer = "-";
        const uid_t user = nobody();
        if (::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0) {
            QString error;
            const bool saved = save(path, text, &error);
            answer = (saved ? "1" : "0") + error.toUtf8();
        }
        if (::write(channel[1], answer.constData(), size_t(answer.size())) != answer.size()) {}
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (answer.isEmpty() || answer[0] == '-')
        return {};
    return {true, answer[0] == '1', QString::fromUtf8(answer.mid(1))};
}

struct stat entry(uid_t owner, gid_t group, mode_t mode, nlink_t links = 1)
{
    struct stat info {};
    info.st_uid = owner;
    info.st_gid = group;
    info.st_mode = mode;
    info.st_nlink = links;
    return info;
}

} // namespace

Q_DECLARE_METATYPE(SafeSave::Way)

class TestCoreFilesEdges : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_folders = 0;

    // A new empty folder for one case.
    QString folder()
    {
        const QString name = QStringLiteral("case %1").arg(++m_folders);
        QDir(m_dir.path()).mkdir(name);
        return m_dir.filePath(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The child that gives up root must reach the cases' folders.
        QCOMPARE(::chmod(native(m_dir.path()).constData(), 0755), 0);
    }
    // Read-only folders would keep the temporary folder from going.
    void cleanupTestCase()
    {
        for (int i = 1; i <= m_folders; ++i)
            ::chmod(native(m_dir.filePath(QStringLiteral("case %1").arg(i))).constData(), 0755);
    }

    // How a save treats an existing file, for root and for user 1000 (groups
    // 100 and 50), from the owners and modes of the file and its folder.
    void wayForCaller_data()
    {
        using SafeSave::Way;
        QTest::addColumn<uint>("uid");
        QTest::addColumn<int>("fileOwner");
        QTest::addColumn<int>("fileGroup");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("folderOwner");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<Way>("way");
        // Root keeps the owner by giving the new file back; only links keep it writing in place.
        QTest::newRow("root, another user's read-only file") << 0u << 2000 << 2000 << 0444 << 1 << 2000 << 0755 << Way::Rename;
        QTest::newRow("root, read-only folder") << 0u << 2000 << 2000 << 0644 << 1 << 2000 << 0555 << Way::Rename;
        QTest::newRow("root, hard-linked") << 0u << 0 << 0 << 0644 << 2 << 0 << 0755 << Way::InPlace;
        QTest::newRow("own file") << 1000u << 1000 << 100 << 0644 << 1 << 1000 << 0755 << Way::Rename;
        QTest::newRow("own file, another group of ours") << 1000u << 1000 << 50 << 0644 << 1 << 1000 << 0755 << Way::Rename;
        QTest::newRow("own read-only file") << 1000u << 1000 << 100 << 0444 << 1 << 1000 << 0755 << Way::Refuse;
        QTest::newRow("own file, only others may write") << 1000u << 1000 << 100 << 0446 << 1 << 1000 << 0755
                                                         << Way::Refuse;
        QTest::newRow("own file, read-only folder") << 1000u << 1000 << 100 << 0644 << 1 << 1000 << 0555 << Way::InPlace;
        QTest::newRow("own file, folder not ours") << 1000u << 1000 << 100 << 0644 << 1 << 2000 << 0755 << Way::InPlace;
        QTest::newRow("own read-only file, read-only folder") << 1000u << 1000 << 100 << 0444 << 1 << 1000 << 0555
                                                              << Way::Refuse;
        QTest::newRow("own file, hard-linked") << 1000u << 1000 << 100 << 0644 << 2 << 1000 << 0755 << Way::InPlace;
        QTest::newRow("own file, a group not ours") << 1000u << 1000 << 60 << 0644 << 1 << 1000 << 0755 << Way::InPlace;
        QTest::newRow("another user's file, shared folder") << 1000u << 2000 << 2000 << 0644 << 1 << 2000 << 0777
                                                            << Way::Refuse;
        QTest::newRow("another user's file, sticky folder") << 1000u << 2000 << 2000 << 0644 << 1 << 0 << 01777
                                                            << Way::Refuse;
        QTest::newRow("another user's file, group may write") << 1000u << 2000 << 50 << 0664 << 1 << 2000 << 0777
                                                              << Way::InPlace;
        QTest::newRow("another user's file, group may not write") << 1000u << 2000 << 50 << 0646 << 1 << 2000 << 0777
                                                                  << Way::Refuse;
        QTest::newRow("another user's file open to all, sticky folder") << 1000u << 2000 << 2000 << 0666 << 1 << 0
                                                                        << 01777 << Way::InPlace;
    }
    void wayForCaller()
    {
        QFETCH(uint, uid);
        QFETCH(int, fileOwner);
        QFETCH(int, fileGroup);
        QFETCH(int, fileMode);
        QFETCH(int, links);
        QFETCH(int, folderOwner);
        QFETCH(int, folderMode);
        QFETCH(SafeSave::Way, way);
        const SafeSave::Caller caller{uid, uid == 0 ? std::vector<gid_t>{0} : std::vector<gid_t>{100, 50}};
        const struct stat file = entry(uid_t(fileOwner), gid_t(fileGroup), S_IFREG | mode_t(fileMode), nlink_t(links));
        const struct stat folder = entry(uid_t(folderOwner), gid_t(folderOwner), S_IFDIR | mode_t(folderMode), 2);
        QCOMPARE(SafeSave::wayFor(caller, file, folder), way);
    }

    // An ordinary user's Save does not replace a file they may not write:
    // their own read-only file, or another user's file in a folder they may
    // write (where a rename would make the file theirs). A file they may
    // write keeps its owner. Real files; the save runs in a child process
    // that gave up root.
    void ordinaryUserSaves_data()
    {
        QTest::addColumn<bool>("fileOwnedByUser");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("folderOwnedByUser");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("error");  // empty: saved
        const QString denied = QStringLiteral("Permission denied");
        QTest::newRow("own file") << true << 0644 << true << 0755 << QString();
        QTest::newRow("own read-only file") << true << 0444 << true << 0755 << denied;
        QTest::newRow("own read-only file, read-only folder") << true << 0444 << true << 0555 << denied;
        QTest::newRow("own file, read-only folder") << true << 0644 << true << 0555 << QString();
        QTest::newRow("another user's file, shared folder") << false << 0644 << false << 0777 << denied;
        QTest::newRow("another user's file, sticky folder") << false << 0644 << false << 01777 << denied;
        QTest::newRow("another user's file open to all, shared folder") << false << 0666 << false << 0777 << QString();
    }
    void ordinaryUserSaves()
    {
        QFETCH(bool, fileOwnedByUser);
        QFETCH(int, fileMode);
        QFETCH(bool, folderOwnedByUser);
        QFETCH(int, folderMode);
        QFETCH(QString, error);
        if (::geteuid() != 0)
            QSKIP("giving up root to save as another user needs root");
        const QString where = folder();
        const QString file = where + QStringLiteral("/page.wml");
        writeFile(file, "old");
        const uid_t user = nobody();
        QCOMPARE(::chmod(native(file).constData(), mode_t(fileMode)), 0);
        if (fileOwnedByUser)
            QCOMPARE(::chown(native(file).constData(), user, user), 0);
        if (folderOwnedByUser)
            QCOMPARE(::chown(native(where).constData(), user, user), 0);
        QCOMPARE(::chmod(native(where).constData(), mode_t(folderMode)), 0);
        const struct stat before = statOf(file);

        const ChildSave result = saveAsNobody(file, "new");
        QVERIFY(result.ran);
        QCOMPARE(result.error, error);
        QCOMPARE(result.saved, error.isEmpty());
        QCOMPARE(readFile(file), QByteArray(error.isEmpty() ? "new" : "old"));
        const struct stat after = statOf(file);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(entries(where), QByteArrayList{"page.wml"});
    }

    // A name's bytes survive the trip through a QString whatever they are,
    // and a save reaches the file of that very name; people see U+FFFD for
    // each byte that is not UTF-8.
    void namesAsBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        const QString bad = QString(QChar::ReplacementCharacter);
        QTest::newRow("ASCII") << QByteArray("page.wml") << "page.wml";
        QTest::newRow("Cyrillic and a four-byte character") << QByteArray("жук\xF0\x9F\x98\x80.wml")
                                                     << QStringLiteral("жук😀.wml");
        QTest::newRow("bytes of Windows-1251") << QByteArray("\xE6\xF3\xEA.wml") << bad + bad + bad + ".wml";
        QTest::newRow("FF FE") << QByteArray("bad\xFF\xFE.wml") << "bad" + bad + bad + ".wml";
        QTest::newRow("a lone continuation byte") << QByteArray("a\x80" "b") << "a" + bad + "b";
        QTest::newRow("over-long form") << QByteArray("\xC0\x80x") << bad + bad + "x";
        // What a byte stands for, written as UTF-8: a surrogate, so three bytes that are not UTF-8.
        QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB3\xBF") << bad + bad + bad;
        QTest::newRow("cut short at the end") << QByteArray("x\xE2\x82") << "x" + bad + bad;
    }
    void namesAsBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        const QString decoded = FileNames::fromNative(name);
        QCOMPARE(FileNames::toNative(decoded), name);
        QCOMPARE(FileNames::shown(decoded), shown);

        const QString where = folder();
        const QByteArray path = native(where) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        // QDir cannot see the name to remove it with the temporary folder.
        const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
        ::close(fd);
        QString error;
        QVERIFY2(save(where + QLatin1Char('/') + decoded, "saved", &error), qPrintable(error));
        QFile file;
        QVERIFY(file.open(::open(path.constData(), O_RDONLY), QIODevice::ReadOnly, QFile::AutoCloseHandle));
        QCOMPARE(file.readAll(), QByteArray("saved"));
        QCOMPARE(entries(where), QByteArrayList{name});
    }

    // The temporary file and the copy set aside take a shortened name when
    // the file's own is near the folder's limit (255 bytes here).
    void longNamesSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("linked");
        const QString ascii250 = QString(246, u'a') + QStringLiteral(".wml");
        const QString ascii255 = QString(251, u'b') + QStringLiteral(".wml");
        const QString cyrillic250 = QString(123, u'ж') + QStringLiteral(".wml");
        for (const bool linked : {false, true}) {
            const char *way = linked ? "hard-linked" : "replaced";
            QTest::addRow("250 bytes, %s", way) << ascii250 << linked;
            QTest::addRow("255 bytes, %s", way) << ascii255 << linked;
            QTest::addRow("250 bytes of Cyrillic, %s", way) << cyrillic250 << linked;
        }
    }
    void longNamesSave()
    {
        QFETCH(QString, name);
        QFETCH(bool, linked);
        const QString where = folder();
        const QString file = where + QLatin1Char('/') + name;
        writeFile(file, "old bytes");
        QByteArrayList names{name.toUtf8()};
        if (linked) {
            QCOMPARE(::link(native(file).constData(), native(where + QStringLiteral("/other.wml")).constData()), 0);
            names << "other.wml";
        }
        const ino_t inode = statOf(file).st_ino;
        QString error;
        QVERIFY2(save(file, "new", &error), qPrintable(error));
        QCOMPARE(readFile(file), QByteArray("new"));
        if (linked) {
            QCOMPARE(statOf(file).st_ino, inode);
            QCOMPARE(readFile(where + QStringLiteral("/other.wml")), QByteArray("new"));
        }
        std::sort(names.begin(), names.end());
        QCOMPARE(entries(where), names);
    }
};

QTEST_APPLESS_MAIN(TestCoreFilesEdges)
#include "tst_core_files_edges.moc"
