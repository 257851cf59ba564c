// Message boxes over the main window in a real X session with no window
// manager: the keyboard comes back to the window once a box closes, a box
// coming and going does not repaint the editor's scroll bar, and while a box
// shows the interface thread and Qt's X reader share one CPU.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <future>
#include <sched.h>
#include <thread>

using namespace TestSupport;

namespace {

// The window that has the X keyboard focus, as xdotool reports it.
WId xFocus()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("-f")});
    xdotool.waitForFinished();
    return xdotool.readAllStandardOutput().trimmed().toULongLong();
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The program's threads by the numbers /proc gives them, with their names.
QList<QPair<pid_t, QString>> threads()
{
    QList<QPair<pid_t, QString>> found;
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            found.append({static_cast<pid_t>(task.toInt()), QString::fromLatin1(comm.readAll().trimmed())});
    }
    return found;
}

cpu_set_t cpusOf(pid_t thread)
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    sched_getaffinity(thread, sizeof cpus, &cpus);
    return cpus;
}

} // namespace

class TestX11MessageBoxes : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;

    // A page above the size limit, long enough for a scroll bar, in the active window.
    static void showLongPage(DocumentWindow &w)
    {
        w.edit()->setWholeText(QStringLiteral("<p>строка текста</p>\n").repeated(4000));
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        w.main.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &w.main);
        QTRY_COMPARE(xFocus(), w.main.winId());
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
    }

    // Nothing else hands the keyboard back: without this the next key the user
    // types after answering the size warning goes nowhere.
    void keyboardReturnsAfterEachWarning()
    {
        DocumentWindow w;
        showLongPage(w);
        for (int i = 0; i < 2; ++i) {
            BoxScript boxes({QStringLiteral("OK")});
            type(w.edit(), QStringLiteral("x"));
            QTRY_COMPARE(boxes.seen().size(), 1);
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Файл слишком большого размера! Следует прекратить работу!")});
            QTRY_COMPARE(QApplication::activeWindow(), &w.main);
            QTRY_COMPARE(xFocus(), w.main.winId());
            QCOMPARE(QApplication::focusWidget(), w.edit());
        }
    }

    void keyboardReturnsAfterAnOrdinaryBox()
    {
        DocumentWindow w;
        showLongPage(w);
        BoxScript boxes({QStringLiteral("OK")});
        Messages::warning(&w.main, QStringLiteral("Проверка"));
        QCOMPARE(boxes.seen().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), &w.main);
        QTRY_COMPARE(xFocus(), w.main.winId());
    }

    // The frame around the text draws the same with or without the focus, so
    // the focus leaving and coming back repaints neither it nor the scroll bar.
    void boxLeavesTheScrollBarAlone()
    {
        DocumentWindow w;
        showLongPage(w);
        QScrollBar *bar = w.edit()->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCoreApplication::processEvents();
        PaintCounter counter;
        bar->installEventFilter(&counter);
        Messages::RepeatedWarning warning(&w.main, QStringLiteral("Проверка"));
        for (int i = 0; i < 2; ++i) {
            BoxScript boxes({QStringLiteral("OK")});
            warning.show();
            QCOMPARE(boxes.seen().size(), 1);
            QTRY_COMPARE(QApplication::activeWindow(), &w.main);
        }
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);
    }

    // While the box shows, each X reply the interface thread waits for is
    // handed over on one CPU; afterwards every thread may run anywhere again,
    // also one started while the box showed, which inherited the single CPU.
    void boxSharesOneCpuWithTheXReader()
    {
        const cpu_set_t before = cpusOf(0);
        if (CPU_COUNT(&before) < 2)
            QSKIP("the program may use one CPU only: there is nothing to share");
        DocumentWindow w;
        showLongPage(w);
        pid_t reader = 0;
        for (const auto &[thread, name] : threads())
            if (name == QLatin1String("QXcbEventQueue"))
                reader = thread;
        QVERIFY(reader != 0);

        cpu_set_t interfaceDuring = before, readerDuring = before;
        std::promise<void> release;
        std::thread startedDuring;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box || !box->isVisible())
                return;
            probe.stop();
            interfaceDuring = cpusOf(0);
            readerDuring = cpusOf(reader);
            startedDuring = std::thread([done = release.get_future()] { done.wait(); });
            box->findChild<QPushButton *>()->click();
        });
        probe.start(10);
        Messages::warning(&w.main, QStringLiteral("Проверка"));

        QCOMPARE(CPU_COUNT(&interfaceDuring), 1);
        QVERIFY(CPU_EQUAL(&interfaceDuring, &readerDuring));
        const auto all = threads();
        QVERIFY(all.size() >= 3);
        for (const auto &[thread, name] : all) {
            const cpu_set_t now = cpusOf(thread);
            QVERIFY2(CPU_EQUAL(&before, &now), qPrintable(name));
        }
        release.set_value();
        startedDuring.join();
    }
};

QTEST_MAIN(TestX11MessageBoxes)
#include "tst_x11_message_boxes.moc"
