// A whole text read from a file: built off to the side and swapped in only
// when complete, and the marks that tell the file's non-UTF-8 bytes from the
// same characters typed, pasted or brought back by undo.
#include "DocumentWindow.h"
#include "editor/Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

using namespace TestSupport;

namespace {

const QString fileEscape = QString(QChar(0xF7C0));  // what byte 0xC0 of a file becomes

void load(Edit &edit, const QByteArray &utf8, const ByteRanges &fileBytes = {})
{
    Edit::Load load(edit, utf8.size());
    QVERIFY(load.append(utf8));
    load.commit(fileBytes);
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

} // namespace

namespace QTest {
template<>
char *toString(const ByteRanges &ranges)
{
    QByteArray text;
    for (const ByteRange &range : ranges)
        text += '[' + QByteArray::number(range.start) + ',' + QByteArray::number(range.end) + ')';
    return qstrdup(text.isEmpty() ? "none" : text.constData());
}
} // namespace QTest

class TestEditLoading : public QObject
{
    Q_OBJECT

private slots:
    // A load that never commits (the read failed) leaves the text, the undo
    // history, the modified flag and the caret as they were.
    void abandonedLoadChangesNothing()
    {
        Edit edit;
        edit.setWholeText(QStringLiteral("<p>old</p>"));
        edit.setCaretIndex(3);
        type(&edit, QStringLiteral("Ж"));
        QVERIFY(edit.isDocumentModified());
        {
            Edit::Load load(edit, 1 << 20);
            QVERIFY(load.append(QByteArray(1 << 20, 'x')));
        }
        QCOMPARE(edit.text(), QStringLiteral("<p>Жold</p>"));
        QCOMPARE(edit.caretIndex(), 4);
        QVERIFY(edit.isDocumentModified());
        edit.undo();
        QCOMPARE(edit.text(), QStringLiteral("<p>old</p>"));
        QVERIFY(!edit.isDocumentModified());
    }

    // The swapped-in document behaves as the one it replaced: UTF-8, CR LF
    // for Enter, the character index, colouring, read-only and the flags.
    void committedLoadIsLikeTheOldDocument()
    {
        Edit edit;
        edit.setReadOnly(true);
        type(&edit, QStringLiteral("x"));
        load(edit, utf8(QStringLiteral("<p>Привет</p>\r\nмир")));
        QCOMPARE(edit.text(), QStringLiteral("<p>Привет</p>\r\nмир"));
        QVERIFY(edit.isReadOnly());
        QVERIFY(!edit.isUndoAvailable());
        QVERIFY(!edit.isDocumentModified());
        QCOMPARE(edit.characterCount(), 18);
        edit.setCaretIndex(9);
        QCOMPARE(edit.caretLine(), 1);
        QCOMPARE(edit.caretColumn(), 10);
        edit.setReadOnly(false);
        edit.setCaretIndex(13);
        QTest::keyClick(&edit, Qt::Key_Return);
        QVERIFY(edit.text().startsWith(QStringLiteral("<p>Привет</p>\r\n\r\n")));
        QVERIFY(edit.isDocumentModified());
        // Coloured as text put in the usual way.
        Edit usual;
        usual.setWholeText(edit.text());
        for (Edit *e : {&edit, &usual})
            e->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        QVERIFY(edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1) != 0);
        for (int position : {0, 1, 3, 10, 20})
            QCOMPARE(edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position),
                     usual.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
        QCOMPARE(edit.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), long(QsciScintillaBase::SC_CP_UTF8));
        // Names with hyphens stay one word, as the lexer's word characters say.
        load(edit, "<go-to>");
        QCOMPARE(edit.SendScintilla(QsciScintillaBase::SCI_WORDENDPOSITION, 1, 1), 6L);
    }

    // Typed, pasted and inserted escape characters never carry the file's
    // mark, wherever they land; undo and redo keep the file's own.
    void fileBytesFollowEdits()
    {
        Edit edit;
        const QByteArray text = utf8(QStringLiteral("a") + fileEscape + fileEscape + QStringLiteral("b"));
        load(edit, text, {{1, 7}});
        QCOMPARE(edit.fileBytes(), (ByteRanges{{1, 7}}));
        edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 4);  // between the file's two
        // Keys give no private-use characters; an input method commits them.
        QInputMethodEvent typing;
        typing.setCommitString(fileEscape);
        QApplication::sendEvent(&edit, &typing);
        QCOMPARE(edit.text().size(), 5);
        QCOMPARE(edit.fileBytes(), (ByteRanges{{1, 4}, {7, 10}}));
        edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0);
        edit.replaceSelection(fileEscape);
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}, {10, 13}}));
        QApplication::clipboard()->setText(fileEscape + fileEscape);
        edit.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7);
        edit.paste();
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}, {16, 19}}));

        // Delete a file byte and the typed one after it, then undo and redo.
        edit.SendScintilla(QsciScintillaBase::SCI_SETSEL, 16, 19);
        edit.removeSelectedText();
        edit.SendScintilla(QsciScintillaBase::SCI_SETSEL, 4, 10);
        edit.removeSelectedText();
        QCOMPARE(edit.fileBytes(), ByteRanges{});
        edit.undo();
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}}));
        edit.undo();
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}, {16, 19}}));
        edit.redo();
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}}));
        edit.undo();
        QCOMPARE(edit.fileBytes(), (ByteRanges{{4, 7}, {16, 19}}));

        // A whole new text has no marks until a file brings them.
        edit.setWholeText(fileEscape);
        QCOMPARE(edit.fileBytes(), ByteRanges{});
    }
};

QTEST_MAIN(TestEditLoading)
#include "tst_edit_loading.moc"
