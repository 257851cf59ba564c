/*
 * Tracks what the document's length on disk would be without rescanning the text on each edit.
 * Counts of bytes, UTF-8 continuation bytes and escape sequences are adjusted as text is inserted
 * and deleted, through the text source set by `setTextSource`. A deletion is counted before the
 * text goes, while an insertion is counted at the next event, once its text is there.
 * `writtenLength` turns the counts into a file length for the current encoding, and `writtenBytes`
 * produces the file's bytes themselves.
 */
#include "document/core/DocumentState.h"

#include "text/core/ByteWords.h"
#include "text/core/Encoding.h"
#include "text/core/FileNames.h"
#include "text/core/TextEncoder.h"

#include <bit>
#include <cstring>

QString DocumentState::fileName() const
{
    return m_path.isEmpty() ? unnamed : FileNames::shownName(m_path);
}

DocumentState::Counts DocumentState::count(QByteArrayView text, qint64 position) const
{
    Counts counts;
    counts.bytes = text.size();
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    // Bytes 10xxxxxx, eight at a time: bit 7 set where bit 6 is clear.
    qint64 continuations = 0;
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t word = ByteWords::load(p + i);
        // Shifting left by one puts each byte's bit 6 under its bit 7, and the mask keeps one bit
        // per byte: 0x90 (10010000) counts, 0xD0 (11010000) does not.
        continuations += std::popcount(word & ~(word << 1) & ByteWords::highBits);
    }
    // The last up to seven bytes, one at a time.
    for (; i < size; ++i)
        continuations += (p[i] & 0xC0) == 0x80;
    counts.continuations = continuations;
    // Escapes start with 0xEF, which ordinary text rarely holds.
    for (const auto *at = p, *end = p + size;
         (at = static_cast<const unsigned char *>(std::memchr(at, 0xEF, end - at))) != nullptr; ++at) {
        // `position + (at - p)` is the byte's place in the whole document, so `m_fileByteAt` can
        // tell whether this escape came from the file.
        if (end - at >= 3 && Encoding::isEscapeSequence(at, 3) && (at[2] & 0xC0) == 0x80
            && (!m_fileByteAt || m_fileByteAt(position + (at - p))))
            ++counts.escapes;
    }
    return counts;
}

void DocumentState::setTextSource(WholeText whole, TextRange range, FileByteAt fileByteAt)
{
    m_whole = std::move(whole);
    m_range = std::move(range);
    m_fileByteAt = std::move(fileByteAt);
}

void DocumentState::countPendingInsertion() const
{
    // Negative means no insertion awaits counting.
    if (m_insertedAt < 0)
        return;
    const Counts added = count(m_range(m_insertedAt, m_insertedLength), m_insertedAt);
    m_insertedAt = -1;
    m_counts.bytes += added.bytes;
    m_counts.continuations += added.continuations;
    m_counts.escapes += added.escapes;
}

void DocumentState::textInserting(qint64 position, qint64 length)
{
    countPendingInsertion();
    // Only noted here, because the inserted text is not in the document yet; the next notification
    // or length query counts it.
    m_insertedAt = position;
    m_insertedLength = length;
}

void DocumentState::textDeleting(qint64 position, qint64 length)
{
    countPendingInsertion();
    // Deleting everything resets the counts without scanning the text.
    if (position == 0 && length == m_counts.bytes) {
        m_counts = {};
        return;
    }
    const Counts removed = count(m_range(position, length), position);
    m_counts.bytes -= removed.bytes;
    m_counts.continuations -= removed.continuations;
    m_counts.escapes -= removed.escapes;
}

void DocumentState::recount()
{
    // Any pending insertion is already in the whole text, so it is dropped rather than counted
    // twice.
    m_insertedAt = -1;
    m_counts = count(text(), 0);
}

qint64 DocumentState::writtenLength() const
{
    countPendingInsertion();
    if (m_encoding == TextEncoding::Utf8)
        return m_counts.bytes - 2 * m_counts.escapes;  // a file's escape takes 3 bytes in the editor, 1 in the file
    // For example, "привет" is 12 bytes in the editor with 6 continuations, so 6 bytes in the
    // file.
    return m_counts.bytes - m_counts.continuations;    // one byte per character
}

QByteArray DocumentState::writtenBytes(const ByteRanges &fileBytes) const
{
    // Line breaks are always written as CR LF, whatever the document's own line break.
    return TextEncoder::encode(text(), m_encoding, LineBreak::CrLf, fileBytes);
}
