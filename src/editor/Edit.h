#pragma once

#include "text/core/TextEncoding.h"

#include <QHash>
#include <QStringList>

#include <Qsci/qsciscintilla.h>

#include <memory>
#include <optional>

class FileByteMarks;

// The document editor. Wraps QScintilla so the rest of the program sees
// character indexes (UTF-16 units, a CR LF line break counting two), one undo
// step per program edit and a modified flag that survives replacing the whole text.
class Edit : public QsciScintilla
{
    Q_OBJECT

public:
    explicit Edit(QWidget *parent = nullptr);

    // "Courier New", 11 pixels high (Liberation Mono where Courier New is absent).
    static QFont standardFont();
    // The font of the whole text, every style alike; font() answers it.
    void setEditorFont(const QFont &font);

    // Replaces the whole text: empties undo and redo, puts the caret at the
    // start, scrolls to the top and keeps the modified flag as it was.
    // Raises no change event.
    void setWholeText(const QString &text);
    // The same from UTF-8 bytes, without a round trip through QString; NUL bytes included.
    void setWholeUtf8(const QByteArray &utf8);
    // The same in pieces, for long files read in chunks: begin with the
    // expected size in bytes (room is reserved once), append each piece, end.
    void beginWholeText(qsizetype size);
    void appendWholeText(QByteArrayView utf8);
    void endWholeText();
    // The whole text as UTF-8 bytes, lines joined by CR LF.
    QByteArray wholeUtf8() const;
    // The same without a copy; valid until the next edit.
    QByteArrayView utf8View() const;
    // A copy taken as the buffer lies, without first closing its gap (which
    // the next keystroke in the middle would open again), in one block that
    // a long text gets in huge pages (see HugePages): faulting 50 MB in 4 KB
    // pages cost more than copying it.
    struct TextCopy {
        std::shared_ptr<char[]> bytes;
        qsizetype size = 0;
        QByteArrayView view() const { return QByteArrayView(bytes.get(), size); }
    };
    TextCopy utf8Copy() const;

    // A whole text read from a file, built off to the side: the editor, its
    // undo history and its flags change only when `commit` swaps it in, so a
    // read that fails partway (or a text too long to hold) leaves all as it was.
    class Load
    {
    public:
        // `size` is the expected length in bytes (room is reserved once).
        Load(Edit &edit, qsizetype size);
        ~Load();
        Load(const Load &) = delete;
        Load &operator=(const Load &) = delete;
        // False when the piece could not be held.
        bool append(QByteArrayView utf8);
        // Puts the text in as setWholeText does; `fileBytes` are where the
        // escapes of the file's non-UTF-8 bytes lie (see FileByteMarks).
        void commit(const ByteRanges &fileBytes);

    private:
        Edit &m_edit;
        struct Loader;
        Loader *m_loader = nullptr;
    };
    // Where the escapes of the file's non-UTF-8 bytes are now.
    ByteRanges fileBytes() const;
    // Whether the escape character at `position` came from the file (see FileByteMarks).
    bool isFileByte(qint64 position) const;

    // Length of the whole text in character indexes.
    int characterCount() const;
    int caretIndex() const;
    void setCaretIndex(int index);
    // The smaller and larger ends of the selection (both the caret when nothing is selected).
    int selectionStartIndex() const;
    int selectionEndIndex() const;
    void selectRange(int anchor, int caret);
    // Caret line and column counted from 1; the column counts virtual space past the line end.
    int caretLine() const;
    int caretColumn() const;

    // Replaces the selection (or inserts at the caret) as one undo step, even
    // while read-only; the caret ends after the text with nothing selected.
    void replaceSelection(const QString &text);
    // Replaces the UTF-8 bytes [start, end) in the same way.
    void replaceRange(qsizetype start, qsizetype end, QByteArrayView utf8);

    bool isDocumentModified() const;
    // Clears the modified flag and makes the current state the save point.
    void markSaved();
    // Sets the modified flag until the next save (a text restored after a crash).
    void markUnsaved();

