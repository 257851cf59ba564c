#include "text/core/TextSearch.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>
#include <string.h> // memrchr

namespace TextSearch {

namespace {

// What a byte that is no part of a valid UTF-8 sequence decodes to: it equals no character.
constexpr char32_t invalid = 0xFFFFFFFF;

struct Decoded {
    char32_t cp;
    qsizetype next;
};

const unsigned char *bytes(QByteArrayView text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

Decoded decodeAt(QByteArrayView text, qsizetype i)
{
    const unsigned char *s = bytes(text);
    const unsigned lead = s[i];
    if (lead < 0x80)
        return {lead, i + 1};
    int length = 0;
    char32_t cp = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
    } else {
        return {invalid, i + 1};
    }
    if (i + length > text.size())
        return {invalid, i + 1};
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(s[i + k]))
            return {invalid, i + 1};
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    return {cp, i + length};
}

// The start of the code point that ends just before `end`.
qsizetype startBefore(QByteArrayView text, qsizetype end)
{
    qsizetype start = end - 1;
    while (start > 0 && end - start < 4 && isContinuation(bytes(text)[start]))
        --start;
    return start;
}

char32_t decodeBefore(QByteArrayView text, qsizetype end)
{
    const Decoded d = decodeAt(text, startBefore(text, end));
    return d.next == end ? d.cp : invalid;
}

bool isWordCharacter(char32_t cp)
{
    return cp == U'_' || (cp != invalid && QChar::isLetterOrNumber(cp));
}

char32_t fold(char32_t cp)
{
    if (cp < 0x80)
        return cp >= U'A' && cp <= U'Z' ? cp + 32 : cp;
    return cp == invalid ? invalid : QChar::toCaseFolded(cp);
}

unsigned char lastByte(char32_t cp)
{
    return static_cast<unsigned char>(cp < 0x80 ? cp : 0x80 | (cp & 0x3F));
}

// (folded, character) for every character of the first plane that folds to another one, sorted.
const std::vector<std::pair<char32_t, char32_t>> &foldTable()
{
    static const std::vector<std::pair<char32_t, char32_t>> table = [] {
        std::vector<std::pair<char32_t, char32_t>> pairs;
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if ((c < 0xD800 || c > 0xDFFF) && fold(c) != c)
                pairs.emplace_back(fold(c), c);
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    return table;
}

// Every character that folds to the same character as `cp` (for "т": "т"
// and "Т"; for "k": "k", "K" and the Kelvin sign).
std::vector<char32_t> caseVariants(char32_t cp)
{
    const char32_t folded = fold(cp);
    std::vector<char32_t> variants{folded, cp, QChar::toUpper(cp)};
    const auto &table = foldTable();
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<char32_t, char32_t>(folded, 0));
    for (; it != table.end() && it->first == folded; ++it)
        variants.push_back(it->second);
    return variants;
}

// How many anchor candidates to expect: the bytes' counts in a sample.
qsizetype weight(const std::array<qsizetype, 256> &counts, const std::vector<unsigned char> &bytes)
{
    qsizetype sum = 0;
    for (unsigned char b : bytes)
        sum += counts[b];
    return sum;
}

constexpr qsizetype sampleSize = 64 * 1024;

} // namespace

Searcher::Searcher(QByteArrayView pattern, Options options) : m_pattern(pattern.toByteArray()), m_options(options)
{
    for (qsizetype i = 0; i < pattern.size();) {
        const Decoded d = decodeAt(pattern, i);
        m_folded.push_back(options.matchCase ? d.cp : fold(d.cp));
        std::vector<unsigned char> bytes;
        if (options.matchCase || d.cp == invalid) {
            bytes.push_back(static_cast<unsigned char>(pattern[d.next - 1]));
        } else {
            for (char32_t variant : caseVariants(d.cp)) {
                if (std::find(bytes.begin(), bytes.end(), lastByte(variant)) == bytes.end())
                    bytes.push_back(lastByte(variant));
            }
        }
        m_lastBytes.push_back(std::move(bytes));
        i = d.next;
    }
}

Searcher::Anchor Searcher::chooseAnchor(QByteArrayView sample) const
{
    std::array<qsizetype, 256> counts{};
    for (unsigned char b : sample)
        ++counts[b];
    int best = 0;
    for (int i = 1; i < int(m_lastBytes.size()); ++i) {
        if (weight(counts, m_lastBytes[i]) < weight(counts, m_lastBytes[best]))
            best = i;
    }
    return {best, m_lastBytes.empty() ? std::vector<unsigned char>{} : m_lastBytes[best]};
}

Match Searcher::next(QByteArrayView text, qsizetype from) const
{
    return Scan(*this, text, from).next();
}

