/*
 * Gives the editor an accessible text interface whose offsets are UTF-16 indexes and reports its
 * edits and caret moves to assistive technology. Accessible turns each offset into a byte position
 * with positionFromIndex, asks Scintilla for boundaries, pixels or text in positions, and turns
 * the results back with indexFromPosition in piece. Reporter listens to the editor's change
 * notifications and caret moves and posts insert, remove and cursor events. attach installs the
 * factory once per process and gives each editor its own Reporter.
 */
#include "editor/EditAccessibility.h"

#include "editor/Edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <optional>

namespace EditAccessibility {

namespace {

using Sci = QsciScintillaBase;

// SCI_GETTEXTRANGE writes the bytes and a closing NUL, so the buffer is one byte longer and the
// NUL is chopped before decoding: start 4 and end 7 make a 4-byte buffer of which 3 bytes are
// kept. An empty or reversed range sends nothing and yields an empty string.
QString textBetween(const Edit *edit, long start, long end)
{
    if (end <= start)
        return QString();
    QByteArray bytes(end - start + 1, '\0');
    edit->SendScintilla(Sci::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    return QString::fromUtf8(bytes);
}

// The text interface. Offsets are UTF-16 units; every conversion goes
// through the editor's line character index, so none counts from the start.
class Accessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit Accessible(Edit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Read-only is asked of the editor on every call, so toggling it needs no event from this
    // class.
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.selectableText = true;
        st.multiLine = true;
        st.readOnly = edit()->isReadOnly();
        st.editable = !st.readOnly;
        return st;
    }

    // QAccessibleTextInterface
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // At most one selection is exposed, as index 0; with none, both offsets stay 0.
        if (index == 0 && selectionCount() == 1) {
            *startOffset = edit()->selectionStartIndex();
            *endOffset = edit()->selectionEndIndex();
        }
    }
    int selectionCount() const override
    {
        // Scintilla's own emptiness test decides, so the count is only ever 0 or 1.
        return edit()->SendScintilla(Sci::SCI_GETSELECTIONEMPTY) ? 0 : 1;
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Setting the caret to its own index collapses the selection and leaves the caret where it
    // was.
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->setCaretIndex(edit()->caretIndex());
    }
    // The start offset becomes the anchor and the end offset the caret, so a reversed pair keeps
    // its direction.
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            edit()->selectRange(startOffset, endOffset);
    }
    int cursorPosition() const override { return edit()->caretIndex(); }
    void setCursorPosition(int position) override { edit()->setCaretIndex(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return textBetween(edit(), edit()->positionFromIndex(startOffset), edit()->positionFromIndex(endOffset));
    }
    int characterCount() const override { return edit()->characterCount(); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // SCI_SCROLLRANGE takes the secondary position first and the primary second, so the start
        // of the substring is the one sure to end up in view.
        edit()->SendScintilla(Sci::SCI_SCROLLRANGE, edit()->positionFromIndex(endIndex),
                              static_cast<long>(edit()->positionFromIndex(startIndex)));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return QString();
    }

    // QAccessibleEditableTextInterface: each change is one undo step.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // The selection is set first because replaceSelection acts on whatever is selected; the pair
    // makes one undo step and leaves the caret after the new text.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        edit()->selectRange(startOffset, endOffset);
        edit()->replaceSelection(text);
    }

private:
    Edit *edit() const { return static_cast<Edit *>(widget()); }
    // The length in bytes, not in UTF-16 units.
    long length() const { return edit()->SendScintilla(Sci::SCI_GETLENGTH); }
    // The position of an offset, -1 standing for the end; -1 when out of range.
    long validPosition(int offset) const;
    // The piece of text of the given kind that holds a position, in positions.
    bool boundaries(long position, QAccessible::TextBoundaryType type, long *start, long *end) const;
    QString piece(long start, long end, int *startOffset, int *endOffset) const
    {
        *startOffset = edit()->indexFromPosition(start);
        *endOffset = edit()->indexFromPosition(end);
        return textBetween(edit(), start, end);
    }
};

