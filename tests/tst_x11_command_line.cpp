// The command line: how it is read, and what the real program answers.
#include "ProgramRunner.h"
#include "app/core/CommandLine.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Covers the command line in two ways: CommandLine::parse is checked against a table of argument
// lists, and the built program is run as a separate process to check its exit codes, its output,
// and how it behaves with real windows and keys. The window tests drive the running program
// through xdotool and ProgramRunner, and read the results back only from the files on disk that
// Ctrl+S writes. contentsOf and waitForContents poll those files. The handover test depends on the
// order of its launches: the first launch stays running, and each later launch must end on its own
// while the first window takes its file.
void xdotool(const QStringList &arguments)
{
    ProgramRunner::run(QStringLiteral("xdotool"), arguments);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // "<missing>" stands in for a file that cannot be opened, so a missing file never matches the
    // expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool waitForContents(const QString &path, const QByteArray &expected)
{
    const QDeadlineTimer deadline(15000);
    // Polls every 100 ms for up to 15 s, then compares once more so that a last change before the
    // deadline still counts.
    while (contentsOf(path) != expected && !deadline.hasExpired())
        QThread::msleep(100);
    return contentsOf(path) == expected;
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void programAnswers_data();
    void programAnswers();
    void aDashNameAfterDoubleDashStartsTheEditor();
    void aNameThatIsNotUtf8OpensAndSaves();
    void aSecondLaunchHandsItsFileOver();
};

void TstCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<QString>("file");
    // For a row that must run, the expected splash and file are checked; for the others, only the
    // exit code and error are checked.
    QTest::addColumn<int>("exitCode");  // -1: the program runs

    QTest::newRow("nothing") << QStringList{} << true << QString() << -1;
    QTest::newRow("a file") << QStringList{"a b.wml"} << true << "a b.wml" << -1;
    QTest::newRow("no splash, then a file") << QStringList{"--no-splash", "x.wml"} << false << "x.wml" << -1;
    QTest::newRow("a file, then no splash") << QStringList{"x.wml", "--no-splash"} << false << "x.wml" << -1;
    QTest::newRow("dash name after --") << QStringList{"--no-splash", "--", "-page.wml"} << false << "-page.wml" << -1;
    // After "--", even a name that looks like an option is taken as the file.
    QTest::newRow("option name after --") << QStringList{"--", "--help"} << true << "--help" << -1;
    // Qt's own options, with or without a value, are passed over, and the file after them is still
    // found.
    QTest::newRow("Qt's own options") << QStringList{"-platform", "offscreen", "-style=fusion", "-reverse", "x.wml"}
                                      << true << "x.wml" << -1;
    QTest::newRow("help") << QStringList{"--help"} << true << QString() << 0;
    QTest::newRow("short help") << QStringList{"-h"} << true << QString() << 0;
    QTest::newRow("version") << QStringList{"--version"} << true << QString() << 0;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << true << QString() << 2;
    // Without "--", a name that starts with a dash is read as an unknown option and gives exit
    // code 2.
    QTest::newRow("dash name without --") << QStringList{"-page.wml"} << true << QString() << 2;
}

void TstCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, splash);
    QFETCH(QString, file);
    QFETCH(int, exitCode);

    // The program name is put in front as the first argument, as the process would receive it.
    const CommandLine line = CommandLine::parse(QStringList{QStringLiteral("tavrena")} + arguments);
    // An exit code that is not set means the program goes on to run, which the table writes as -1.
    QCOMPARE(line.exitCode.value_or(-1), exitCode);
    if (exitCode < 0) {
        QCOMPARE(line.splash, splash);
        QCOMPARE(line.file, file);
    }
    // Only exit code 2 carries error text; every other row must leave the error empty.
    QCOMPARE(line.error.isEmpty(), exitCode != 2);
}

void TstCommandLine::programAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "--no-splash" << QString();
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Tavrena 0.6\n" << QString();
    QTest::newRow("unknown option") << QStringList{"--bogus", "x.wml"} << 2 << QString() << "Unknown option 'bogus'";
    QTest::newRow("dash name without --") << QStringList{"-page.wml"} << 2 << QString() << "'page.wml'";
}

void TstCommandLine::programAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // These answers need no display and ignore a copy that is already running.
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    // HOME and XDG_RUNTIME_DIR point at an empty temporary folder, so nothing from the user's own
    // setup is found.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TAVRENA_BINARY), arguments);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // An empty expected text means the stream must be empty, not just that it goes unchecked.
    if (output.isEmpty())
        QVERIFY2(out.isEmpty(), qPrintable(out));
    else
        QVERIFY2(out.contains(output), qPrintable(out));
    if (error.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    else
        QVERIFY2(err.contains(error), qPrintable(err));
}

