/*
 * Prints text by laying it out with PrintLayout, using the font's metrics as the painter sees it
 * on the printer, then drawing each run on its page. Pages are advanced with newPage until each
 * run's page is reached. After the last run they are advanced again until the layout's page count
 * is met, so pages left empty by form feeds still come out.
 */
#include "print/DocumentPrinter.h"

#include "print/core/PrintLayout.h"
#include "text/core/FileNames.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace DocumentPrinter {

namespace {

class PainterMetrics : public PrintLayout::Metrics
{
public:
    PainterMetrics(const QFontMetricsF &metrics, qreal characterHeight)
        : m_metrics(metrics), m_characterHeight(characterHeight)
    {
    }
    qreal width(QStringView text) const override { return m_metrics.horizontalAdvance(text.toString()); }
    qreal averageCharWidth() const override { return m_metrics.averageCharWidth(); }
    qreal textHeight() const override { return m_metrics.height(); }
    qreal characterHeight() const override { return m_characterHeight; }

private:
    QFontMetricsF m_metrics;
    qreal m_characterHeight;
};

// The printer gets the font at the size it has on the screen; a size in
// pixels means pixels of a 96 dpi screen.
QFont printerFont(const QFont &font)
{
    QFont out(font);
    // Only a font sized in pixels is converted: 12 px becomes 12 × 72 / 96 = 9 pt.
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0)
        out.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
    return out;
}

} // namespace

QString jobName(const QString &documentFile)
{
    return QStringLiteral("Tavrena - ") + FileNames::shownName(documentFile);
}

bool print(QPrinter &printer, const QString &text, const QFont &font, const QString &jobName)
{
    printer.setDocName(jobName);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QFont onPaper = printerFont(font);
    painter.setFont(onPaper);
    const QFontMetricsF metrics = painter.fontMetrics();
    // The font's character height: its size without the space above the letters.
    const PainterMetrics layoutMetrics(metrics, onPaper.pointSizeF() * printer.resolution() / 72.0);

    // The layout works in printer pixels of the printable area, which matches what the painter
    // draws in.
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const PrintLayout::Pages pages =
        PrintLayout::layOut(PrintLayout::documentLines(text), area.width(), area.height(), layoutMetrics);
    int page = 0;
    for (const PrintLayout::Run &run : pages.runs) {
        for (; page < run.page; ++page)
            printer.newPage();
        // A run gives the top of its line, so adding the ascent moves it to the baseline QPainter
        // draws text on.
        painter.drawText(QPointF(run.x, run.y + metrics.ascent()), run.text);
    }
    for (; page + 1 < pages.count; ++page)
        printer.newPage();
    return painter.end();
}

} // namespace DocumentPrinter
