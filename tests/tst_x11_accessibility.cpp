// With an assistive technology listening (the AT-SPI bridge on a private
// session bus), the editor offers its own text interface, reports each
// edit with its changed range and each caret move, and edits still report
// once each to the program.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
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

    // Typing, deleting and typing over a selection reach the assistive
    // technology as insertions and removals at UTF-16 offsets, in order.
    void editEvents()
    {
        DocumentWindow w;
        const QString text = QStringLiteral("<p>😀Текст</p>\r\nвторая\r\n");
        w.edit()->setWholeText(text);
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        const int at = text.indexOf(u'в') + 3;
        w.edit()->setCaretIndex(at);
        QCoreApplication::processEvents();

        s_events.clear();
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(record);
        // Scintilla reports a caret move when it next paints, from the event loop.
        const auto painted = [] { QTest::qWait(50); };
        type(w.edit(), QStringLiteral("Ж"));
        painted();
        QTest::keyClick(w.edit(), Qt::Key_Backspace);
        painted();
        w.edit()->selectRange(at - 3, at);
        painted();
        type(w.edit(), QStringLiteral("Я"));
        painted();
        QAccessible::installUpdateHandler(bridge);

        const QStringList expected = {
            QStringLiteral("insert %1 Ж").arg(at),
            QStringLiteral("caret %1").arg(at + 1),
            QStringLiteral("remove %1 Ж").arg(at),
            QStringLiteral("caret %1").arg(at),
            QStringLiteral("remove %1 вто").arg(at - 3),
            QStringLiteral("insert %1 Я").arg(at - 3),
            QStringLiteral("caret %1").arg(at - 2),
        };
        QCOMPARE(s_events, expected);
        QCOMPARE(w.edit()->text(), QStringLiteral("<p>😀Текст</p>\r\nЯрая\r\n"));
    }

    // The size warning's box is kept between warnings; each showing is still
    // announced, and keeps the size the box had the first time.
    void sizeWarningAnnouncedEachTime()
    {
        DocumentWindow w;
        w.edit()->setWholeText(QString(100000, u'a'));
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        QCoreApplication::processEvents();
        s_alerts.clear();
        const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
            if (event->type() == QAccessible::Alert)
                if (auto *box = qobject_cast<QMessageBox *>(event->object()))
                    s_alerts << box->size();
        });
        for (int i = 0; i < 3; ++i) {
            BoxScript boxes({QStringLiteral("OK")});
            type(w.edit(), QStringLiteral("x"));
            QTRY_COMPARE(boxes.seen().size(), 1);
        }
        QAccessible::installUpdateHandler(bridge);
        QCOMPARE(s_alerts.size(), 3);
        QVERIFY(!s_alerts.first().isEmpty());
        QCOMPARE(s_alerts.last(), s_alerts.first());
    }

private:
    static inline QList<QSize> s_alerts;
    static inline QStringList s_events;
    // Records the text events the editor sends, as a screen reader would receive them.
    static void record(QAccessibleEvent *event)
    {
        switch (event->type()) {
        case QAccessible::TextInserted: {
            auto *e = static_cast<QAccessibleTextInsertEvent *>(event);
            s_events << QStringLiteral("insert %1 %2").arg(e->changePosition()).arg(e->textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            auto *e = static_cast<QAccessibleTextRemoveEvent *>(event);
            s_events << QStringLiteral("remove %1 %2").arg(e->changePosition()).arg(e->textRemoved());
            break;
        }
        case QAccessible::TextCaretMoved:
            s_events << QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
            break;
        default:
            break;
        }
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
