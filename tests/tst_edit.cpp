// The editor wrapper: character indexes, undo grouping, the modified flag and read-only.
#include "editor/Edit.h"

#include <QSignalSpy>
#include <QTest>

class TestEdit : public QObject
{
    Q_OBJECT

private slots:
    void indexesCountCharactersAndCrLfAsTwo_data();
    void indexesCountCharactersAndCrLfAsTwo();
    void indexBeyondTheEndClampsToTheEnd();
    void indexesStayTrueThroughEditsAndMoves();
    void indexesStayTrueWhenALineBreakIsSplitOrJoined_data();
    void indexesStayTrueWhenALineBreakIsSplitOrJoined();
    void replaceSelectionIsOneUndoStep();
    void replaceSelectionWritesWhileReadOnly();
    void savePointFollowsUndoAndRedo();
    void wholeTextReplacementKeepsTheModifiedFlag_data();
    void wholeTextReplacementKeepsTheModifiedFlag();
    void typingEmitsOneChangePerKey();
    void startsWithCrLfAndTheEditorFont();
    void trailingSpacesOfEditedLinesAreDropped();
};

void TestEdit::indexesCountCharactersAndCrLfAsTwo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    const QString cyr = QString::fromUtf8("Привет\r\nмир");
    QTest::newRow("start") << cyr << 0 << 1 << 1;
    QTest::newRow("inside Cyrillic") << cyr << 3 << 1 << 4;
    QTest::newRow("end of first line") << cyr << 6 << 1 << 7;
    QTest::newRow("start of second line") << cyr << 8 << 2 << 1;
    QTest::newRow("end of text") << cyr << 11 << 2 << 4;
    QTest::newRow("ascii after cyrillic line") << QString::fromUtf8("ая\r\nab\r\ncd") << 9 << 3 << 2;
}

void TestEdit::indexesCountCharactersAndCrLfAsTwo()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, line);
    QFETCH(int, column);

    Edit edit;
    edit.setWholeText(text);
    QCOMPARE(edit.characterCount(), text.size());
    edit.setCaretIndex(caret);
    QCOMPARE(edit.caretIndex(), caret);
    QCOMPARE(edit.caretLine(), line);
    QCOMPARE(edit.caretColumn(), column);

    // A selection reports its smaller end first, whichever way it was made.
    edit.selectRange(text.size(), caret);
    QCOMPARE(edit.selectionStartIndex(), caret);
    QCOMPARE(edit.selectionEndIndex(), text.size());
    QCOMPARE(edit.selectedText(), text.mid(caret));
}

void TestEdit::indexBeyondTheEndClampsToTheEnd()
{
    Edit edit;
    edit.setWholeText(QString::fromUtf8("ёж\r\n"));
    edit.setCaretIndex(100);
    QCOMPARE(edit.caretIndex(), 4);
    QCOMPARE(edit.caretLine(), 2);
}

// Indexes are counted from the nearest line start or end, or from the last
// position asked about, which an edit before it must invalidate: compared
// with a count from the start after every move and every kind of edit, on
// long lines of one-, two-, three- and four-byte characters. (Scintilla's
// own line index goes wrong when an edit splits a CR LF pair, which neither
// typing nor the program's commands do, so positions here keep clear of it.)
void TestEdit::indexesStayTrueThroughEditsAndMoves()
{
    const QString piece = QString::fromUtf8("ab Жё ≠ 😀 ");
    QString text;
    for (int line = 0; line < 3; ++line)
        text += piece.repeated(300 + line) + QStringLiteral("\r\n");
    text += piece.repeated(200);
    Edit edit;
    edit.setWholeText(text);
    const auto expectedIndex = [&](long position) {
        return int(QString::fromUtf8(edit.utf8View().first(position)).size());
    };
    quint32 seed = 7;
    const auto next = [&seed](long bound) {
        seed = seed * 1103515245u + 12345u;
        return long((seed >> 8) % quint32(bound));
    };
    const auto boundary = [&](long position) {
        const QByteArrayView text = edit.utf8View();
        // Not inside a character, nor between the CR and the LF of a line break.
        while (position > 0 && position < text.size()
               && ((text.at(position) & 0xC0) == 0x80 || (text.at(position) == '\n' && text.at(position - 1) == '\r')))
            --position;
        return position;
    };
    for (int step = 0; step < 300; ++step) {
        const long length = edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const long position = boundary(next(length + 1));
        edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, position);
        switch (step % 5) {
        case 0: edit.replaceSelection(QString::fromUtf8("ы😀")); break;
        case 1: edit.replaceRange(boundary(position / 2), position, "x"); break;
        case 2: edit.undo(); break;
        case 3: edit.replaceSelection(QStringLiteral("\r\n")); break;
        default: break;
        }
        const long caret = edit.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
        QCOMPARE(edit.caretIndex(), expectedIndex(caret));
        const long lineStart = edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, edit.caretLine() - 1);
        QCOMPARE(edit.caretColumn(), expectedIndex(caret) - expectedIndex(lineStart) + 1);
        const long now = edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        const long near = boundary(qMin(caret + next(40), now));
        QCOMPARE(edit.indexFromPosition(int(near)), expectedIndex(near));
        QCOMPARE(edit.characterCount(), expectedIndex(now));
    }
}

