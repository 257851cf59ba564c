// Where program insertions land (column blocks, a caret past the line end),
// Alt+drag column blocks and the End key, in the real editor.
#include "editor/Edit.h"
#include "markup/Insertion.h"

#include <QMouseEvent>
#include <QTest>

// Runs the program's insertion functions and the End key on a real Edit, setting column blocks and
// virtual space directly through Scintilla messages.
class TstEditInsertion : public QObject
{
    Q_OBJECT

private slots:
    void insertionOverAColumnBlock_data();
    void insertionOverAColumnBlock();
    void insertionPastTheLineEnd();
    void altDragSelectsAColumnBlock();
    void endKeyStopsAfterTheTextFirst_data();
    void endKeyStopsAfterTheTextFirst();
};

namespace {

using Sci = QsciScintillaBase;

// A character place as (line, column), columns past the line end meaning virtual space.
struct Cell {
    // Zero-based, as Scintilla numbers lines.
    int line;
    // A byte offset from the line start. With the ASCII text used here, that is also a character
    // count.
    int column;
};

// Sets the anchor before the caret. Each corner may lie past its line end. The part that overhangs
// the line is passed as virtual space.
void setRectangle(Edit &edit, Cell anchor, Cell caret)
{
    auto place = [&edit](Cell cell, int positionMessage, int spaceMessage) {
        const long start = edit.SendScintilla(Sci::SCI_POSITIONFROMLINE, cell.line);
        const long end = edit.SendScintilla(Sci::SCI_GETLINEENDPOSITION, cell.line);
        const long position = std::min(start + cell.column, end);
        edit.SendScintilla(positionMessage, position);
        // Gives the rest as virtual space: 0 + 4 - 2 = 2 in that example, and 0 for a column
        // within the line.
        edit.SendScintilla(spaceMessage, start + cell.column - position);
    };
    place(anchor, Sci::SCI_SETRECTANGULARSELECTIONANCHOR, Sci::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE);
    place(caret, Sci::SCI_SETRECTANGULARSELECTIONCARET, Sci::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE);
}

// Finds the display column's position, then its pixel point. The y value is moved 2 pixels below
// the top of the line so the point falls within that line.
QPoint pointOf(const Edit &edit, int line, int column)
{
    const long position = edit.SendScintilla(Sci::SCI_FINDCOLUMN, line, column);
    return {int(edit.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0, position)),
            int(edit.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0, position)) + 2};
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    // A move reports no changing button; press and release report the left one. The held buttons
    // come from the caller.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // Every event carries Alt, so a press, move and release make an Alt+drag.
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::AltModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

void TstEditInsertion::insertionOverAColumnBlock_data()
{
    QTest::addColumn<int>("anchorLine");
    QTest::addColumn<int>("anchorColumn");
    QTest::addColumn<int>("caretLine");
    QTest::addColumn<int>("caretColumn");

    // The block covers columns 1 to 3 of lines 0 to 2, drawn from each corner.
    QTest::newRow("top-left to bottom-right") << 0 << 1 << 2 << 3;
    QTest::newRow("bottom-right to top-left") << 2 << 3 << 0 << 1;
    QTest::newRow("top-right to bottom-left") << 0 << 3 << 2 << 1;
    QTest::newRow("bottom-left to top-right") << 2 << 1 << 0 << 3;
}

// The block covers "bc", "gh" and "lm". It is removed from every row, and the snippet is written
// once, at the block's top-left corner.
void TstEditInsertion::insertionOverAColumnBlock()
{
    QFETCH(int, anchorLine);
    QFETCH(int, anchorColumn);
    QFETCH(int, caretLine);
    QFETCH(int, caretColumn);

    Edit edit;
    const QString text = QStringLiteral("abcde\r\nfghij\r\nklmno");
    edit.setWholeText(text);
    setRectangle(edit, {anchorLine, anchorColumn}, {caretLine, caretColumn});
    QVERIFY(edit.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));

    InsertAtCaret(edit, QStringLiteral("<b></b>"));
    QCOMPARE(edit.text(), QStringLiteral("a<b></b>de\r\nfij\r\nkno"));
    // Index 8 is column 1 plus the 7 characters of the snippet.
    QCOMPARE(edit.caretIndex(), 8);
    QVERIFY(!edit.hasSelectedText());
    QVERIFY(!edit.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
    // The block has collapsed to one plain caret.
    QCOMPARE(edit.SendScintilla(Sci::SCI_GETSELECTIONS), 1);

    // A paired tag puts the caret between its tags, on the block's first row.
    PlaceCaret(edit, edit.caretIndex() - 4, 0);
    QCOMPARE(edit.caretLine(), 1);
    QCOMPARE(edit.caretColumn(), 5);

    // One undo restores all three rows and removes the snippet.
    edit.undo();
    QCOMPARE(edit.text(), text);
}

