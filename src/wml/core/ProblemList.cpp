/*
 * Collects problems by byte offset while a check runs, keeps no more than a limit, and at the end
 * sorts them and gives each a line and column. error and warning both go through add, which drops
 * anything past the limit and only remembers that it did. place belongs at the end of the check,
 * because it clamps, places and then empties the list, with one overflow notice appended last.
 * quoted shortens names and values for messages.
 */
#include "wml/core/ProblemList.h"

#include <algorithm>

void ProblemList::error(ProblemKind kind, qsizetype offset, qsizetype length, const QString &message)
{
    // The flag is set before add checks the limit, so a syntax error still counts when the list is
    // already full.
    if (kind == ProblemKind::Syntax)
        m_syntax = true;
    add(Severity::Error, kind, offset, length, message);
}

void ProblemList::warning(ProblemKind kind, qsizetype offset, qsizetype length, const QString &message)
{
    add(Severity::Warning, kind, offset, length, message);
}

void ProblemList::add(Severity severity, ProblemKind kind, qsizetype offset, qsizetype length, const QString &message)
{
    // Past the limit every problem is dropped; only this flag records it, and place turns it into
    // a single notice.
    if (full()) {
        m_overflow = true;
        return;
    }
    Problem p;
    p.severity = severity;
    p.kind = kind;
    p.offset = offset;
    p.length = length;
    p.message = message;
    m_problems.push_back(std::move(p));
}

QList<Problem> ProblemList::place(std::string_view text)
{
    // Sorting lets the loop below walk the text forward once. Because the sort is stable, problems
    // at one offset stay in the order they were reported.
    std::stable_sort(m_problems.begin(), m_problems.end(),
                     [](const Problem &a, const Problem &b) { return a.offset < b.offset; });
    QList<Problem> placed;
    placed.reserve(qsizetype(m_problems.size()) + 1);
    const auto size = qsizetype(text.size());
    qsizetype at = 0;
    int line = 1;
    int column = 1;
    for (Problem &p : m_problems) {
        // Clamping keeps the walk inside the text, and the length is then cut to fit: offset 8
        // with length 5 in a 10-byte text gives length 2.
        p.offset = std::clamp<qsizetype>(p.offset, 0, size);
        p.length = std::clamp<qsizetype>(p.length, 0, size - p.offset);
        // at, line and column carry over from one problem to the next, so the whole text is walked
        // only once.
        for (; at < p.offset; ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte == '\r' || byte == '\n') {
                // CR LF is one line break, as in the editor.
                if (byte == '\r' && at + 1 < size && text[at + 1] == '\n')
                    ++at;
                ++line;
                column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                // Continuation bytes (10xxxxxx) add nothing, so a two- or three-byte character
                // counts as one column.
                column += byte >= 0xF0 ? 2 : 1;  // four-byte characters take two UTF-16 units
            }
        }
        p.line = line;
        p.column = column;
        placed.append(std::move(p));
    }
    // The notice has no offset or length and comes after all the sorted problems.
    if (m_overflow) {
        Problem p;
        p.severity = Severity::Warning;
        p.kind = ProblemKind::TooManyProblems;
        p.line = 1;
        p.column = 1;
        p.message = QStringLiteral("Проблем больше %1; показаны первые").arg(m_limit);
        placed.append(std::move(p));
    }
    // The flags are not reset, so a second call returns only the overflow notice, if there was
    // one.
    m_problems.clear();
    return placed;
}

QString quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    if (text.size() <= kLongest)
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::size_t cut = kLongest;
    // Backing up from byte 40 over continuation bytes puts the cut at a character's start, so no
    // character is split before the ellipsis.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;  // not inside a character
    return QString::fromUtf8(text.data(), qsizetype(cut)) + QStringLiteral("…");
}
