// The real program as a portable copy in a folder of its own: its setting
// survives a normal end with the file's other lines intact, a change is lost
// when the program is killed, and the option makes the desktop open WML pages
// with that copy.
#include "DocumentWindow.h"
#include "ProgramRunner.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace TestSupport;

namespace {

const QString title = QStringLiteral("Tavrena 0.6 Pro");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void xdotool(const QStringList &arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
    QTest::qWait(300);
}

// Opens a top-level menu by clicking its caption and runs one of its items by keys.
void chooseFromMenu(const QString &window, int captionX, const QString &itemKey)
{
    QTest::qWait(1000);  // a window just mapped may not take clicks yet
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(captionX),
             QStringLiteral("10")});
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    xdotool({QStringLiteral("key"), itemKey});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

} // namespace

class TestX11Settings : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;
    QTemporaryDir m_copy;

    QString program() const { return m_copy.filePath(QStringLiteral("tavrena")); }
    QString settings() const { return m_copy.filePath(QStringLiteral("config.ini")); }

private slots:
    void initTestCase()
    {
        for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION"})
            qunsetenv(name);
        QVERIFY(QFile::copy(QStringLiteral(TAVRENA_BINARY), program()));
    }

    void settingAndAssociationOfAPortableCopy()
    {
        const QByteArray handMade("; my settings\r\n[Global]\r\nAssotiation=1\r\n\r\n[Other]\r\nkey=value\r\n");
        TestSupport::writeFile(settings(), handMade);
        ProgramRunner runner;
        runner.setProgram(program());

        // "Опции" > "Ассоциировать с *.wml" turns the stored option off; "Файл" > "Выход" ends normally.
        QProcess &first = runner.start({QStringLiteral("--no-splash")});
        auto window = ProgramRunner::waitForWindow(title);
        QVERIFY(window);
        QVERIFY(!QFile::exists(m_home.path() + QStringLiteral("/.local/share/applications/tavrena.desktop")));
        chooseFromMenu(*window, 218, QStringLiteral("Down"));
        chooseFromMenu(*window, 15, QStringLiteral("Up"));
        QTRY_VERIFY_WITH_TIMEOUT(first.state() == QProcess::NotRunning, 20000);
        QCOMPARE(readAll(settings()), QByteArray(handMade).replace("Assotiation=1", "Assotiation=0"));

        // On again, then killed: the desktop follows at once, the file keeps "0".
        QProcess &second = runner.start({QStringLiteral("--no-splash")});
        window = ProgramRunner::waitForWindow(title);
        QVERIFY(window);
        chooseFromMenu(*window, 218, QStringLiteral("Down"));
        const QString entry = m_home.path() + QStringLiteral("/.local/share/applications/tavrena.desktop");
        QTRY_VERIFY(readAll(entry).contains(("Exec=" + program() + " %f\n").toUtf8()));
        QCOMPARE(ProgramRunner::run(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                                 QStringLiteral("text/vnd.wap.wml")})
                     .trimmed(),
                 QStringLiteral("tavrena.desktop"));
        second.kill();
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(readAll(settings()), QByteArray(handMade).replace("Assotiation=1", "Assotiation=0"));
    }
};

QTEST_GUILESS_MAIN(TestX11Settings)
#include "tst_x11_settings.moc"
