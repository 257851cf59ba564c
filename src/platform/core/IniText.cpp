/*
 * Implements IniText's edits through one scan. find walks the text line by line and reports three
 * things: the first header matching the section, the first key line in it, and where its last
 * entry ends. value, setValue and removeKey each read, splice or cut only the bytes find points
 * at.
 */
#include "platform/core/IniText.h"

namespace {

bool sameName(QByteArrayView a, QByteArrayView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// "[name]" gives name; anything else no section.
std::optional<QByteArrayView> sectionName(QByteArrayView line)
{
    line = line.trimmed();
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    // The name lies between '[' and the first ']', and text after ']' is ignored: "[a] x" gives
    // close 2 and the name "a".
    const qsizetype close = line.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return line.sliced(1, close - 1).trimmed();
}

bool isComment(QByteArrayView line)
{
    line = line.trimmed();
    return line.startsWith(';') || line.startsWith('#');
}

} // namespace

IniText::Line IniText::lineAt(qsizetype start) const
{
    qsizetype end = m_text.indexOf('\n', start);
    qsizetype next = end < 0 ? m_text.size() : end + 1;
    if (end < 0)
        end = m_text.size();
    // A CR before the LF is left out of end but counted in next, so rewriting a value keeps the CR
    // LF break.
    if (end > start && m_text.at(end - 1) == '\r')
        --end;
    return {start, end, next};
}

IniText::Found IniText::find(QByteArrayView section, QByteArrayView key) const
{
    Found found;
    bool inSection = false;
    // A byte order mark before the first line is not part of its name.
    const qsizetype first = m_text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    for (qsizetype at = first; at < m_text.size();) {
        const Line line = lineAt(at);
        at = line.next;
        const QByteArrayView text = QByteArrayView(m_text).sliced(line.start, line.end - line.start);
        if (const auto name = sectionName(text)) {
            // Any header reached inside the matched section closes it, and the result is final.
            if (inSection)
                return found;
            // Once a section has been found, later headers of the same name never match again.
            inSection = !found.section && sameName(*name, section);
            if (inSection) {
                found.section = line;
                found.sectionEnd = line.next;
            }
            continue;
        }
        // Blank and comment lines don't move sectionEnd, so a new key goes after the last entry,
        // ahead of trailing blank lines.
        if (!inSection || text.trimmed().isEmpty() || isComment(text))
            continue;
        found.sectionEnd = line.next;
        const qsizetype equals = text.indexOf('=');
        // equals > 0 skips lines without '=' and lines starting with it; only the first matching
        // key line is kept.
        if (!found.key && equals > 0 && sameName(text.first(equals).trimmed(), key))
            found.key = line;
    }
    return found;
}

std::optional<QByteArray> IniText::value(QByteArrayView section, QByteArrayView key) const
{
    const Found found = find(section, key);
    if (!found.key)
        return std::nullopt;
    const QByteArrayView line = QByteArrayView(m_text).sliced(found.key->start, found.key->end - found.key->start);
    return line.sliced(line.indexOf('=') + 1).trimmed().toByteArray();
}

QByteArray IniText::lineBreak() const
{
    // CR LF is chosen when the text already has it or has no line break at all, as in an empty
    // file; otherwise LF.
    return m_text.contains("\r\n") || !m_text.contains('\n') ? QByteArray("\r\n") : QByteArray("\n");
}

void IniText::setValue(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const Found found = find(section, key);
    if (found.key) {
        // Keep the key and the spacing as written; only the value changes.
        qsizetype valueStart = m_text.indexOf('=', found.key->start) + 1;
        // Spaces and tabs after '=' are kept, so "key = old" becomes "key = new".
        while (valueStart < found.key->end && (m_text.at(valueStart) == ' ' || m_text.at(valueStart) == '\t'))
            ++valueStart;
        m_text.replace(valueStart, found.key->end - valueStart, value.toByteArray());
        return;
    }
    const QByteArray eol = lineBreak();
    const QByteArray entry = key.toByteArray() + '=' + value.toByteArray() + eol;
    if (found.section) {
        qsizetype at = found.sectionEnd;
        // A last line without a line break gets one before the new key.
        if (at == m_text.size() && !m_text.endsWith('\n')) {
            m_text.append(eol);
            at = m_text.size();
        }
        m_text.insert(at, entry);
        return;
    }
    if (!m_text.isEmpty() && !m_text.endsWith('\n'))
        m_text.append(eol);
    m_text.append('[' + section.toByteArray() + ']' + eol + entry);
}

bool IniText::removeKey(QByteArrayView section, QByteArrayView key)
{
    const Found found = find(section, key);
    if (!found.key)
        return false;
    m_text.remove(found.key->start, found.key->next - found.key->start);
    return true;
}
