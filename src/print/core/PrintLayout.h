#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// How the document is laid out on printed pages: plain text in one font, lines
// as stored, from the top left of the printable area, no margins of our own.
namespace PrintLayout {

// What the layout needs to know of the font on the printer, in device pixels.
class Metrics
{
public:
    virtual ~Metrics() = default;
    virtual qreal width(QStringView text) const = 0;
    virtual qreal averageCharWidth() const = 0;
    // The advance after a printed line with text is this plus 2 pixels.
    virtual qreal textHeight() const = 0;
    // The advance after an empty line.
    virtual qreal characterHeight() const = 0;
};

// A piece of one printed line: its page (from 0), left edge and top.
struct Run {
    int page;
    qreal x;
    qreal y;
    QString text;

    bool operator==(const Run &) const = default;
};

struct Pages {
    int count = 1;  // a job has at least one page, even with nothing on it
    std::vector<Run> runs;
};

// The document's lines: its text split at CR LF, LF or CR; none for an empty text.
QStringList documentLines(const QString &text);

// A too-wide line breaks after the last character that fits; a tab moves to the
// next multiple of eight average character widths; a form feed starts a new page;
// a new page starts when the next line would begin below the page height less
// twice the height of the line just printed.
Pages layOut(const QStringList &lines, qreal pageWidth, qreal pageHeight, const Metrics &metrics);

} // namespace PrintLayout