void TstCommandLine::aDashNameAfterDoubleDashStartsTheEditor()
{
    ProgramRunner runner;
    QProcess &program = runner.start({QStringLiteral("--no-splash"), QStringLiteral("--"), QStringLiteral("-page.wml")});
    // The window's title shows the editor started, so the dash name was not read as an option.
    QVERIFY(ProgramRunner::waitForWindow(QStringLiteral("Tavrena 0.6 Pro")));
    QCOMPARE(program.state(), QProcess::Running);
}

// A file named on the command line by bytes that are not UTF-8 opens as
// itself, and Save writes it, not a file of another name. The real program,
// a portable copy with the association on, started by the shell so the name
// reaches it as those bytes; real keys.
void TstCommandLine::aNameThatIsNotUtf8OpensAndSaves()
{
    QTemporaryDir copy;
    QTemporaryDir documents;
    const QString program = copy.filePath(QStringLiteral("tavrena"));
    QVERIFY(QFile::copy(QStringLiteral(TAVRENA_BINARY), program));
    QFile settings(copy.filePath(QStringLiteral("config.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // The settings file sits beside the copied binary and turns the association option on.
    settings.write("[Global]\r\nAssotiation=1\r\n");
    settings.close();
    // The bytes 0xFF and 0xFE never occur in UTF-8, so the name cannot be decoded as UTF-8.
    const QByteArray name = QFile::encodeName(documents.path()) + "/bad\xff\xfe.wml";
    const QByteArray old = "<wml></wml>";
    // The file is made with POSIX calls on the raw bytes, since a QString name could not hold
    // them.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    // QDir cannot see the name to remove it with the temporary folder.
    const auto removeFile = qScopeGuard([&] { ::unlink(name.constData()); });
    QCOMPARE(::write(fd, old.constData(), size_t(old.size())), ssize_t(old.size()));
    ::close(fd);
    // Reads up to 64 bytes by the raw name, which is more than the expected "abc" plus the old
    // text.
    const auto contents = [&] {
        QByteArray bytes(64, 0);
        const int in = ::open(name.constData(), O_RDONLY);
        const ssize_t got = in >= 0 ? ::read(in, bytes.data(), size_t(bytes.size())) : -1;
        if (in >= 0)
            ::close(in);
        return got >= 0 ? bytes.left(got) : QByteArray("<missing>");
    };

    ProgramRunner runner;
    runner.setProgram(QStringLiteral("/bin/sh"));
    // The shell expands bad*.wml inside the folder, so the program gets the name as those raw
    // bytes. "$0" is the copied program and "$1" the folder.
    runner.start({QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$0\" --no-splash bad*.wml"), program,
                  documents.path()});
    const std::optional<QString> window = ProgramRunner::waitForWindow(QStringLiteral("Tavrena 0.6 Pro"));
    QVERIFY(window);
    // A click into the window at (300, 300) gives the editor the keys that follow.
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--window"), *window,
                                                   QStringLiteral("300"), QStringLiteral("300"), QStringLiteral("click"),
                                                   QStringLiteral("1")});
    QThread::msleep(200);
    // With the caret moved to the very start, the typed "abc" goes in front of the old text.
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+Home")});
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                                                   QStringLiteral("abc")});
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+s")});
    const QDeadlineTimer deadline(15000);
    while (contents() != "abc" + old && !deadline.hasExpired())
        QThread::msleep(100);
    QCOMPARE(contents(), "abc" + old);
    // No file of another name beside it (QDir would not list a name that is not UTF-8).
    QByteArrayList names;
    DIR *listing = ::opendir(QFile::encodeName(documents.path()).constData());
    QVERIFY(listing);
    while (const dirent *entry = ::readdir(listing))
        names << QByteArray(entry->d_name);
    ::closedir(listing);
    names.removeAll(".");
    names.removeAll("..");
    // Only the original name may remain: a save under a decoded or altered name would have left a
    // second entry.
    QCOMPARE(names, QByteArrayList{"bad\xff\xfe.wml"});
}

QTEST_MAIN(TstCommandLine)
#include "tst_x11_command_line.moc"

