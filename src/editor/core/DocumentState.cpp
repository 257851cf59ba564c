#include "editor/core/DocumentState.h"

#include "editor/core/Encoding.h"
#include "editor/core/TextEncoder.h"

#include <QFileInfo>

QString DocumentState::fileName() const
{
    return m_path.isEmpty() ? unnamed : QFileInfo(m_path).fileName();
}

DocumentState::Counts DocumentState::count(QByteArrayView text)
{
    Counts counts;
    counts.bytes = text.size();
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const qsizetype size = text.size();
    qint64 continuations = 0;
    qint64 escapes = 0;
    for (qsizetype i = 0; i < size; ++i) {
        continuations += (p[i] & 0xC0) == 0x80;
        if (p[i] == 0xEF && i + 2 < size && Encoding::isEscapeSequence(p + i, 3) && (p[i + 2] & 0xC0) == 0x80)
            ++escapes;
    }
    counts.continuations = continuations;
    counts.escapes = escapes;
    return counts;
}

void DocumentState::textInserted(QByteArrayView text)
{
    const Counts added = count(text);
    m_counts.bytes += added.bytes;
    m_counts.continuations += added.continuations;
    m_counts.escapes += added.escapes;
}

void DocumentState::textRemoved(QByteArrayView text)
{
    const Counts removed = count(text);
    m_counts.bytes -= removed.bytes;
    m_counts.continuations -= removed.continuations;
    m_counts.escapes -= removed.escapes;
}

void DocumentState::recount()
{
    m_counts = count(text());
}

qint64 DocumentState::writtenLength() const
{
    if (m_encoding == TextEncoding::Utf8)
        return m_counts.bytes - 2 * m_counts.escapes;  // an escape takes 3 bytes in the editor, 1 in the file
    return m_counts.bytes - m_counts.continuations;    // one byte per character
}

QByteArray DocumentState::writtenBytes() const
{
    return TextEncoder::encode(text(), m_encoding, LineBreak::CrLf);
}
