// The editor's change notifications while QScintilla's per-edit text
// notifications are held back for speed, and its own accessible text interface.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

// Checks the change signals and the modification event mask around each kind of edit, plus the
// Edit's accessible text interface, all inside a DocumentWindow.
class TestEditNotifications : public QObject
{
    Q_OBJECT

private:
    // As a member, it is created before, and destroyed after, every DocumentWindow made in the
    // slots.
    TempHome m_home;

private slots:
    // Each kind of edit reports one change, textChanged() follows, and the
    // document length stays exact.
    void oneChangePerEdit_data()
    {
        // Chooses the branch of the switch in oneChangePerEdit.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("lines");  // linesChanged() expected
        QTest::newRow("typing") << 0 << QStringLiteral("Жabc\r\nde") << 0;
        QTest::newRow("typing over a selection") << 1 << QStringLiteral("Жc\r\nde") << 0;
        QTest::newRow("Enter") << 2 << QStringLiteral("\r\nabc\r\nde") << 1;
        // The "q" typed before the spies is undone, leaving the original text.
        QTest::newRow("undo by key") << 3 << QStringLiteral("abc\r\nde") << 0;
        QTest::newRow("program insertion") << 4 << QStringLiteral("<b></b>abc\r\nde") << 0;
        QTest::newRow("QScintilla insert") << 5 << QStringLiteral("xabc\r\nde") << 0;
    }
    void oneChangePerEdit()
    {
        QFETCH(int, kind);
        QFETCH(QString, after);
        QFETCH(int, lines);
        DocumentWindow w;
        Edit *edit = w.edit();
        edit->setWholeText(QStringLiteral("abc\r\nde"));
        // Recorded so the test can check that the mask is back to this value after the edit.
        const long mask = edit->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
        // Gives Ctrl+Z an edit to undo. It is made before the spies exist, so it is not counted.
        if (kind == 3)
            type(edit, QStringLiteral("q"));
        QSignalSpy changed(edit, &Edit::changed);
        QSignalSpy textChanged(edit, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(edit, &QsciScintilla::linesChanged);
        switch (kind) {
        case 0:
            type(edit, QStringLiteral("Ж"));
            break;
        case 1:
            edit->selectRange(0, 2);
            type(edit, QStringLiteral("Ж"));
            break;
        case 2:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case 3:
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 4:
            edit->replaceSelection(QStringLiteral("<b></b>"));
            break;
        case 5:
            edit->insert(QStringLiteral("x"));
            break;
        }
        QCOMPARE(edit->text(), after);
        // Exactly one, even when typing over a selection deletes and then inserts.
        QCOMPARE(changed.count(), 1);
        QVERIFY(textChanged.count() >= 1);
        QCOMPARE(linesChanged.count(), lines);
        QCOMPARE(edit->isDocumentModified(), kind != 3);  // undo returns to the unmodified state
        // Any narrowing of the mask during the edit must have been undone by the time it returns.
        QCOMPARE(edit->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK), mask);
        const DocumentState &state = w.documents()->state();
        // The document state's recorded length must match the bytes it holds after the edit.
        QCOMPARE(state.writtenLength(), state.writtenBytes().size());
    }

    // Replacing the whole text is no edit, but it is a change of text.
    void wholeText()
    {
        DocumentWindow w;
        QSignalSpy changed(w.edit(), &Edit::changed);
        QSignalSpy textChanged(w.edit(), &QsciScintilla::textChanged);
        w.edit()->setWholeText(QStringLiteral("new"));
        QCOMPARE(changed.count(), 0);
        // One textChanged and no changed, matching the comment above.
        QCOMPARE(textChanged.count(), 1);
    }

    // The editor's own text interface counts in UTF-16 units (a character
    // beyond the BMP is two, CR LF is two) without QScintilla's.
    void textInterface()
    {
        DocumentWindow w;
        // In UTF-16 units, "<p>Ж😀</p>" is 10 long: the emoji takes 4 and 5, CR LF takes 10 and 11,
        // and the second line starts at 12.
        const QString text = QStringLiteral("<p>Ж😀</p>\r\nвторая строка\r\n");
        w.edit()->setWholeText(text);
        w.main.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w.edit());
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QAccessibleTextInterface *t = iface->textInterface();
        QVERIFY(t);
        QVERIFY(iface->editableTextInterface());
        QCOMPARE(t->characterCount(), text.size());
        QCOMPARE(t->text(0, t->characterCount()), text);
        // Units 4 to 6 are the emoji's surrogate pair.
        QCOMPARE(t->text(4, 6), QStringLiteral("😀"));
        const int second = text.indexOf(u'в');
        int start = -1, end = -1;
        QCOMPARE(t->textAtOffset(second + 3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("вторая строка\r\n"));
        QCOMPARE(start, second);
        // The line's range runs to the end of the text, taking in its CR LF.
        QCOMPARE(end, text.size());
        QCOMPARE(t->textBeforeOffset(second + 3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("<p>Ж😀</p>\r\n"));
        QCOMPARE(t->textAtOffset(second + 3, QAccessible::WordBoundary, &start, &end), QStringLiteral("вторая"));
        // The character after Ж at unit 3 is the whole emoji, which starts at 4.
        QCOMPARE(t->textAfterOffset(3, QAccessible::CharBoundary, &start, &end), QStringLiteral("😀"));
        QCOMPARE(start, 4);

        t->setCursorPosition(6);
        QCOMPARE(t->cursorPosition(), 6);
        // Unit 6, just after the emoji, is column 7, counted from 1 in UTF-16 units.
        QCOMPARE(w.edit()->caretColumn(), 7);
        t->setSelection(0, second, second + 6);
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(second, second + 6));
        QCOMPARE(w.edit()->selectedText(), QStringLiteral("вторая"));

        // Edits through the interface are edits of the document.
        auto *editable = iface->editableTextInterface();
        // Replaces "вторая", which is 6 units long starting at the second line.
        editable->replaceText(second, second + 6, QStringLiteral("третья"));
        // Inserts at unit 4, between Ж and the emoji.
        editable->insertText(4, QStringLiteral("Я"));
        QCOMPARE(t->text(0, t->characterCount()), QStringLiteral("<p>ЖЯ😀</p>\r\nтретья строка\r\n"));
    }
};

QTEST_MAIN(TestEditNotifications)
#include "tst_edit_notifications.moc"
