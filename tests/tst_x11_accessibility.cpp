// With an assistive technology listening (the AT-SPI bridge on a private
// session bus), the editor offers QScintilla's full text interface, and
// edits still report once each.
#include "DocumentWindow.h"
#include "TestSupport.h"

#include "editor/DocumentCommands.h"
#include "editor/Edit.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/types.h>

using namespace TestSupport;

class TestX11Accessibility : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;

private slots:
    void initTestCase()
    {
        if (!qEnvironmentVariableIsSet("TAVRENA_A11Y_BUS"))
            QSKIP("no accessibility bus (packages dbus and at-spi2-core)");
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    void textInterface()
    {
        DocumentWindow w;
        w.edit()->setWholeText(QStringLiteral("<p>Текст</p>"));
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.edit());
        QVERIFY(iface && iface->textInterface());
        QAccessibleTextInterface *text = iface->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("<p>Текст</p>"));

        QSignalSpy changed(w.edit(), &Edit::changed);
        type(w.edit(), QStringLiteral("Ж"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Ж<p>Текст</p>"));
        QCOMPARE(w.documents()->state().writtenLength(), 13);
    }
};

// A private session bus for the AT-SPI bridge, started before the application.
int main(int argc, char **argv)
{
    pid_t bus = 0;
    if (FILE *daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r")) {
        char address[512] = {};
        long pid = 0;
        if (std::fscanf(daemon, "%511s %ld", address, &pid) == 2) {
            setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
            bus = static_cast<pid_t>(pid);
        }
        pclose(daemon);
    }
    // The accessibility bus starts when first asked for, as a screen reader would ask.
    if (bus > 0 && std::system("dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                               "org.a11y.Bus.GetAddress >/dev/null 2>&1") == 0)
        setenv("TAVRENA_A11Y_BUS", "1", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        TestX11Accessibility test;
        result = QTest::qExec(&test, argc, argv);
    }
    if (bus > 0)
        kill(bus, SIGTERM);
    return result;
}

#include "tst_x11_accessibility.moc"
