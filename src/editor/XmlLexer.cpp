#include "editor/XmlLexer.h"

#include "editor/Edit.h"
#include "editor/core/XmlScanner.h"

#include <QApplication>
#include <QByteArray>
#include <QPalette>

#include <algorithm>

using namespace XmlScanner;

namespace {

const QColor maroon(0x80, 0x00, 0x00);
const QColor navy(0x00, 0x00, 0x80);
const QColor olive(0x80, 0x80, 0x00);
const QColor gray(0x80, 0x80, 0x80);

// A twin is drawn as its token.
int tokenOf(int style)
{
    return style >= twinOffset && style < styleCount ? style - twinOffset : style;
}

bool isItalic(int style)
{
    return tokenOf(style) == CData || tokenOf(style) == DocType;
}

} // namespace

XmlLexer::XmlLexer(QObject *parent) : QsciLexerCustom(parent)
{
    setObjectName(QStringLiteral("SynXMLSyn1"));
}

const char *XmlLexer::language() const
{
    return "XML";
}

QString XmlLexer::description(int style) const
{
    static const char *const names[tokenCount] = {
        "Text", "Element name", "Attribute name", "Namespace attribute name", "Attribute value",
        "Namespace attribute value", "Entity reference", "Processing instruction", "CDATA section", "Comment",
        "Document type declaration", "Symbol",
    };
    const int token = tokenOf(style);
    return token >= 0 && token < tokenCount ? QString::fromLatin1(names[token]) : QString();
}

// Names with hyphens count as one word, as they did with the stock XML lexer.
const char *XmlLexer::wordCharacters() const
{
    return "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
}

// Styles from the start of the line that holds `start` up to `end`, which
// may fall inside a line: a long one-line page is scanned only as far as it is shown.
void XmlLexer::styleText(int start, int end)
{
    QsciScintilla *sci = editor();
    if (!sci || end <= start)
        return;
    const long first = sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long from = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
    State state = first > 0 ? State(sci->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, first - 1)) : 0;
    // Direct access to the buffer; nothing edits it while styling runs.
    const auto *text = reinterpret_cast<const char *>(
        sci->SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, from, end - from));
    // Kept between calls: on a long line every keystroke styles from its start.
    // Given back after a much larger run (a whole long document coloured at once).
    QByteArray &tokens = m_tokens;
    if (tokens.capacity() > 4 * (end - from) + (1 << 20))
        tokens = QByteArray();
    tokens.resize(end - from);
    for (long line = first, lineStart = from; lineStart < end; ++line) {
        const long nextLine = sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
        const long lineEnd = nextLine > lineStart ? std::min<long>(nextLine, end) : end;
        const QByteArrayView lineText(text + (lineStart - from), lineEnd - lineStart);
        state = scan(lineText, state, tokens.data() + (lineStart - from));
        if (sci->SendScintilla(QsciScintillaBase::SCI_LINELENGTH, line) > longLine)
            cutRuns(lineText, tokens.data() + (lineStart - from));
        // Only a whole line tells where the next one starts.
        if (nextLine <= end)
            sci->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, state);
        lineStart = lineEnd;
    }
    sci->SendScintilla(QsciScintillaBase::SCI_STARTSTYLING, from);
    sci->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, tokens.size(), tokens.constData());
}

QColor XmlLexer::defaultColor(int style) const
{
    switch (tokenOf(style)) {
    case Element:
    case Attribute:
        return maroon;
    case NamespaceAttribute:
    case NamespaceValue:
        return Qt::red;
    case Value:
        return navy;
    case Entity:
    case CData:
        return olive;
    case Instruction:
    case Symbol:
        return Qt::blue;
    case Comment:
        return gray;
    case DocType:
        return QApplication::palette().color(QPalette::Link);  // the desktop's hot-light colour
    default:
        return Qt::black;
    }
}

QColor XmlLexer::defaultPaper(int style) const
{
    Q_UNUSED(style);
    return Qt::white;
}

QFont XmlLexer::defaultFont(int style) const
{
    QFont font = Edit::standardFont();
    font.setItalic(isItalic(style));
    return font;
}

void XmlLexer::setFont(const QFont &font, int style)
{
    if (style >= 0) {
        QsciLexerCustom::setFont(font, style);
        return;
    }
    for (int each = 0; each < styleCount; ++each) {
        QFont styled = font;
        styled.setItalic(font.italic() || isItalic(each));
        QsciLexerCustom::setFont(styled, each);
    }
}
