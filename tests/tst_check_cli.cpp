// `tavrena --check` as a build pipeline runs it: the real binary, real files
// in a temporary folder, no display, and another copy holding the lock.
#include "HostileDecks.h"
#include "MemoryCap.h"
#include "app/SingleInstance.h"
#include "text/core/Encoding.h"
#include "wml/core/Skeletons.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Result of one child run. A run that does not finish within the wait comes back as the default
// value: exitCode -1 and both texts empty, so any later compare of the exit code fails.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// Each test starts the real binary on decks written into the one temporary folder m_dir. That
// folder is also the child's working directory, so relative names such as "valid.wml" and "site"
// resolve inside it.
class TestCheckCli : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. It writes the two shared decks that later tests name only by
    // their relative file names.
    void initTestCase();
    void problemsInCompilerFormat();
    void exitCodes_data();
    void exitCodes();
    void jsonReport();
    void nameNotUtf8CheckedAsItself();
    void controlCharactersEscapedInText();
    void oneTagOfManyAttributes();
    void foldersOfDecks();
    void bytesOfTheFile_data();
    void bytesOfTheFile();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // `memoryCap`: the most memory the program may have, in bytes (0: no cap).
    Outcome check(const QStringList &arguments, qint64 memoryCap = 0);
    // Through the shell, so a name may be bytes that are not UTF-8 (`$0` is the program).
    Outcome checkInShell(const QString &command);
    Outcome run(const QString &program, const QStringList &arguments, qint64 memoryCap = 0);

    QTemporaryDir m_dir;
    QString m_valid;
    QString m_invalid;
};

void TestCheckCli::initTestCase()
{
    // Without the folder every write would end the whole run through qFatal, so this is checked
    // first.
    QVERIFY(m_dir.isValid());
    // Another copy runs: the check must not care.
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toLocal8Bit());
    // The runtime folder is set before this call, so the lock is looked for inside m_dir and no
    // copy holds it yet. Children started later get the same XDG_RUNTIME_DIR because run copies
    // systemEnvironment, which reads this process's environment after qputenv.
    QVERIFY(!SingleInstance::IsAlreadyRunning());
    // The default skeleton in UTF-8. The tests expect it to check with exit code 0 and only a
    // note.
    m_valid = write(QStringLiteral("valid.wml"), Skeletons::defaultDocument().toUtf8());
    // Windows-1251 and LF breaks, as Open would find it: the columns count characters.
    const QString deck = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
        "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"http://www.wapforum.org/DTD/wml12.dtd\">\n"
        "<wml>\n<card id=\"a\">\n<p>Привет &copy; <img src=\"a.wbmp\"/></p>\n</card>\n</wml>\n");
    // The bytes are converted to match the declared windows-1251, so the encoding itself raises
    // nothing. Only the entity, the missing alt and the absent picture are left to report.
    m_invalid = write(QStringLiteral("invalid.wml"), Encoding::utf8ToCp1251(deck.toUtf8()));
}

// Returns the absolute path inside m_dir. Failing to open or writing short aborts the whole test
// run rather than one test.
QString TestCheckCli::write(const QString &name, const QByteArray &bytes)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
    return file.fileName();
}

// TAVRENA_BINARY is a build-time macro naming the program. "--check" always comes first and the
// caller's arguments follow.
Outcome TestCheckCli::check(const QStringList &arguments, qint64 memoryCap)
{
    return run(QStringLiteral(TAVRENA_BINARY), QStringList{QStringLiteral("--check")} + arguments, memoryCap);
}

// The binary path is the word after the command, so sh -c makes it $0. The command can then hand
// the program a globbed name whose bytes a QString argument could not carry.
Outcome TestCheckCli::checkInShell(const QString &command)
{
    return run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral(TAVRENA_BINARY)});
}

