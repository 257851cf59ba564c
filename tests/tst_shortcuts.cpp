// The desktop's standard keys reach the file, print, find and go-to-line
// commands from the editor, and the editor keeps its own undo and clipboard keys.
#include "app/Composition.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the action's name, as the window's action() looks it up, with the key it must
    // carry; the row label only names the row in the test log.
    void keysRunTheirCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("New") << QStringLiteral("N2") << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("Open") << QStringLiteral("N4") << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("Save") << QStringLiteral("N5") << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("Save As") << QStringLiteral("N6") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("Print") << QStringLiteral("N8") << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("Find") << QStringLiteral("N30") << QKeySequence(Qt::CTRL | Qt::Key_F);
        QTest::newRow("Replace") << QStringLiteral("N31") << QKeySequence(Qt::CTRL | Qt::Key_H);
        QTest::newRow("Go to line") << QStringLiteral("N98") << QKeySequence(Qt::CTRL | Qt::Key_G);
    }
    void keysRunTheirCommands()
    {
        QFETCH(QString, command);
        QFETCH(QKeySequence, key);
        Composition program;
        program.window().show();
        // Window-context shortcuts are matched only for the active window, so keys sent before the
        // window is activated would reach no action.
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        QAction *action = program.window().action(command);
        // Checking the bound key first means the count below shows the key travelled from the
        // editor to this very action.
        QCOMPARE(action->shortcut(), key);
        // Only the key's arrival is under test, not the command's dialogs.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        // If two actions shared the key, Qt would report an ambiguous shortcut and trigger
        // neither, so a count of exactly 1 also rules out a clash.
        QSignalSpy triggered(action, &QAction::triggered);
        Edit *edit = program.window().editor();
        edit->setFocus();
        QTest::keySequence(edit, key);
        QCOMPARE(triggered.count(), 1);
    }

    void editorKeepsItsOwnKeys()
    {
        Composition program;
        program.window().show();
        QVERIFY(QTest::qWaitForWindowActive(&program.window()));
        Edit *edit = program.window().editor();
        // Starting empty makes the three typed characters the whole text, so Ctrl+A then Ctrl+X
        // must leave zero bytes.
        edit->setWholeText(QString());
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_A));
        QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_X));
        QCOMPARE(edit->wholeUtf8(), QByteArray());
        // One undo brings back all of abc, so the cut is undone as a single step and the window's
        // own bindings did not take these keys.
        QTest::keySequence(edit, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(edit->wholeUtf8(), QByteArray("abc"));
    }
};

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
