// End to end: the real program in a real X window shows its main window with the startup document.
#include "ProgramRunner.h"
#include "wml/core/Skeletons.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStartupDocument();
};

// Starts the program without its splash, finds its window by title and checks its size, then
// copies the editor's whole text through the X clipboard and compares it with the startup
// document.
void TestMainWindow::showsTheStartupDocument()
{
    ProgramRunner runner;
    QProcess &program = runner.start({QStringLiteral("--no-splash")});
    const auto window = ProgramRunner::waitForWindow(QStringLiteral("Tavrena 0.6 Pro"));
    QVERIFY(window);
    QCOMPARE(ProgramRunner::windowSize(*window), QSize(723, 512));

    // With no window manager, focus follows the pointer: put it on the editor.
    const QString where = ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), *window});
    const auto m = QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(where);
    QVERIFY(m.hasMatch());
    // The click point is 360,300 from the window's top-left corner, so a window at 10,20 is
    // clicked at 370,320.
    const int x = m.captured(1).toInt() + 360;
    const int y = m.captured(2).toInt() + 300;
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                                   QStringLiteral("click"), QStringLiteral("1")});
    ProgramRunner::run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--window"), *window,
                                                   QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QString clipboard;
    // Reads the clipboard up to 50 times, 100 ms apart (about five seconds), and stops at the
    // first non-empty answer.
    for (int attempt = 0; attempt < 50 && clipboard.isEmpty(); ++attempt) {
        QThread::msleep(100);
        clipboard = ProgramRunner::run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                 QStringLiteral("clipboard")}, 2000);
    }
    QCOMPARE(clipboard, Skeletons::startupDocument());
    // A program still running shows that the click, the keys and the copy did not end it.
    QCOMPARE(program.state(), QProcess::Running);
}

// The test makes no widgets of its own; the window it checks belongs to the separate program
// process.
QTEST_GUILESS_MAIN(TestMainWindow)
#include "tst_x11_main_window.moc"