// Scintilla's own count of each line's characters goes wrong when a change
// puts text between the CR and the LF of a line break, or takes away what
// stood between a CR and an LF; every index after that line was then off.
void TestEdit::indexesStayTrueWhenALineBreakIsSplitOrJoined_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("replacement");
    QTest::newRow("a letter between CR and LF") << QByteArray("ab\r\ncd\r\nef") << 3 << 3 << QByteArray("X");
    QTest::newRow("Cyrillic between CR and LF") << QByteArray("ab\r\ncd\r\nef") << 3 << 3 << QByteArray("жж");
    QTest::newRow("a line break between CR and LF") << QByteArray("ab\r\ncd\r\nef") << 3 << 3 << QByteArray("X\r\nY");
    QTest::newRow("CR and LF joined") << QByteArray("ab\rX\ncd\r\nef") << 3 << 4 << QByteArray();
    QTest::newRow("CR and LF joined over a line") << QByteArray("ab\rжж\r\nы\ncd") << 3 << 11 << QByteArray();
}

void TestEdit::indexesStayTrueWhenALineBreakIsSplitOrJoined()
{
    QFETCH(QByteArray, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QByteArray, replacement);
    Edit edit;
    edit.setWholeUtf8(text);
    const auto verify = [&] {
        const QByteArrayView all = edit.utf8View();
        const long lines = edit.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT);
        for (long line = 0; line < lines; ++line) {
            const long position = edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
            const int index = int(QString::fromUtf8(all.first(position)).size());
            QCOMPARE(edit.indexFromPosition(int(position)), index);
            QCOMPARE(edit.positionFromIndex(index), int(position));
        }
        QCOMPARE(edit.characterCount(), int(QString::fromUtf8(all).size()));
    };
    edit.replaceRange(start, end, replacement);
    verify();
    edit.undo();
    QCOMPARE(edit.wholeUtf8(), text);
    verify();
    edit.redo();
    verify();
}

void TestEdit::replaceSelectionIsOneUndoStep()
{
    Edit edit;
    edit.setWholeText(QString::fromUtf8("один два три"));
    QSignalSpy changes(&edit, &Edit::changed);
    edit.selectRange(5, 8);
    edit.replaceSelection(QStringLiteral("<b></b>\r\nx"));

    QCOMPARE(edit.text(), QString::fromUtf8("один <b></b>\r\nx три"));
    QCOMPARE(edit.caretIndex(), 5 + 10);
    QVERIFY(!edit.hasSelectedText());
    QVERIFY(edit.isDocumentModified());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(edit.lines(), 2);

    edit.undo();
    QCOMPARE(edit.text(), QString::fromUtf8("один два три"));
    QVERIFY(!edit.isDocumentModified());
    QVERIFY(!edit.isUndoAvailable());
    QCOMPARE(changes.count(), 2);  // the undo is a change of its own
}

