// The settings file, the desktop file and the default-program list, without a
// window: the INI editor keeps every other byte, the option's value rules, the
// Exec quoting as a real desktop launcher reads it, and mimeapps.list editing.
#include "app/core/SettingsFile.h"
#include "platform/core/DesktopEntry.h"
#include "platform/core/IniText.h"
#include "platform/core/MimeApps.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A missing or unreadable file reads as an empty array.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first, so a path under a folder that does not exist yet can be
    // written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestCoreDesktop : public QObject
{
    Q_OBJECT

private slots:
    void setValueKeepsEverythingElse_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // Each row sets Global/Assotiation to 1. An empty file gets the section and key with CRLF
        // breaks, while an existing file keeps its own breaks, its spacing around "=" and the case
        // of its names.
        QTest::newRow("empty file") << QByteArray() << QByteArray("[Global]\r\nAssotiation=1\r\n");
        QTest::newRow("key rewritten, spacing kept")
            << QByteArray("[Global]\r\nAssotiation = 0\r\n") << QByteArray("[Global]\r\nAssotiation = 1\r\n");
        QTest::newRow("names in another case")
            << QByteArray("[GLOBAL]\nassotiation=yes\n") << QByteArray("[GLOBAL]\nassotiation=1\n");
        QTest::newRow("other sections, comments and blank lines")
            << QByteArray("; made by hand\n[Other]\nAssotiation=0\n\n# note\n[Global]\nA=b\n\n[Last]\nx=y")
            << QByteArray("; made by hand\n[Other]\nAssotiation=0\n\n# note\n[Global]\nA=b\nAssotiation=1\n\n[Last]\nx=y");
        // When the section is missing it is appended after the last line, which first gets the
        // file's own line break, here CRLF.
        QTest::newRow("section missing, last line unterminated")
            << QByteArray("[Other]\r\nkey=value") << QByteArray("[Other]\r\nkey=value\r\n[Global]\r\nAssotiation=1\r\n");
        QTest::newRow("section last, without a line break")
            << QByteArray("[Global]\nA=b") << QByteArray("[Global]\nA=b\nAssotiation=1\n");
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF[Global]\nAssotiation=0\n") << QByteArray("\xEF\xBB\xBF[Global]\nAssotiation=1\n");
        // Only the first of two equal keys is rewritten; the second stays "0".
        QTest::newRow("only the first of two equal keys")
            << QByteArray("[Global]\nAssotiation=0\nAssotiation=0\n") << QByteArray("[Global]\nAssotiation=1\nAssotiation=0\n");
        // A new key follows the section's last key, so a comment before the next section stays with it.
        QTest::newRow("commented-out key is not the key")
            << QByteArray("[Global]\n;Assotiation=0\n") << QByteArray("[Global]\nAssotiation=1\n;Assotiation=0\n");
    }
    void setValueKeepsEverythingElse()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        IniText ini(before);
        ini.setValue("Global", "Assotiation", "1");
        QCOMPARE(ini.text(), after);
        // Reading back finds the new value, so setValue and value agree on which line holds the
        // key.
        QCOMPARE(ini.value("Global", "Assotiation"), std::optional<QByteArray>("1"));
    }

    void removeKeyTakesOneLine()
    {
        // Key names match ignoring case, so "K" removes "k = 2" and its CRLF from B. The second
        // call finds nothing and returns false, and A's "k" is untouched.
        IniText ini(QByteArray("[A]\nk=1\n[B]\r\nk = 2\r\nj=3\r\n"));
        QVERIFY(ini.removeKey("B", "K"));
        QVERIFY(!ini.removeKey("B", "k"));
        QCOMPARE(ini.text(), QByteArray("[A]\nk=1\n[B]\r\nj=3\r\n"));
        QCOMPARE(ini.value("A", "k"), std::optional<QByteArray>("1"));
    }

    void optionFromValue_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        // On means a decimal or 0x/0X hexadecimal integer that is not zero, of any length or sign.
        // Words, trailing letters, a bare "0x" and the empty value are all off.
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("other integer") << QByteArray("42") << true;
        QTest::newRow("negative") << QByteArray("-3") << true;
        QTest::newRow("minus zero") << QByteArray("-0") << false;
        QTest::newRow("longer than any integer type") << QByteArray("100000000000000000000000") << true;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << true;
        QTest::newRow("hexadecimal capital") << QByteArray("0XfF") << true;
        QTest::newRow("hexadecimal zero") << QByteArray("0x0") << false;
        QTest::newRow("bare 0x") << QByteArray("0x") << false;
        QTest::newRow("word") << QByteArray("yes") << false;
        QTest::newRow("number and word") << QByteArray("1a") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void optionFromValue()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        QCOMPARE(SettingsFile::optionFromValue(value), on);
    }

    // Real files: missing ones are off and are created; other keys survive; a
    // path that cannot be written reports it and changes nothing.
    void settingsFileOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/config.ini"));
        // A missing file reads as off. Writing creates both the "sub" folder and a file holding
        // only the Global section, with CRLF.
        QVERIFY(!SettingsFile::readOption(path));
        QVERIFY(SettingsFile::writeOption(path, false));
        QCOMPARE(readFile(path), QByteArray("[Global]\r\nAssotiation=0\r\n"));

        // In this hand-made file 0x10 reads as on. Writing off replaces only those four bytes and
        // keeps the other section, the trailing comment and the blank line.
        const QByteArray handMade("[Window]\r\nwidth=800 ; px\r\n\r\n[Global]\r\nAssotiation=0x10\r\nother=1\r\n");
        writeFile(path, handMade);
        QVERIFY(SettingsFile::readOption(path));
        QVERIFY(SettingsFile::writeOption(path, false));
        QCOMPARE(readFile(path), QByteArray(handMade).replace("0x10", "0"));

        const QString folder = dir.filePath(QStringLiteral("folder.ini"));
        // A folder sits where the file should be, so writing reports failure and reading gives
        // off.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!SettingsFile::writeOption(folder, true));
        QVERIFY(!SettingsFile::readOption(folder));
    }

    void settingsPathByFolder()
    {
        QTemporaryDir dir;
        const QString user = QStringLiteral("/home/someone/.config");
        // A program folder that exists gives config.ini beside the program. /usr/bin,
        // /usr/local/bin and a folder that does not exist all fall back to tavrena/config.ini
        // under the user's config folder.
        QCOMPARE(SettingsFile::pathFor(dir.path(), user), dir.filePath(QStringLiteral("config.ini")));
        QCOMPARE(SettingsFile::pathFor(QStringLiteral("/usr/bin"), user), user + QStringLiteral("/tavrena/config.ini"));
        QCOMPARE(SettingsFile::pathFor(QStringLiteral("/usr/local/bin"), user), user + QStringLiteral("/tavrena/config.ini"));
        QCOMPARE(SettingsFile::pathFor(dir.filePath(QStringLiteral("missing")), user),
                 user + QStringLiteral("/tavrena/config.ini"));
    }

    void quoteExecArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain, unquoted") << QStringLiteral("/usr/bin/tavrena") << QStringLiteral("/usr/bin/tavrena");
        QTest::newRow("space and quote") << QStringLiteral("/a b/\"c\"") << QStringLiteral("\"/a b/\\\"c\\\"\"");
        QTest::newRow("dollar, backtick, backslash")
            << QStringLiteral("/$HOME/`x`/a\\b") << QStringLiteral("\"/\\$HOME/\\`x\\`/a\\\\b\"");
        QTest::newRow("percent") << QStringLiteral("/100%f") << QStringLiteral("/100%%f");
        QTest::newRow("percent and space") << QStringLiteral("/100% f") << QStringLiteral("\"/100%% f\"");
        QTest::newRow("Cyrillic") << QStringLiteral("/дом/таврена") << QStringLiteral("/дом/таврена");
        QTest::newRow("tilde, semicolon, hash") << QStringLiteral("/~a;b#c") << QStringLiteral("\"/~a;b#c\"");
    }
    void quoteExecArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(DesktopEntry::quoteExecArgument(argument), quoted);
    }

    // A real launcher (GLib's, as file managers use it) reads the desktop file
    // back: the program at an awkward path starts and gets the document's
    // path. GLib looks the program up before it turns "%%" into "%", so a
    // path with "%" goes through env.
    void desktopFileStartsProgramAtAnyPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("quotes, dollar, backslash, Cyrillic") << QStringLiteral("a b\"c$d\\e`f 'g' дом");
        QTest::newRow("percent") << QStringLiteral("100%f");
        QTest::newRow("percent and space") << QStringLiteral("100% %u \"x\"");
    }
    void desktopFileStartsProgramAtAnyPath()
    {
        QFETCH(QString, folder);
        // Without gio the launcher cannot run, so the row is skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
            QSKIP("gio (libglib2.0-bin) is not installed");
        QTemporaryDir dir;
        // The program sits in a folder named by the row, and writeFile creates that folder.
        const QString program = dir.filePath(folder) + QStringLiteral("/tavrena");
        const QString output = dir.filePath(QStringLiteral("arguments.txt"));
        // The script writes $0 and then each argument on a line of its own into arguments.txt, so
        // the test can compare exactly what the launcher passed.
        writeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"" + output.toUtf8() + "\"\n");
        QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));
        // canStart must accept each row's folder before the entry is written.
        QVERIFY(DesktopEntry::canStart(program));
        const QString entry = dir.filePath(QStringLiteral("tavrena.desktop"));
        writeFile(entry, DesktopEntry::text(program).toUtf8());

        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {entry}), 0);
        const QString document = dir.filePath(QStringLiteral("my page.wml"));
        // The document's name holds a space and must arrive as one argument.
        QCOMPARE(QProcess::execute(QStringLiteral("gio"), {QStringLiteral("launch"), entry, document}), 0);
        // gio may return before the program has run, so both checks retry until the file appears
        // and holds the program path and then the document path.
        QTRY_VERIFY(QFile::exists(output));
        QTRY_COMPARE(QString::fromUtf8(readFile(output)), program + u'\n' + document + u'\n');
    }

    // The entry the program writes for itself names and files it as the installed one does, in both languages.
    void writtenEntrySaysWhatTheInstalledOneSays()
    {
        const auto values = [](const QString &text) {
            QMap<QString, QString> found;
            // Lines are split at their first "=". Lines without one, or starting with it, are
            // skipped, and a later equal key replaces an earlier one.
            for (const QString &line : text.split(u'\n')) {
                const qsizetype equals = line.indexOf(u'=');
                if (equals > 0)
                    found.insert(line.left(equals), line.mid(equals + 1));
            }
            return found;
        };
        // TAVRENA_SOURCE_DIR is a string macro joined to the path, so the installed entry is read
        // from the source tree.
        const auto installed =
            values(QString::fromUtf8(readFile(QStringLiteral(TAVRENA_SOURCE_DIR "/resources/tavrena.desktop"))));
        const auto written = values(DesktopEntry::text(QStringLiteral("/opt/tavrena/tavrena")));
        // Only these keys are compared. A key missing from both sides compares as two empty
        // strings and passes.
        for (const char *key : {"Name", "Name[ru]", "GenericName", "GenericName[ru]", "Comment", "Comment[ru]",
                                "MimeType", "Categories", "Icon"})
            QCOMPARE(written.value(QLatin1String(key)), installed.value(QLatin1String(key)));
    }

    // env would take a word with "=" for a variable: such a path with "%" is refused.
    void percentAndEqualsCannotBeStarted()
    {
        // A path with both "=" and "%" is refused. "=" alone starts bare, and "%" alone goes
        // through env with the "%" doubled.
        QVERIFY(!DesktopEntry::canStart(QStringLiteral("/opt/a=b%/tavrena")));
        QVERIFY(DesktopEntry::canStart(QStringLiteral("/opt/a=b/tavrena")));
        QCOMPARE(DesktopEntry::execCommand(QStringLiteral("/opt/a=b/tavrena")), QStringLiteral("/opt/a=b/tavrena"));
        QCOMPARE(DesktopEntry::execCommand(QStringLiteral("/opt/100%/tavrena")), QStringLiteral("env /opt/100%%/tavrena"));
    }

    void mimeAppsDefaults_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("on");
        QTest::addColumn<QByteArray>("off");
        // others holds an Added Associations line for the same type, which both calls leave alone,
        // plus another type's default.
        const QByteArray others("[Added Associations]\ntext/vnd.wap.wml=other.desktop;\n\n[Default Applications]\n"
                                "text/plain=gedit.desktop;\n");
        // With no file, makeDefault writes the section and line with CRLF. Removing the only
        // program drops the key but keeps the section header.
        QTest::newRow("no file") << QByteArray()
                                 << QByteArray("[Default Applications]\r\ntext/vnd.wap.wml=tavrena.desktop;\r\n")
                                 << QByteArray("[Default Applications]\r\n");
        QTest::newRow("other types and sections") << others
                                                  << others + "text/vnd.wap.wml=tavrena.desktop;\n" << others;
        // Ours goes first and the other program stays after it. If ours was already listed it
        // moves to the front rather than appearing twice.
        QTest::newRow("another program was the default")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=other.desktop;\n")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=tavrena.desktop;other.desktop;\n")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=other.desktop;\n");
        QTest::newRow("already ours, behind another")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=other.desktop;tavrena.desktop;\n")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=tavrena.desktop;other.desktop;\n")
            << QByteArray("[Default Applications]\ntext/vnd.wap.wml=other.desktop;\n");
    }
    void mimeAppsDefaults()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, on);
        QFETCH(QByteArray, off);
        const QString type = QStringLiteral("text/vnd.wap.wml");
        const QString ours = QStringLiteral("tavrena.desktop");
        IniText list(before);
        MimeApps::makeDefault(list, type, ours);
        QCOMPARE(list.text(), on);
        // Removing takes out only ours and restores the earlier list; a second removal changes
        // nothing.
        MimeApps::removeDefault(list, type, ours);
        QCOMPARE(list.text(), off);
        MimeApps::removeDefault(list, type, ours);
        QCOMPARE(list.text(), off);
    }
};

QTEST_GUILESS_MAIN(TestCoreDesktop)
#include "tst_core_desktop.moc"
