/*
 * Keeps the marks on a hidden indicator of their own and reads them back with indicator queries.
 * Each SCN_MODIFIED change arrives before it is applied. A deletion's marks are stacked relative
 * to its start. An insertion is only noted, then settled at the next query or change: its range is
 * cleared and, when it is an undo, re-marked from the stack. Every fill puts back the editor's
 * current indicator.
 */
#include "editor/FileByteMarks.h"

#include <Qsci/qsciscintillabase.h>


FileByteMarks::FileByteMarks(QsciScintillaBase &editor, int indicator)
    : QObject(&editor), m_editor(editor), m_indicator(indicator)
{
    // INDIC_HIDDEN: the marks are never drawn.
    m_editor.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, m_indicator, QsciScintillaBase::INDIC_HIDDEN);
    connect(&editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) { onModified(position, type, length); });
}

void FileByteMarks::reset(const ByteRanges &ranges)
{
    // With no ranges, onModified returns at once, ranges gives nothing and marked gives false,
    // without sending messages.
    m_active = !ranges.empty();
    m_pendingAt = -1;
    m_pendingMarks.clear();
    m_deleted.clear();
    for (const ByteRange &range : ranges)
        fill(range.start, range.end - range.start, true);
}

ByteRanges FileByteMarks::ranges() const
{
    if (!m_active)
        return {};
    // A pending insertion is settled first, so its text has lost any marks it took.
    settle();
    return rangesIn(0, m_editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

bool FileByteMarks::marked(qint64 position) const
{
    if (!m_active)
        return false;
    settle();
    return m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, m_indicator, position) != 0;
}

ByteRanges FileByteMarks::rangesIn(qint64 start, qint64 end) const
{
    ByteRanges found;
    qint64 at = start;
    while (at < end) {
        // INDICATOREND gives the end of the run, on or off, that contains at, clamped to end. For
        // example, with marks at 5..8, a query over 0..10 walks the runs 0..5, 5..8 and 8..10 and
        // returns {5,8}.
        const qint64 runEnd = qMin<qint64>(end, m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, m_indicator, at));
        if (m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, m_indicator, at))
            found.push_back({at, runEnd});
        // Stops if a run makes no progress, which would otherwise loop forever.
        if (runEnd <= at)
            break;
        at = runEnd;
    }
    return found;
}

void FileByteMarks::fill(qint64 start, qint64 length, bool on) const
{
    // The editor's current indicator is saved and put back, so fills made by other code keep their
    // indicator.
    const long current = m_editor.SendScintilla(QsciScintillaBase::SCI_GETINDICATORCURRENT);
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, m_indicator);
    if (on)
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, start, length);
    else
        m_editor.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, start, length);
    m_editor.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, current);
}

// The last insertion is in the text by the time anything else happens.
void FileByteMarks::settle() const
{
    if (m_pendingAt < 0)
        return;
    const qint64 at = m_pendingAt;
    m_pendingAt = -1;
    // For example, an insertion at 10 of length 4 that restores {1,3} clears 10..14, then fills
    // 11..13.
    fill(at, m_pendingLength, false);
    for (const ByteRange &range : m_pendingMarks)
        fill(at + range.start, range.end - range.start, true);
    m_pendingMarks.clear();
}

void FileByteMarks::onModified(int position, int type, int length)
{
    if (!m_active || !(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
        return;
    // Settled before this change is recorded, because the pending positions refer to the text as
    // it was.
    settle();
    const bool undo = type & QsciScintillaBase::SC_PERFORMED_UNDO;
    if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
        // Undoing an insertion removes text the history does not need back.
        if (undo)
            return;
        ByteRanges marks = rangesIn(position, position + length);
        for (ByteRange &range : marks) {
            // Made relative, so undo can put them back wherever the text is reinserted.
            range.start -= position;
            range.end -= position;
        }
        m_deleted.push_back(std::move(marks));
        return;
    }
    // Undoing a deletion brings back its text with the marks it had.
    ByteRanges marks;
    // A plain insertion, or an undo with nothing stacked, gets no marks.
    if (undo && !m_deleted.empty()) {
        marks = std::move(m_deleted.back());
        m_deleted.pop_back();
    }
    // Inserted within a run of marks, new text would take them: it loses them
    // once it is in (Scintilla gives no text to look at beforehand).
    m_pendingAt = position;
    m_pendingLength = length;
    m_pendingMarks = std::move(marks);
}