// Starts the program with no display variables in its environment and m_dir as its working
// directory. It waits up to 60 seconds and decodes both streams as UTF-8. A failed start or a
// timeout returns the default Outcome.
Outcome TestCheckCli::run(const QString &program, const QStringList &arguments, qint64 memoryCap)
{
    QProcess process;
    // The modifier runs in the child before exec, so the cap binds the program and not the test. A
    // cap of 0 or less leaves the child uncapped.
    if (memoryCap > 0)
        process.setChildProcessModifier(MemoryCap::childCap(memoryCap));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing all three leaves the child no platform or display to fall back on, as in a build
    // pipeline.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir.path());
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

void TestCheckCli::problemsInCompilerFormat()
{
    // Files are reported in argument order, each problem as "file:line:column: severity: message",
    // with a closing note per file.
    const Outcome outcome = check({QStringLiteral("valid.wml"), QStringLiteral("invalid.wml")});
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    // Five lines: the note for valid.wml, then three problems and a note for invalid.wml.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines[0].startsWith(QStringLiteral("valid.wml: note: размер колоды после компиляции: ")), qPrintable(lines[0]));
    QCOMPARE(lines[1], QStringLiteral("invalid.wml:5:11: error: WML не знает символа &copy; "
                                      "(есть только quot, amp, apos, lt, gt, nbsp, shy)"));
    QCOMPARE(lines[2], QStringLiteral("invalid.wml:5:18: error: У элемента <img> нет обязательного атрибута alt"));
    // The picture is looked for beside the deck.
    QCOMPARE(lines[3], QStringLiteral("invalid.wml:5:28: warning: Файла «a.wbmp» рядом с колодой нет"));
    QVERIFY2(lines[4].startsWith(QStringLiteral("invalid.wml: note: ")), qPrintable(lines[4]));
    // Problems go to standard output only. An empty stderr shows nothing else was printed there.
    QCOMPARE(outcome.err, QString());
}

// Exit 0 means clean or warnings only, 1 means errors, and 2 means an unreadable file or bad
// arguments. The "unreadable file wins" row shows that 2 outranks the 1 from invalid.wml in the
// same run.
void TestCheckCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    QTest::newRow("clean") << QStringList{QStringLiteral("valid.wml")} << 0 << "note:";
    // A 10-byte limit is below the skeleton's compiled size. The excess is reported as a warning
    // at 1:1, and the exit code stays 0.
    QTest::newRow("over the limit is a warning")
        << QStringList{QStringLiteral("--max-deck-bytes"), QStringLiteral("10"), QStringLiteral("valid.wml")} << 0
        << "valid.wml:1:1: warning: Колода после компиляции занимает";
    QTest::newRow("errors") << QStringList{QStringLiteral("invalid.wml")} << 1 << "error:";
    QTest::newRow("unreadable file wins")
        << QStringList{QStringLiteral("invalid.wml"), QStringLiteral("missing.wml")} << 2
        << "missing.wml: error: не удалось прочитать файл";
    QTest::newRow("no file") << QStringList{} << 2 << "no file to check";
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("valid.wml")}
                                    << 2 << "--format is text or json";
    QTest::newRow("limit not a number")
        << QStringList{QStringLiteral("--max-deck-bytes"), QStringLiteral("many"), QStringLiteral("valid.wml")} << 2
        << "--max-deck-bytes";
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), QStringLiteral("valid.wml")} << 2 << "fast";
}

void TestCheckCli::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const Outcome outcome = check(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // Stdout and stderr are searched together, so the row does not fix which stream a usage
    // message uses. Both streams are printed when the check fails.
    QVERIFY2((outcome.out + outcome.err).contains(says), qPrintable(outcome.out + outcome.err));
}

void TestCheckCli::jsonReport()
{
    const Outcome outcome = check({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("invalid.wml"),
                                   QStringLiteral("valid.wml")});
    QCOMPARE(outcome.exitCode, 1);
    // Non-JSON output gives a null document, hence an empty array, and the size compare then
    // fails. The array keeps argument order, so invalid.wml is files[0].
    const QJsonArray files = QJsonDocument::fromJson(outcome.out.toUtf8()).object().value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 2);
    const QJsonObject invalid = files[0].toObject();
    // Two errors: the unknown entity and the missing alt. The missing picture is a warning and is
    // not counted here.
    QCOMPARE(invalid.value(QStringLiteral("errors")).toInt(), 2);
    const QJsonObject first = invalid.value(QStringLiteral("problems")).toArray().first().toObject();
    QCOMPARE(first.value(QStringLiteral("line")).toInt(), 5);
    QCOMPARE(first.value(QStringLiteral("column")).toInt(), 11);
    QCOMPARE(first.value(QStringLiteral("severity")).toString(), QStringLiteral("error"));
    QCOMPARE(first.value(QStringLiteral("kind")).toString(), QStringLiteral("unknown-entity"));
    // The compiled size of the clean deck appears as deckBytes.
    QVERIFY(files[1].toObject().value(QStringLiteral("deckBytes")).toInt() > 0);
}