void TestEdit::replaceSelectionWritesWhileReadOnly()
{
    Edit edit;
    edit.setWholeText(QStringLiteral("ab"));
    edit.setReadOnly(true);
    edit.setCaretIndex(1);

    QTest::keyClicks(&edit, "zz");  // the user cannot type
    QCOMPARE(edit.text(), QStringLiteral("ab"));

    edit.replaceSelection(QStringLiteral("<br/>"));
    QCOMPARE(edit.text(), QStringLiteral("a<br/>b"));
    QVERIFY(edit.isReadOnly());
}

void TestEdit::savePointFollowsUndoAndRedo()
{
    Edit edit;
    QSignalSpy modified(&edit, &Edit::documentModifiedChanged);
    edit.setWholeText(QStringLiteral("x"));
    edit.setCaretIndex(1);
    edit.replaceSelection(QStringLiteral("1"));
    edit.markSaved();
    QVERIFY(!edit.isDocumentModified());

    edit.replaceSelection(QStringLiteral("2"));
    QVERIFY(edit.isDocumentModified());
    edit.undo();
    QVERIFY(!edit.isDocumentModified());  // back at the save point
    edit.undo();
    QVERIFY(edit.isDocumentModified());   // before the save point
    edit.redo();
    QVERIFY(!edit.isDocumentModified());
    QCOMPARE(edit.text(), QStringLiteral("x1"));
    QVERIFY(modified.count() >= 4);
    QCOMPARE(modified.last().at(0).toBool(), false);
}

void TestEdit::wholeTextReplacementKeepsTheModifiedFlag_data()
{
    QTest::addColumn<bool>("modifiedBefore");
    QTest::newRow("unmodified") << false;
    QTest::newRow("modified") << true;
}

void TestEdit::wholeTextReplacementKeepsTheModifiedFlag()
{
    QFETCH(bool, modifiedBefore);
    Edit edit;
    edit.setWholeText(QStringLiteral("old"));
    if (modifiedBefore)
        edit.replaceSelection(QStringLiteral("!"));
    edit.setCaretIndex(2);
    QSignalSpy changes(&edit, &Edit::changed);

    edit.setWholeText(QString::fromUtf8("новый\r\nтекст"));
    QCOMPARE(edit.isDocumentModified(), modifiedBefore);
    QVERIFY(!edit.isUndoAvailable());
    QCOMPARE(edit.caretIndex(), 0);
    QCOMPARE(changes.count(), 0);

    // Saving clears a flag that no undo could reach any more.
    edit.markSaved();
    QVERIFY(!edit.isDocumentModified());
}

void TestEdit::typingEmitsOneChangePerKey()
{
    Edit edit;
    edit.setWholeText(QStringLiteral("abc"));
    edit.selectRange(0, 2);
    QSignalSpy changes(&edit, &Edit::changed);
    QTest::keyClick(&edit, Qt::Key_X);  // replaces the selection: delete and insert
    QCOMPARE(edit.text(), QStringLiteral("xc"));
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(&edit, Qt::Key_Y);
    QCOMPARE(changes.count(), 2);
}

void TestEdit::startsWithCrLfAndTheEditorFont()
{
    Edit edit;
    edit.setWholeText(QStringLiteral("a"));
    edit.setCaretIndex(1);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.text(), QStringLiteral("a\r\n"));
    QCOMPARE(edit.marginWidth(0), 0);
    QCOMPARE(edit.edgeMode(), QsciScintilla::EdgeNone);
    QVERIFY(edit.autoIndent());
}

void TestEdit::trailingSpacesOfEditedLinesAreDropped()
{
    Edit edit;
    edit.setWholeText(QStringLiteral("x\r\nkept  \r\ny"));
    edit.setCaretIndex(1);
    QTest::keyClicks(&edit, "a  ");
    QTest::keyClick(&edit, Qt::Key_Down);  // leaves the edited line
    QTest::keyClick(&edit, Qt::Key_Down);  // passes a line nobody edited
    QCOMPARE(edit.text(), QStringLiteral("xa\r\nkept  \r\ny"));
}

QTEST_MAIN(TestEdit)
#include "tst_edit.moc"
