#pragma once

#include "text/core/TextEncoding.h"

#include <QObject>

#include <vector>

class QsciScintillaBase;

// Which escape characters (U+F780..U+F7FF) in the editor stand for bytes of
// the file that were not UTF-8, as opposed to the same characters typed,
// pasted or inserted, which are written as themselves.
//
// The file's escapes carry a hidden indicator that moves with the text.
// Inserted text never carries it; undo puts back the marks of the text it
// restores. A document whose file had no such bytes costs nothing.
class FileByteMarks : public QObject
{
public:
    // `indicator`: a hidden indicator of its own in the editor.
    FileByteMarks(QsciScintillaBase &editor, int indicator);

    // A new whole text, with its file's escapes at `ranges`.
    void reset(const ByteRanges &ranges);
    // Where the file's escapes are now.
    ByteRanges ranges() const;
    // Whether the escape at `position` stands for a byte of the file.
    bool marked(qint64 position) const;

private:
    void onModified(int position, int type, int length);
    ByteRanges rangesIn(qint64 start, qint64 end) const;
    void fill(qint64 start, qint64 length, bool on) const;
    void settle() const;

    QsciScintillaBase &m_editor;
    const int m_indicator;
    bool m_active = false;
    // An insertion whose marks are put right once it is in the text.
    mutable qint64 m_pendingAt = -1;
    mutable qint64 m_pendingLength = 0;
    mutable ByteRanges m_pendingMarks;
    // The marks of each deletion in the undo history, latest last, relative to where it started.
    std::vector<ByteRanges> m_deleted;
};
