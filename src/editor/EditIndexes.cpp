// The editor's text without a copy, and its character indexes: positions
// (bytes of UTF-8) turned into UTF-16 units and back through Scintilla's line
// character index, with only the part of one line counted, in the buffer itself.
#include "editor/Edit.h"
#include "text/core/Utf8Units.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Through the line character index: the index of the line's start, of the
// next line's start, or of the position asked about last, whichever is
// nearest, and the units counted from there in the buffer. The caret at the
// end of a long line, or moved a little within it, costs what it moved.
int Edit::indexFromPosition(int position) const
{
    ensureLineIndex();
    const long length = SendScintilla(SCI_GETLENGTH);
    const long at = qBound(0L, static_cast<long>(position), length);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, at);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long nextStart = SendScintilla(SCI_POSITIONFROMLINE, line + 1);  // the length after the last line
    const long fromStart = at - lineStart;
    const long toNext = nextStart - at;
    long index = 0;
    if (m_indexMark.position >= 0 && std::labs(at - m_indexMark.position) < std::min(fromStart, toNext)) {
        index = at >= m_indexMark.position ? m_indexMark.index + unitsBetween(m_indexMark.position, at)
                                           : m_indexMark.index - unitsBetween(at, m_indexMark.position);
    } else if (fromStart <= toNext) {
        index = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16) + unitsBetween(lineStart, at);
    } else {
        index = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line + 1, SC_LINECHARACTERINDEX_UTF16) - unitsBetween(at, nextStart);
    }
    m_indexMark = {at, index};
    return static_cast<int>(index);
}

void Edit::forgetIndexMark(long changedAt)
{
    if (changedAt < m_indexMark.position)
        m_indexMark = {};
}

void Edit::noteLineBreakSplitOrJoin(long position, long length, bool inserting)
{
    const auto at = [this](long p) { return static_cast<char>(SendScintilla(SCI_GETCHARAT, p)); };
    if (position > 0 && at(position - 1) == '\r' && at(inserting ? position : position + length) == '\n')
        m_indexStaleAtLength = SendScintilla(SCI_GETLENGTH) + (inserting ? length : -length);
}

void Edit::ensureLineIndex() const
{
    if (m_indexStaleAtLength < 0 || SendScintilla(SCI_GETLENGTH) != m_indexStaleAtLength)
        return;
    m_indexStaleAtLength = -1;
    m_indexMark = {};
    // Released as often as it is held, so the next allocation counts the whole text.
    int held = 0;
    while (SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16) {
        SendScintilla(SCI_RELEASELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
        ++held;
    }
    for (int i = 0; i < std::max(held, 1); ++i)
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
}

int Edit::positionFromIndex(int index) const
{
    ensureLineIndex();
    if (index <= 0)
        return 0;
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, index, SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineEnd = SendScintilla(SCI_POSITIONFROMLINE, line + 1);
    long units = index - SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    // The line's text in at most two pieces, either side of the buffer's gap, so none is moved.
    const long gap = qBound(lineStart, SendScintilla(SCI_GETGAPPOSITION), lineEnd);
    long position = lineStart;
    for (const long end : {gap, lineEnd}) {
        if (position >= end)
            continue;
        const char *text = rangePointer(position, end);
        const long bytes = Utf8Units::bytesForUtf16(text, end - position, units);
        units -= Utf8Units::utf16Length(text, bytes);
        position += bytes;
        if (position < end)
            break;
    }
    return static_cast<int>(position);
}

const char *Edit::rangePointer(long start, long end) const
{
    return reinterpret_cast<const char *>(SendScintilla(SCI_GETRANGEPOINTER, start, end - start));
}

int Edit::unitsBetween(long start, long end) const
{
    if (end <= start)
        return 0;
    const long gap = qBound(start, SendScintilla(SCI_GETGAPPOSITION), end);
    return static_cast<int>(Utf8Units::utf16Length(rangePointer(start, gap), gap - start)
                            + Utf8Units::utf16Length(rangePointer(gap, end), end - gap));
}

int Edit::caretColumn() const
{
    ensureLineIndex();
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const int virtualSpace = static_cast<int>(SendScintilla(SCI_GETSELECTIONNCARETVIRTUALSPACE,
                                                            SendScintilla(SCI_GETMAINSELECTION)));
    const long lineIndex = SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
    return indexFromPosition(static_cast<int>(position)) - static_cast<int>(lineIndex) + virtualSpace + 1;
}

QByteArray Edit::wholeUtf8() const
{
    // SCI_GETCHARACTERPOINTER gives the buffer without copying it twice.
    return utf8View().toByteArray();
}

QByteArrayView Edit::utf8View() const
{
    const auto length = static_cast<qsizetype>(SendScintilla(SCI_GETLENGTH));
    return QByteArrayView(reinterpret_cast<const char *>(SendScintilla(SCI_GETCHARACTERPOINTER)), length);
}

Edit::TextCopy Edit::utf8Copy() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    const long gap = qBound(0L, SendScintilla(SCI_GETGAPPOSITION), length);
    TextCopy copy{std::make_shared_for_overwrite<char[]>(length + 1), length};
    if (gap > 0)
        std::memcpy(copy.bytes.get(), rangePointer(0, gap), gap);
    if (length > gap)
        std::memcpy(copy.bytes.get() + gap, rangePointer(gap, length), length - gap);
    return copy;
}

int Edit::characterCount() const
{
    return indexFromPosition(static_cast<int>(SendScintilla(SCI_GETLENGTH)));
}

int Edit::caretIndex() const
{
    return indexFromPosition(static_cast<int>(SendScintilla(SCI_GETCURRENTPOS)));
}

void Edit::setCaretIndex(int index)
{
    const long position = positionFromIndex(index);
    SendScintilla(SCI_SETEMPTYSELECTION, position);
}

int Edit::selectionStartIndex() const
{
    return indexFromPosition(static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)));
}

int Edit::selectionEndIndex() const
{
    return indexFromPosition(static_cast<int>(SendScintilla(SCI_GETSELECTIONEND)));
}

void Edit::selectRange(int anchor, int caret)
{
    SendScintilla(SCI_SETSEL, positionFromIndex(anchor), positionFromIndex(caret));
}

int Edit::caretLine() const
{
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, position)) + 1;
}