Match Searcher::previous(QByteArrayView text, qsizetype to) const
{
    if (m_folded.empty())
        return {};
    to = std::min(to, text.size());
    const qsizetype sampleStart = std::max<qsizetype>(to - sampleSize, 0);
    const Anchor anchor = chooseAnchor(text.sliced(sampleStart, to - sampleStart));
    // The nearest occurrence of each anchor byte at or before a position, cached.
    std::vector<qsizetype> hits(anchor.bytes.size(), text.size());
    const auto previousAnchor = [&](qsizetype at) {
        qsizetype best = -1;
        for (std::size_t i = 0; i < anchor.bytes.size(); ++i) {
            if (hits[i] > at) {
                const void *found = at < 0 ? nullptr : memrchr(text.data(), anchor.bytes[i], at + 1);
                hits[i] = found ? static_cast<const char *>(found) - text.data() : -1;
            }
            best = std::max(best, hits[i]);
        }
        return best;
    };
    for (qsizetype hit = previousAnchor(to - 1); hit >= 0; hit = previousAnchor(hit - 1)) {
        const qsizetype start = candidateStart(text, hit, anchor.index);
        if (start < 0)
            continue;
        const qsizetype end = matchAt(text, start);
        if (end >= 0 && end <= to)
            return {start, end};
    }
    return {};
}

qsizetype Searcher::matchAt(QByteArrayView text, qsizetype start) const
{
    if (m_folded.empty() || start < 0 || start >= text.size())
        return -1;
    const qsizetype end = m_options.matchCase ? rawMatchAt(text, start) : foldedMatchAt(text, start);
    if (end < 0 || !m_options.wholeWord)
        return end;
    if (start > 0 && isWordCharacter(decodeBefore(text, start)))
        return -1;
    if (end < text.size() && isWordCharacter(decodeAt(text, end).cp))
        return -1;
    return end;
}

qsizetype Searcher::rawMatchAt(QByteArrayView text, qsizetype start) const
{
    const qsizetype length = m_pattern.size();
    if (start + length > text.size() || std::memcmp(text.data() + start, m_pattern.constData(), length) != 0)
        return -1;
    return start + length;
}

qsizetype Searcher::foldedMatchAt(QByteArrayView text, qsizetype start) const
{
    qsizetype i = start;
    for (char32_t wanted : m_folded) {
        if (i >= text.size())
            return -1;
        const Decoded d = decodeAt(text, i);
        if (fold(d.cp) != wanted)
            return -1;
        i = d.next;
    }
    return i;
}

qsizetype Searcher::candidateStart(QByteArrayView text, qsizetype hit, int index) const
{
    qsizetype start = isContinuation(bytes(text)[hit]) ? startBefore(text, hit + 1) : hit;
    if (decodeAt(text, start).next != hit + 1)
        return -1;
    for (int i = 0; i < index; ++i) {
        if (start == 0)
            return -1;
        start = startBefore(text, start);
    }
    return start;
}

Searcher::Scan::Scan(const Searcher &searcher, QByteArrayView text, qsizetype from)
    : m_searcher(searcher), m_text(text), m_position(std::clamp<qsizetype>(from, 0, text.size())), m_floor(m_position),
      m_anchor(searcher.chooseAnchor(text.sliced(m_position, std::min(sampleSize, text.size() - m_position)))),
      m_hits(m_anchor.bytes.size(), -1)
{
}

Match Searcher::Scan::next()
{
    if (m_searcher.m_folded.empty())
        return {};
    for (qsizetype hit = nextAnchor(m_position); hit < m_text.size(); hit = nextAnchor(hit + 1)) {
        const qsizetype start = m_searcher.candidateStart(m_text, hit, m_anchor.index);
        if (start < m_floor)
            continue;
        const qsizetype end = m_searcher.matchAt(m_text, start);
        if (end < 0)
            continue;
        // Occurrences never overlap: the next one starts after this one.
        m_position = m_floor = end;
        return {start, end};
    }
    m_position = m_text.size();
    return {};
}

// The nearest occurrence of any anchor byte at or after `from`, or the text's size.
qsizetype Searcher::Scan::nextAnchor(qsizetype from)
{
    qsizetype best = m_text.size();
    for (std::size_t i = 0; i < m_hits.size(); ++i) {
        if (m_hits[i] < from) {
            const void *found = from < m_text.size()
                ? std::memchr(m_text.data() + from, m_anchor.bytes[i], m_text.size() - from)
                : nullptr;
            m_hits[i] = found ? static_cast<const char *>(found) - m_text.data() : m_text.size();
        }
        best = std::min(best, m_hits[i]);
    }
    return best;
}

Replacement replaceAll(QByteArrayView text, QByteArrayView pattern, QByteArrayView replacement, Options options)
{
    Replacement result;
    const Searcher searcher(pattern, options);
    Searcher::Scan scan(searcher, text, 0);
    qsizetype copied = 0;
    for (Match m = scan.next(); m.found(); m = scan.next()) {
        if (result.count++ == 0)
            result.start = m.start;
        else
            result.text.append(text.sliced(copied, m.start - copied));
        result.text.append(replacement);
        copied = m.end;
    }
    result.end = result.count ? copied : 0;
    result.caret = result.start + result.text.size();
    return result;
}

} // namespace TextSearch