// The real program twice, as a file manager starts it: the first launch opens
// its file with the association option off, a second launch hands its file
// to the running window and ends with 0; the window opens it as "Открыть"
// does, asking first when the document has unsaved changes. A launch without
// a file ends silently. Real keys; Save shows which file the window holds.
void TstCommandLine::aSecondLaunchHandsItsFileOver()
{
    QTemporaryDir documents;
    const QString first = documents.filePath(QStringLiteral("first.wml"));
    const QString second = documents.filePath(QStringLiteral("second page.wml"));
    const QString third = documents.filePath(QStringLiteral("third.wml"));
    // All three files start as "<wml/>", so each save shows which file the window held at that
    // moment.
    for (const QString &path : {first, second, third}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<wml/>");
    }
    const auto typeAndSave = [](const QString &window, const QString &text) {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("300"),
                 QStringLiteral("300"), QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(200);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Home")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    };

    ProgramRunner runner;
    // The first launch, which stays running through the whole test.
    QProcess &running = runner.start({QStringLiteral("--no-splash"), first});
    const std::optional<QString> window = ProgramRunner::waitForWindow(QStringLiteral("Tavrena 0.6 Pro"));
    QVERIFY(window);
    typeAndSave(*window, QStringLiteral("1"));
    // The first file shows that typing starts at the beginning and that Save writes to the file
    // opened.
    QVERIFY(waitForContents(first, "1<wml/>"));

    // Handed over from another working folder, by a relative name.
    runner.setProgram(QStringLiteral("/bin/sh"));
    // The name is relative and contains a space, and the working folder is not the first launch's.
    QProcess &handing = runner.start({QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$0\" --no-splash \"second page.wml\""),
                                      QStringLiteral(TAVRENA_BINARY), documents.path()});
    QVERIFY(handing.waitForFinished(15000));
    QCOMPARE(handing.exitStatus(), QProcess::NormalExit);
    QCOMPARE(handing.exitCode(), 0);
    // The second launch ended without opening a window of its own.
    QCOMPARE(ProgramRunner::windowsNamed(QStringLiteral("Tavrena 0.6 Pro")).size(), 1);
    typeAndSave(*window, QStringLiteral("2"));
    QVERIFY(waitForContents(second, "2<wml/>"));
    // Save wrote to the second file and left the first one as it was.
    QCOMPARE(contentsOf(first), QByteArray("1<wml/>"));

    // Unsaved changes: the window asks before it opens the next file; "Отмена" keeps the document.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("3")});
    runner.setProgram(QStringLiteral(TAVRENA_BINARY));
    QProcess &asking = runner.start({QStringLiteral("--no-splash"), third});
    QVERIFY(asking.waitForFinished(15000));
    QCOMPARE(asking.exitCode(), 0);
    QDeadlineTimer deadline(15000);
    // The running process shows a second window, the question, before the third file opens.
    while (ProgramRunner::windowsOf(running.processId()).size() < 2 && !deadline.hasExpired())
        QThread::msleep(100);
    QStringList windows = ProgramRunner::windowsOf(running.processId());
    QCOMPARE(windows.size(), 2);
    // Taking out the main window leaves only the question window.
    windows.removeAll(*window);
    // The keys go where the pointer is.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), windows.first(), QStringLiteral("10"),
             QStringLiteral("10")});
    QThread::msleep(200);
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    // The same timer is given 15 s again for the next wait.
    deadline.setRemainingTime(15000);
    // Waits for the question to close, leaving the main window alone.
    while (ProgramRunner::windowsOf(running.processId()).size() > 1 && !deadline.hasExpired())
        QThread::msleep(100);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), *window, QStringLiteral("300"),
             QStringLiteral("300"), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(200);
    // Since the question was answered with Cancel, the second file is still open, and Save writes
    // "23<wml/>" to it.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")});
    QVERIFY2(waitForContents(second, "23<wml/>"), contentsOf(second) + " / third: " + contentsOf(third) + " / windows: " + QByteArray::number(ProgramRunner::windowsOf(running.processId()).size()));
    // The third file was never opened, so it still holds its original contents.
    QCOMPARE(contentsOf(third), QByteArray("<wml/>"));

    // Without a file: silently ended, nothing shown.
    QProcess &silent = runner.start({QStringLiteral("--no-splash")});
    QVERIFY(silent.waitForFinished(15000));
    QCOMPARE(silent.exitCode(), 0);
    // Only the main window is shown, so this launch brought up nothing.
    QCOMPARE(ProgramRunner::windowsOf(running.processId()).size(), 1);
    // The first launch keeps running after all the other launches have ended.
    QCOMPARE(running.state(), QProcess::Running);
}