// A name that is not UTF-8 is read as its own bytes; the text shows its
// bytes as escapes, JSON as the code points a file system name decoder
// keeps them in (U+DC80..U+DCFF, one per byte).
void TestCheckCli::nameNotUtf8CheckedAsItself()
{
    // The 0xFF 0xFE bytes are not UTF-8, so the name stays a byte array. The file is made with
    // open(2) on those exact bytes.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/bad\xff\xfe.wml";
    const QByteArray deck = Skeletons::defaultDocument().toUtf8();
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    // QDir cannot see the name to remove it with the temporary folder.
    const auto removeFile = qScopeGuard([&] { ::unlink(name.constData()); });
    // The deck is the clean skeleton, so exit 0 depends only on how the name is handled.
    QCOMPARE(::write(fd, deck.constData(), size_t(deck.size())), ssize_t(deck.size()));
    ::close(fd);

    // The shell expands bad*.wml to the raw bytes. exec replaces the shell, so the exit code and
    // output are the program's own.
    const Outcome text = checkInShell(QStringLiteral("exec \"$0\" --check bad*.wml"));
    QCOMPARE(text.err, QString());
    QCOMPARE(text.exitCode, 0);
    // In this literal each "\\xff" is four visible characters, so the two bytes show as text
    // escapes and not as raw bytes.
    QVERIFY2(text.out.startsWith(QStringLiteral("bad\\xff\\xfe.wml: note: размер колоды")), qPrintable(text.out));

    const Outcome json = checkInShell(QStringLiteral("exec \"$0\" --check --format json bad*.wml"));
    QCOMPARE(json.exitCode, 0);
    const QJsonObject file =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("files")).toArray().first().toObject();
    // One code point per byte: 0xFF becomes U+DCFF and 0xFE becomes U+DCFE.
    QCOMPARE(file.value(QStringLiteral("file")).toString(),
             QStringLiteral("bad") + QChar(0xDCFF) + QChar(0xDCFE) + QStringLiteral(".wml"));
    QVERIFY(file.value(QStringLiteral("deckBytes")).toInt() > 0);
}

// What the deck says reaches the terminal without its control characters:
// the text shows them as escapes (a tab as it is), the name's too.
void TestCheckCli::controlCharactersEscapedInText()
{
    // Mixes C0 controls, DEL, a two-byte UTF-8 C1 character and a tab. Both cards carry this id,
    // and the test expects it quoted in «» in the report.
    const QByteArray id = "x\x1b]0;title\x07\x1b[2J\r\n\t\x7f\xc2\x9b";
    write(QStringLiteral("ctl\x1b.wml"),
          "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<wml>\n<card id=\"" + id + "\"><p>a</p></card>\n<card id=\"" + id
              + "\"><p>b</p></card>\n</wml>\n");
    // The file name itself holds an escape byte, so the name's rendering is checked too.
    const Outcome outcome = check({QStringLiteral("ctl\x1b.wml")});
    QVERIFY2(outcome.out.contains(QStringLiteral("ctl\\x1b.wml:")), qPrintable(outcome.out));
    QVERIFY2(outcome.out.contains(QStringLiteral("«x\\x1b]0;title\\x07\\x1b[2J\\x0d\\x0a\t\\x7f\\u009b»")),
             qPrintable(outcome.out));
    // Every output character is scanned. None may fall in U+0000..U+001F or U+007F..U+009F except
    // newline and tab.
    for (const QChar c : outcome.out) {
        const bool control = c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0);
        QVERIFY2(!control || c == u'\n' || c == u'\t', qPrintable(QString::number(c.unicode(), 16)));
    }
    // JSON escapes them itself, as it always did.
    const Outcome json = check({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("ctl\x1b.wml")});
    QVERIFY(json.out.contains(QStringLiteral("\\u001b")));
    QVERIFY(!json.out.contains(QChar(0x1b)));
}

// 300,000 attributes on one tag (3.5 MB), the first one repeated at the end:
// each attribute was once compared with all before it, for over a minute.
void TestCheckCli::oneTagOfManyAttributes()
{
    const QByteArray tag = "<x" + HostileDecks::attributes(300000).toUtf8();
    const QByteArray prolog = "<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                              "\"http://www.wapforum.org/DTD/wml12.dtd\">\n";
    const QByteArray line = "<wml><card id=\"a\"><p>" + tag + " a0=\"1\"/></p></card></wml>\n";
    write(QStringLiteral("attributes.wml"), prolog + line);
    // The child runs under a 1 GiB cap (1 << 30 bytes), and run's 60-second wait bounds the time.
    // Hitting either makes the exit code differ from 1.
    const Outcome outcome = check({QStringLiteral("attributes.wml")}, 1LL << 30);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QStringLiteral("attributes.wml:3:22: error: WML 1.2 не знает элемента <x>\n"
                                         "attributes.wml:3:%1: error: Атрибут a0 повторён\n"
                                         "attributes.wml: note: правила WML 1.2\n")
                              .arg(line.indexOf(" a0=\"1\"") + 2));
}