// Offset -1 maps to the byte length; an offset equal to characterCount is accepted and maps to the
// end of the text, and anything else out of range gives -1.
long Accessible::validPosition(int offset) const
{
    if (offset == -1)
        return length();
    if (offset < 0 || offset > characterCount())
        return -1;
    return edit()->positionFromIndex(offset);
}

// Reports true only for a non-empty range, so callers can treat false as no piece at that
// position.
bool Accessible::boundaries(long position, QAccessible::TextBoundaryType type, long *start, long *end) const
{
    const Edit *e = edit();
    switch (type) {
    case QAccessible::CharBoundary:
        *start = position;
        *end = e->SendScintilla(Sci::SCI_POSITIONAFTER, position);
        break;
    // With only word characters counted, equal start and end mean the position lies outside any
    // word.
    case QAccessible::WordBoundary:
        *start = e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, position, 1L);
        *end = e->SendScintilla(Sci::SCI_WORDENDPOSITION, position, 1L);
        if (*start == *end) {
            // Between words: the word before.
            *end = e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, position, 0L);
            // The run reaches the start of the text, so there is no word before.
            if (*end == 0)
                return false;
            *start = e->SendScintilla(Sci::SCI_WORDSTARTPOSITION, *end, 1L);
        }
        break;
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    // A line runs from its own start to the start of the next, so its line break is part of it.
    case QAccessible::LineBoundary: {
        // A line of markup is its own sentence and paragraph.
        const long line = e->SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
        *start = e->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        *end = e->SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 1);
        break;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = length();
        break;
    }
    // A character at the end of the text has SCI_POSITIONAFTER equal to its position, so it counts
    // as no piece.
    return *start < *end;
}