void TstEditInsertion::insertionPastTheLineEnd()
{
    // Typing there fills spaces up to the caret; so does an insertion, also where
    // a column block starts past the end of a short line.
    const QString text = QStringLiteral("ab\r\ncdefgh");
    struct Case {
        bool block;
        Cell anchor;
        const char *snippet;
        const char *result;
    };
    const Case cases[] = {
        {false, {0, 4}, "<br/>", "ab  <br/>\r\ncdefgh"},
        {true, {1, 5}, "&nbsp;", "ab  &nbsp;\r\ncdefh"},
    };
    for (const Case &c : cases) {
        Edit edit;
        edit.setWholeText(text);
        if (c.block) {
            setRectangle(edit, c.anchor, {0, 4});
        } else {
            // Puts an empty selection at the end of "ab", then gives both its caret and its anchor
            // 2 of virtual space. Otherwise the selection would span the virtual part.
            edit.SendScintilla(Sci::SCI_SETEMPTYSELECTION, 2);
            edit.SendScintilla(Sci::SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, 2);
            edit.SendScintilla(Sci::SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, 2);
        }
        // Column 5 (counted from 1) is the 2 characters of "ab" plus 2 virtual spaces, in both
        // cases.
        QCOMPARE(edit.caretColumn(), 5);
        InsertAtCaret(edit, QString::fromLatin1(c.snippet));
        QCOMPARE(edit.text(), QString::fromLatin1(c.result));
        // The 2 characters of "ab", the 2 fill spaces, then the snippet.
        QCOMPARE(edit.caretIndex(), 4 + int(qstrlen(c.snippet)));
        edit.undo();
        QCOMPARE(edit.text(), text);
    }
}

void TstEditInsertion::altDragSelectsAColumnBlock()
{
    Edit edit;
    edit.resize(400, 200);
    // Pixel positions and mouse handling need a shown, laid-out view.
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.setWholeText(QStringLiteral("abcde\r\nfghij\r\nklmno"));

    QWidget *view = edit.viewport();
    sendMouse(view, QEvent::MouseButtonPress, pointOf(edit, 0, 1), Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, pointOf(edit, 1, 3), Qt::LeftButton);
    sendMouse(view, QEvent::MouseButtonRelease, pointOf(edit, 1, 3), Qt::NoButton);

    QVERIFY(edit.SendScintilla(Sci::SCI_SELECTIONISRECTANGLE));
    // One selection per row of the block.
    QCOMPARE(edit.SendScintilla(Sci::SCI_GETSELECTIONS), 2);
    QCOMPARE(edit.selectedText(), QStringLiteral("bc\r\ngh\r\n"));
}

void TstEditInsertion::endKeyStopsAfterTheTextFirst_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QList<int>>("carets");

    // The caret starts at 0; each entry is where one more End leaves it.
    QTest::newRow("trailing blanks") << QStringLiteral("ab \t ") << Qt::KeyboardModifiers() << QList<int>{2, 5, 2};
    QTest::newRow("no trailing blanks") << QStringLiteral("abc") << Qt::KeyboardModifiers() << QList<int>{3, 3};
    // The caret already stands at the end of the line's text (0), so the first End goes to the
    // line end and the second comes back.
    QTest::newRow("blank line") << QStringLiteral("   ") << Qt::KeyboardModifiers() << QList<int>{3, 0};
    QTest::newRow("with Shift") << QStringLiteral("ab  ") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << QList<int>{2, 4};
}

void TstEditInsertion::endKeyStopsAfterTheTextFirst()
{
    QFETCH(QString, line);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QList<int>, carets);

    Edit edit;
    edit.setWholeText(line + QStringLiteral("\r\nnext"));
    // Each press starts from where the previous one left the caret.
    for (int expected : carets) {
        QTest::keyClick(&edit, Qt::Key_End, modifiers);
        QCOMPARE(edit.caretIndex(), expected);
        // Shift keeps the selection's other end at the start of the line.
        QCOMPARE(edit.selectionStartIndex(), modifiers & Qt::ShiftModifier ? 0 : expected);
    }
}

QTEST_MAIN(TstEditInsertion)
#include "tst_edit_insertion.moc"
