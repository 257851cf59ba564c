// The association option on a real desktop setup in a private home: the
// settings file around the main window, and "Ассоциировать с *.wml" making the
// desktop (as xdg-mime sees it) open WML pages with this program, and undoing
// only our own entries.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "platform/DesktopAssociation.h"
#include "platform/core/DesktopEntry.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace TestSupport;

namespace {

void writeWithFolder(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TestSupport::writeFile(path, bytes);
}

QString defaultForWml()
{
    QProcess process;
    process.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                               QStringLiteral("text/vnd.wap.wml")});
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestAssociation : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QString m_settings;

    QAction *option(DocumentWindow &w) const { return w.main.action(QStringLiteral("wml3")); }

private slots:
    void initTestCase()
    {
        // xdg-mime asks the desktop's own tools when it recognises one; here the freedesktop lists count.
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                                 "DISPLAY"})
            qunsetenv(name);
        m_settings = m_home.path() + QStringLiteral("/program/config.ini");
    }
    void init()
    {
        QDir(m_home.path()).removeRecursively();
        QDir().mkpath(m_home.path());
    }

    // Another program's default and desktop file are there before we come and after we go.
    void optionMakesUsTheDefaultAndGivesBackOnlyOurs()
    {
        const QString config = m_home.path() + QStringLiteral("/.config/mimeapps.list");
        const QByteArray others("# kept\n[Default Applications]\ntext/vnd.wap.wml=other.desktop;\n"
                                "text/plain=other.desktop;\n\n[Added Associations]\ntext/vnd.wap.wml=other.desktop;\n");
        writeWithFolder(config, others);
        writeWithFolder(m_home.path() + QStringLiteral("/.local/share/applications/other.desktop"),
                  "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=text/vnd.wap.wml;\n");
        QCOMPARE(defaultForWml(), QStringLiteral("other.desktop"));

        DocumentWindow w;
        QVERIFY(!option(w)->isChecked());
        w.run("wml3");
        QVERIFY(option(w)->isChecked());
        QCOMPARE(defaultForWml(), DesktopEntry::fileName);
        const QByteArray entry = readFile(DesktopAssociation::desktopFilePath());
        QVERIFY(entry.contains("Exec=" + DesktopEntry::quoteExecArgument(QCoreApplication::applicationFilePath()).toUtf8()
                               + " %f\n"));
        QVERIFY(entry.contains("MimeType=text/vnd.wap.wml;\n"));
        QVERIFY(entry.contains("Icon=tavrena\n"));
        QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {DesktopAssociation::desktopFilePath()}), 0);
        QVERIFY(readFile(DesktopAssociation::iconPath()).contains("<svg"));

        w.run("wml3");
        QVERIFY(!option(w)->isChecked());
        QCOMPARE(defaultForWml(), QStringLiteral("other.desktop"));
        QCOMPARE(readFile(config), others);
        QVERIFY(!QFile::exists(DesktopAssociation::desktopFilePath()));
        QVERIFY(!QFile::exists(DesktopAssociation::iconPath()));
    }

    // A folder that cannot be written: the error names the entry, later steps
    // are skipped, and the check mark keeps its new state.
    void unwritableFolderReportsTheEntry()
    {
        writeWithFolder(m_home.path() + QStringLiteral("/.local/share/applications"), "a file where a folder should be");
        DocumentWindow w;
        ModalAnswer answer(QStringLiteral("OK"));
        w.run("wml3");
        QVERIFY(answer.seen());
        QCOMPARE(answer.box().title, QStringLiteral("Tavrena Pro"));
        QCOMPARE(answer.box().text, QStringLiteral("Failed to set data for 'tavrena.desktop'"));
        QVERIFY(option(w)->isChecked());
        QVERIFY(!QFile::exists(DesktopAssociation::mimeAppsPath()));
    }

    // Read when the window is made, written when it goes, every other byte
    // kept; the desktop is not touched at start whatever the setting says.
    void settingSurvivesARestart()
    {
        const QByteArray handMade("; settings\r\n[Global]\r\nAssotiation=0x10\r\nother=x\r\n\r\n[More]\r\nk=v\r\n");
        writeWithFolder(m_settings, handMade);
        const QString page = m_home.path() + QStringLiteral("/page.wml");
        writeWithFolder(page, "<wml>from the command line</wml>");
        {
            Composition program(page, m_settings);
            QVERIFY(program.window().action("wml3")->isChecked());
            QVERIFY(!QFile::exists(DesktopAssociation::desktopFilePath()));
            program.window().show();
            QCOMPARE(program.window().editor()->wholeUtf8(), QByteArray("<wml>from the command line</wml>"));
            program.window().action("wml3")->setChecked(false);
        }
        QCOMPARE(readFile(m_settings), QByteArray(handMade).replace("0x10", "0"));
        {
            Composition program(page, m_settings);
            QVERIFY(!program.window().action("wml3")->isChecked());
            program.window().show();
            QVERIFY(program.window().editor()->wholeUtf8() != "<wml>from the command line</wml>");
        }
        QFile::remove(m_settings);
        { Composition program({}, m_settings); }
        QCOMPARE(readFile(m_settings), QByteArray("[Global]\r\nAssotiation=0\r\n"));
    }

    void unwritableSettingsFileIsReported()
    {
        QVERIFY(QDir().mkpath(m_settings));  // a folder in the file's place
        ModalAnswer answer(QStringLiteral("OK"));
        { Composition program({}, m_settings); }
        QVERIFY(answer.seen());
        QCOMPARE(answer.box().title, QStringLiteral("Tavrena Pro"));
        QCOMPARE(answer.box().text, QStringLiteral("Unable to write to ") + m_settings);
    }
};

QTEST_MAIN(TestAssociation)
#include "tst_association.moc"
