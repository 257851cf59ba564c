#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// Plain-text search over UTF-8 text, in byte offsets, without copying the text.
// Case-insensitive matching folds every script (Cyrillic included); a whole
// word is an occurrence with no letter, digit or underscore on either side.
namespace TextSearch {

struct Options {
    bool matchCase = false;
    bool wholeWord = false;
};

// An occurrence: the bytes [start, end) of the text; start is -1 when there is none.
struct Match {
    qsizetype start = -1;
    qsizetype end = -1;
    bool found() const { return start >= 0; }
};

class Searcher
{
public:
    // An empty pattern finds nothing.
    Searcher(QByteArrayView pattern, Options options);

    // The first occurrence starting at or after `from`.
    Match next(QByteArrayView text, qsizetype from) const;
    // The last occurrence ending at or before `to`.
    Match previous(QByteArrayView text, qsizetype to) const;
    // Where an occurrence starting exactly at `start` ends, or -1.
    qsizetype matchAt(QByteArrayView text, qsizetype start) const;

    class Scan;

private:
    // The pattern's code point whose last byte the search looks for, with
    // that byte of each of its case variants.
    struct Anchor {
        int index = 0;
        std::vector<unsigned char> bytes;
    };
    // The code point whose bytes are rarest in a sample of the text to search.
    Anchor chooseAnchor(QByteArrayView sample) const;
    qsizetype rawMatchAt(QByteArrayView text, qsizetype start) const;
    qsizetype foldedMatchAt(QByteArrayView text, qsizetype start) const;
    // Where an occurrence would start whose anchor code point ends at `hit`, or -1.
    qsizetype candidateStart(QByteArrayView text, qsizetype hit, int index) const;

    QByteArray m_pattern;
    Options m_options;
    std::vector<char32_t> m_folded;                     // the pattern's code points, folded
    std::vector<std::vector<unsigned char>> m_lastBytes; // of each code point's case variants
};

// Walks forward through the occurrences of one text, each search going on
// where the last one ended, so a whole pass reads the text once.
class Searcher::Scan
{
public:
    Scan(const Searcher &searcher, QByteArrayView text, qsizetype from);
    Match next();

private:
    qsizetype nextAnchor(qsizetype from);

    const Searcher &m_searcher;
    QByteArrayView m_text;
    qsizetype m_position;
    qsizetype m_floor;                 // occurrences start here or later
    Anchor m_anchor;
    std::vector<qsizetype> m_hits;      // next occurrence of each anchor byte, cached
};

// Every occurrence replaced in one pass from the beginning, never searching
// inside inserted text. Only the range from the first occurrence's start to
// the last one's end changes; `text` is what takes its place.
struct Replacement {
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArray text;
    qsizetype count = 0;
    qsizetype caret = 0; // just after the last replacement, in the new text
};
Replacement replaceAll(QByteArrayView text, QByteArrayView pattern, QByteArrayView replacement, Options options);

} // namespace TextSearch
