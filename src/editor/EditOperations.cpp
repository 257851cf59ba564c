/*
 * Sends Scintilla messages on the editor's behalf. Indicator numbers are handed out by name.
 * Indicator ranges are filled, cleared and styled as squiggles. The caret moves to another line
 * and keeps its column. A byte range of the buffer can be viewed without copying it.
 */
#include "editor/Edit.h"

#include <QColor>

#include <Qsci/qscilexer.h>

namespace {

// Scintilla leaves indicators 8 to 31 to its users; lexers take those below.
constexpr int firstIndicator = QsciScintillaBase::INDIC_CONTAINER;
constexpr int lastIndicator = QsciScintillaBase::INDIC_MAX;

} // namespace

int Edit::indicator(const QString &name)
{
    if (const auto found = m_indicators.constFind(name); found != m_indicators.cend())
        return *found;
    // Numbers go out in order of first request: the first name gets INDIC_CONTAINER, the next one
    // more. A name keeps its number for the editor's life. Q_ASSERT checks the limit only in debug
    // builds.
    const int number = firstIndicator + int(m_indicators.size());
    Q_ASSERT(number <= lastIndicator);
    m_indicators.insert(name, number);
    return number;
}

void Edit::setSquiggle(int indicator, const QColor &colour)
{
    SendScintilla(SCI_INDICSETSTYLE, indicator, INDIC_SQUIGGLE);
    SendScintilla(SCI_INDICSETFORE, indicator, colour);
}

void Edit::fillIndicator(int indicator, qsizetype start, qsizetype length)
{
    // Fill and clear act on Scintilla's current indicator, so it is set first, and it stays set
    // afterwards.
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), static_cast<long>(length));
}

void Edit::clearIndicator(int indicator)
{
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, SendScintilla(SCI_GETLENGTH));
}

void Edit::goToPosition(qsizetype position)
{
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(position));
}

void Edit::moveCaretToLine(int line)
{
    // caretColumn counts from 1 and includes virtual space, so this is a 0-based UTF-16 column.
    // For example, with the caret at column 5, the column is 4; on a target line of 3 units, the
    // caret goes to the line end with 1 column of virtual space.
    const int column = caretColumn() - 1;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    const int length = static_cast<int>(SendScintilla(SCI_COUNTCODEUNITS, start, end));
    const long position = column < length ? SendScintilla(SCI_POSITIONRELATIVECODEUNITS, start, column) : end;
    SendScintilla(SCI_SETEMPTYSELECTION, position);
    // When the column equals the length, the caret lands at the line end with no virtual space.
    if (column > length) {
        SendScintilla(SCI_SETSELECTIONNCARETVIRTUALSPACE, 0, column - length);
        SendScintilla(SCI_SETSELECTIONNANCHORVIRTUALSPACE, 0, column - length);
    }
    // The new x becomes the remembered one, so later up and down moves keep this column.
    SendScintilla(SCI_CHOOSECARETX);
    SendScintilla(SCI_SCROLLCARET);
}

QByteArrayView Edit::rangeView(qint64 position, qint64 length) const
{
    const auto *data = reinterpret_cast<const char *>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(position), static_cast<long>(length)));
    return QByteArrayView(data, length);
}

void Edit::deleteSelection()
{
    SendScintilla(SCI_CLEAR);
}

void Edit::setHorizontalScrollBarShown(bool shown)
{
    SendScintilla(SCI_SETHSCROLLBAR, shown);
}

QFont Edit::textFont() const
{
    // With a lexer, the font of its style 0; otherwise the widget's own font.
    return lexer() ? lexer()->font(0) : font();
}