    // An indicator of the editor's own, by name: the same number for the same
    // name, from those Scintilla leaves to its users.
    int indicator(const QString &name);
    // Draws the indicator as a squiggle in `colour`.
    void setSquiggle(int indicator, const QColor &colour);
    // Sets the indicator over the UTF-8 bytes [start, start + length).
    void fillIndicator(int indicator, qsizetype start, qsizetype length);
    void clearIndicator(int indicator);
    // Moves the caret to a byte position and scrolls it into view.
    void goToPosition(qsizetype position);
    // The caret to the start of `line` (from 0) plus its present column, into
    // the virtual space past a shorter line's end as a vertical move goes.
    void moveCaretToLine(int line);
    // The UTF-8 bytes [position, position + length) without a copy; valid until the next edit.
    QByteArrayView rangeView(qint64 position, qint64 length) const;
    // Scintilla's completion list for the `typed` bytes before the caret: Tab
    // or Enter puts the chosen word in their place, Escape closes it, typing
    // on narrows it. Nothing else is inserted. An empty list closes one that shows.
    void showCompletions(int typed, const QStringList &words);
    bool completionsShown() const;
    // Deletes the selected text as the Delete key does.
    void deleteSelection();
    void setHorizontalScrollBarShown(bool shown);
    // The font the text is drawn in (the lexer's, the same for every style).
    QFont textFont() const;

    int positionFromIndex(int index) const;
    int indexFromPosition(int position) const;

signals:
    // One per edit recorded in the undo history (typing, deleting, pasting,
    // undo, redo, program insertions); not raised when the whole text is replaced.
    void changed();
    // The caret or the selection moved.
    void caretMoved();
    void documentModifiedChanged(bool modified);
    // Before every change of the text, whole-text replacements included:
    // `length` bytes at `position` are about to be inserted or deleted.
    void textAboutToChange(qint64 position, qint64 length, bool inserting);
    // The user typed a character (after it went in).
    void characterTyped(int character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The buffer a whole text is read into: the text and a gap, so that neither
    // the first edit nor reading the text back copies it into a larger one. The
    // gap is small because Scintilla fills it and its style twin with zeros;
    // once typing uses it up, the buffer grows by Scintilla's own rule.
    static unsigned long bufferFor(qsizetype textSize) { return static_cast<unsigned long>(textSize + 65536); }
    void onModified(int position, int type, const char *text, int length, int linesAdded, int line,
                    int foldNow, int foldPrev, int token, int annotationLines);
    void reportCaretMove();
    void repaintFocusFrame();
    bool frameShowsFocus() const;
    void onCaretMoved();
    void checkCaretLine();
    void trimTrailingSpaces(int line);
    void reportModified();
    // UTF-16 units between two positions, counted in the buffer itself.
    int unitsBetween(long start, long end) const;
    // The index found last stays true until the text before it changes.
    void forgetIndexMark(long changedAt);
    // Scintilla miscounts the characters of the lines after a change that puts
    // text between the CR and the LF of a line break, or joins a CR and an LF:
    // such a change is noted before it is made, and the index is counted anew
    // once the change is in the text.
    void noteLineBreakSplitOrJoin(long position, long length, bool inserting);
    void ensureLineIndex() const;
    // The text from start to end, which must lie on one side of the buffer's gap.
    const char *rangePointer(long start, long end) const;
    template<typename F>
    void userEdit(F &&f);
    template<typename F>
    void programEdit(F &&f);
    void beginQuiet();
    void endQuiet();
    void beginReplacing();
    void endReplacing();

    bool m_forcedModified = false;  // modified before a whole-text replace dropped the history
    bool m_replacingModified = false;  // the flag and read-only state while the whole text is replaced
    bool m_replacingReadOnly = false;
    bool m_lastReportedModified = false;
    bool m_silent = false;          // true while the program replaces text itself
    int m_userEventDepth = 0;       // inside a key, input-method or drop event
    bool m_pendingChange = false;
    std::optional<bool> m_frameShowsFocus;  // found for the current style when first needed
    int m_editedLine = -1;          // line the user last typed on, for trailing-space trimming
    int m_caretLine = 0;
    long m_reportedCaret = 0;       // caret position last reported by caretMoved()
    // While text notifications are held back (see beginQuiet).
    int m_quietDepth = 0;
    bool m_quiet = false;
    bool m_quietChanged = false;
    int m_quietLines = 0;
    long m_normalEventMask = 0;
    FileByteMarks *m_fileBytes = nullptr;
    QHash<QString, int> m_indicators;
    struct IndexMark {
        long position = -1;  // none
        long index = 0;
    };
    mutable IndexMark m_indexMark;  // the position indexFromPosition() answered last
    mutable long m_indexStaleAtLength = -1;  // the text length at which the line index is to be counted anew
};