// A folder stands for every *.wml inside it, at any depth, in name order;
// links are looked for beside each deck.
void TestCheckCli::foldersOfDecks()
{
    // Creates site, site/b and site/b/c in one call.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("site/b/c")));
    const QByteArray prolog = "<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.1//EN\" "
                              "\"http://www.wapforum.org/DTD/wml_1.1.xml\">\n";
    const auto deck = [&](const QByteArray &body) {
        return prolog + "<wml><card id=\"a\"><p>" + body + "</p></card></wml>\n";
    };
    // z.wml links to card a of deep.wml, which exists, so z.wml raises no problem.
    write(QStringLiteral("site/z.wml"), deck("<a href=\"b/c/deep.wml#a\">1</a>"));
    // One link names a card z.wml lacks and one names a file that is absent. Both are relative to
    // deep.wml's own folder.
    write(QStringLiteral("site/b/c/deep.wml"), deck("<a href=\"../../z.wml#nocard\">1</a> <a href=\"gone.wml\">2</a>"));
    write(QStringLiteral("site/b/a.wml"), deck("<pre>x</pre>"));
    // Not *.wml, so the folder walk skips it and it yields no line.
    write(QStringLiteral("site/notes.txt"), "not a deck");
    const Outcome outcome = check({QStringLiteral("site")});
    QCOMPARE(outcome.exitCode, 1);  // <pre> is not WML 1.1
    QStringList lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    // Notes are dropped so only problems remain, in name order: site/b/a.wml before
    // site/b/c/deep.wml, each line with its path under site.
    lines.removeIf([](const QString &line) { return line.contains(QStringLiteral(": note: ")); });
    // Column 42 is the '#' of "../../z.wml#nocard", after 21 characters of opening tags and the
    // link's attribute text. Column 66 is the first letter of gone.wml.
    QCOMPARE(lines, QStringList({
                        QStringLiteral("site/b/a.wml:3:22: error: WML 1.1 не знает элемента <pre> (он есть с WML 1.2)"),
                        QStringLiteral("site/b/c/deep.wml:3:42: warning: В колоде «../../z.wml» нет карточки «nocard»"),
                        QStringLiteral("site/b/c/deep.wml:3:66: warning: Файла «gone.wml» рядом с колодой нет"),
                    }));
    QVERIFY2(outcome.out.contains(QStringLiteral("site/z.wml: note: ")), qPrintable(outcome.out));
    // A deck named directly works like one found in a folder. The rules follow its WML 1.1
    // doctype.
    const Outcome json = check({QStringLiteral("--format"), QStringLiteral("json"), QStringLiteral("site/z.wml")});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject file =
        QJsonDocument::fromJson(json.out.toUtf8()).object().value(QStringLiteral("files")).toArray().first().toObject();
    QCOMPARE(file.value(QStringLiteral("rules")).toString(), QStringLiteral("WML 1.1"));
}

// What precedes the declaration, and bytes against the encoding declared.
void TestCheckCli::bytesOfTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");
    const QByteArray deck = Skeletons::defaultDocument().toUtf8();
    // An empty expected text matches any output. For clean rows, bytesOfTheFile therefore also
    // checks that no "error" appears.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + deck << 0 << "";
    // Even one newline before the declaration is an error, placed at 1:1.
    QTest::newRow("line break before the declaration")
        << QByteArray("\n") + deck << 1 << "x.wml:1:1: error: Перед объявлением <?xml …?> ничего не должно быть";
    // The converted bytes still claim UTF-8. The first byte that cannot start a UTF-8 sequence is
    // reported at its line and column.
    QTest::newRow("Windows-1251 bytes declared UTF-8")
        << Encoding::utf8ToCp1251(deck) << 1 << "x.wml:6:28: error: Байт 0xC3 не входит в UTF-8";
}

void TestCheckCli::bytesOfTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    write(QStringLiteral("x.wml"), bytes);
    const Outcome outcome = check({QStringLiteral("x.wml")});
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(outcome.out.contains(says), qPrintable(outcome.out));
    // No message in English containing "Parsing" may reach the report for any of these byte
    // layouts.
    QVERIFY2(!outcome.out.contains(QStringLiteral("Parsing")), qPrintable(outcome.out));
    if (exitCode == 0)
        QVERIFY2(!outcome.out.contains(QStringLiteral("error")), qPrintable(outcome.out));
}

QTEST_GUILESS_MAIN(TestCheckCli)
#include "tst_check_cli.moc"
