// Message boxes over the main window in a real X session with no window
// manager: the keyboard comes back to the window once a box closes, and a box
// coming and going does not repaint the editor's scroll bar.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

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
};

QTEST_MAIN(TestX11MessageBoxes)
#include "tst_x11_message_boxes.moc"
