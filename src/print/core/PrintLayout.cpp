#include "print/core/PrintLayout.h"

#include <QRegularExpression>

#include <cmath>

namespace PrintLayout {

namespace {

// The writing position of the printer's text channel.
class Writer
{
public:
    Writer(qreal pageWidth, qreal pageHeight, const Metrics &metrics)
        : m_width(pageWidth), m_height(pageHeight), m_metrics(metrics)
    {
    }

    void writeLine(QStringView line)
    {
        startLine();
        for (qsizetype i = 0; i < line.size();) {
            // One character: a surrogate pair stays together.
            const qsizetype length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
            write(line.sliced(i, length));
            i += length;
        }
        endLine();
    }

    Pages take()
    {
        flush();
        return std::move(m_pages);
    }

private:
    void write(QStringView character)
    {
        if (character == u"\f") {
            flush();
            newPage();
        } else if (character == u"\t") {
            flush();
            const qreal tab = 8 * m_metrics.averageCharWidth();
            m_x = tab > 0 ? (std::floor(m_x / tab) + 1) * tab : m_x;
            if (m_x > m_width)
                breakLine();
        } else {
            const qreal width = m_metrics.width(character);
            if (m_x + m_pending.width > 0 && m_x + m_pending.width + width > m_width)
                breakLine();
            m_pending.text += character;
            m_pending.width += width;
            m_hasText = true;
        }
    }

    // Draws what is pending at the current position.
    void flush()
    {
        if (!m_pending.text.isEmpty())
            m_pages.runs.push_back({m_pages.count - 1, m_x, m_y, m_pending.text});
        m_x += m_pending.width;
        m_pending = {};
    }

    void endLine()
    {
        flush();
        const qreal height = m_hasText ? m_metrics.textHeight() : m_metrics.characterHeight();
        m_y += m_hasText ? height + 2 : height;
        m_x = 0;
        m_hasText = false;
        // The page ends only when another line follows, so no blank page trails the job.
        m_pageFull = m_y > m_height - 2 * height;
    }

    // A line too wide for the page goes on at the left edge of the next printed line.
    void breakLine()
    {
        endLine();
        startLine();
    }

    void startLine()
    {
        if (m_pageFull)
            newPage();
    }

    void newPage()
    {
        ++m_pages.count;
        m_x = 0;
        m_y = 0;
        m_hasText = false;
        m_pageFull = false;
    }

    struct Pending {
        QString text;
        qreal width = 0;
    };

    const qreal m_width;
    const qreal m_height;
    const Metrics &m_metrics;
    Pages m_pages;
    Pending m_pending;
    qreal m_x = 0;
    qreal m_y = 0;
    bool m_hasText = false;  // something visible stands on the current printed line
    bool m_pageFull = false;  // the next line starts a new page
};

} // namespace

QStringList documentLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineBreak);
}

Pages layOut(const QStringList &lines, qreal pageWidth, qreal pageHeight, const Metrics &metrics)
{
    Writer writer(pageWidth, pageHeight, metrics);
    for (const QString &line : lines)
        writer.writeLine(line);
    return writer.take();
}

} // namespace PrintLayout