QString Accessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                 int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long start = 0, end = 0;
    const long position = validPosition(offset);
    if (position < 0 || !boundaries(position, type, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

// Finds the piece that holds the offset, steps one character back from its start and takes the
// piece there. With the text "ab\ncd" and line boundaries, offset 4 lies in the line [3, 5); one
// step back lands on 2, so the answer is "ab\n" with offsets 0 and 3.
QString Accessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                     int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long start = 0, end = 0;
    const long position = validPosition(offset);
    if (position < 0 || !boundaries(position, type, &start, &end) || start == 0)
        return QString();
    const long before = edit()->SendScintilla(Sci::SCI_POSITIONBEFORE, start);
    if (!boundaries(before, type, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

// Takes the piece that begins where the piece holding the offset ends. In "ab\ncd", offset 1 lies
// in the line [0, 3), so the answer is the line [3, 5), "cd"; nothing comes back when the first
// piece already reaches the end of the text.
QString Accessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                    int *endOffset) const
{
    *startOffset = *endOffset = -1;
    long start = 0, end = 0;
    const long position = validPosition(offset);
    if (position < 0 || !boundaries(position, type, &start, &end) || end >= length())
        return QString();
    if (!boundaries(end, type, &start, &end))
        return QString();
    return piece(start, end, startOffset, endOffset);
}

QRect Accessible::characterRect(int offset) const
{
    const Edit *e = edit();
    const long position = e->positionFromIndex(offset);
    const int x = static_cast<int>(e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = static_cast<int>(e->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    const long after = e->SendScintilla(Sci::SCI_POSITIONAFTER, position);
    // The width runs to the next character, or is that of a space at the end of the text where no
    // next character exists.
    const int width = after > position
        ? static_cast<int>(e->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, after)) - x
        : static_cast<int>(e->SendScintilla(Sci::SCI_TEXTWIDTH, 0UL, " "));
    const int height = static_cast<int>(e->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    // The corner is mapped from viewport to screen coordinates, and the width is kept at least 1.
    return QRect(e->viewport()->mapToGlobal(QPoint(x, y)), QSize(qMax(width, 1), height));
}

int Accessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint p = edit()->viewport()->mapFromGlobal(point);
    // Scintilla gives -1 for a point not close to any text, which becomes offset -1.
    const long position = edit()->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, p.x(), static_cast<long>(p.y()));
    return position < 0 ? -1 : edit()->indexFromPosition(static_cast<int>(position));
}

// Only Edit widgets get this interface; for any other object the factory gives nullptr.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    auto *edit = qobject_cast<Edit *>(object);
    return edit ? new Accessible(edit) : nullptr;
}

// Tells assistive technology, while one listens, about the edits whose own
// notifications the editor held back from QScintilla (the "before"
// notifications still come, each with the range it changes) and about caret
// moves. An insertion's text is read once it is in the document: at the next
// notification, caret move or change of text, whichever comes first.
class Reporter : public QObject
{
public:
    // Parented to the editor, so it is destroyed along with it.
    explicit Reporter(Edit *edit) : QObject(edit), m_edit(edit)
    {
        connect(edit, &QsciScintillaBase::SCN_MODIFIED, this, &Reporter::onModified);
        connect(edit, &QsciScintilla::textChanged, this, &Reporter::reportInsert);
        connect(edit, &Edit::caretMoved, this, &Reporter::reportCaret);
    }

private:
    // The offset is taken before the text goes in; position and length are in bytes, for reading
    // the text afterwards.
    struct Insert {
        int offset;
        long position;
        long length;
    };

    void onModified(int position, int type, const char *, int length)
    {
        constexpr int before = Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE;
        // Only the "before" notifications matter here, and none is acted on while no assistive
        // technology listens.
        if (!(type & before) || !QAccessible::isActive())
            return;
        // A pending insertion's text is in the document by now, so it is reported before this next
        // change.
        reportInsert();
        // Where the edit's own notification gets through, QScintilla reports it.
        if (m_edit->SendScintilla(Sci::SCI_GETMODEVENTMASK) & Sci::SC_MOD_INSERTTEXT)
            return;
        // Counted before the change, so the offset describes the text as it still is.
        const int offset = m_edit->indexFromPosition(position);
        if (type & Sci::SC_MOD_BEFOREINSERT) {
            // The inserted text is not there yet; it is read at the next notification, text change
            // or caret move.
            m_insert = Insert{offset, position, length};
            return;
        }
        // The removed text is read now, while it is still in the document.
        QAccessibleTextRemoveEvent event(m_edit, offset, textBetween(m_edit, position, position + length));
        QAccessible::updateAccessibility(&event);
    }

    void reportInsert()
    {
        if (!m_insert)
            return;
        const Insert insert = *m_insert;
        // Cleared before the event goes out, so each insertion is reported once.
        m_insert.reset();
        QAccessibleTextInsertEvent event(m_edit, insert.offset,
                                         textBetween(m_edit, insert.position, insert.position + insert.length));
        QAccessible::updateAccessibility(&event);
    }

    void reportCaret()
    {
        // Flushed first so that an insertion is reported ahead of the caret move it caused.
        reportInsert();
        if (!QAccessible::isActive())
            return;
        const int caret = m_edit->caretIndex();
        // Only a changed index is reported; m_caret starts at -1 so a first caret at index 0 still
        // goes out.
        if (caret == m_caret)
            return;
        m_caret = caret;
        QAccessibleTextCursorEvent event(m_edit, caret);
        QAccessible::updateAccessibility(&event);
    }

    Edit *m_edit;
    std::optional<Insert> m_insert;
    int m_caret = -1;
};

} // namespace

void attach(Edit *edit)
{
    // A function-local static is initialised once, so the factory is installed a single time
    // however many editors are attached.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    // Each call adds a Reporter owned by the editor.
    new Reporter(edit);
}

} // namespace EditAccessibility
