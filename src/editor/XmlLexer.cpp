#include "editor/XmlLexer.h"

#include "editor/Edit.h"

#include <QApplication>
#include <QPalette>

namespace {

const QColor maroon(0x80, 0x00, 0x00);
const QColor navy(0x00, 0x00, 0x80);
const QColor olive(0x80, 0x80, 0x00);
const QColor gray(0x80, 0x80, 0x80);

bool isDocType(int style)
{
    return style >= QsciLexerHTML::SGMLDefault && style <= QsciLexerHTML::SGMLBlockDefault
        && style != QsciLexerHTML::SGMLComment && style != QsciLexerHTML::SGMLParameterComment;
}

} // namespace

XmlLexer::XmlLexer(QObject *parent) : QsciLexerXML(parent)
{
    setObjectName(QStringLiteral("SynXMLSyn1"));
    setScriptsStyled(false);
}

QColor XmlLexer::defaultColor(int style) const
{
    switch (style) {
    case Tag:
    case UnknownTag:
    case XMLTagEnd:
    case Attribute:
    case UnknownAttribute:
        return maroon;
    case HTMLDoubleQuotedString:
    case HTMLSingleQuotedString:
    case HTMLValue:
    case HTMLNumber:
        return navy;
    case Entity:
    case SGMLEntity:
    case CDATA:
        return olive;
    case XMLStart:
    case XMLEnd:
    case OtherInTag:
        return Qt::blue;
    case HTMLComment:
    case SGMLComment:
    case SGMLParameterComment:
        return gray;
    case Default:
        return Qt::black;
    default:
        break;
    }
    if (isDocType(style))
        return QApplication::palette().color(QPalette::Link);  // the desktop's hot-light colour
    return Qt::black;
}

QColor XmlLexer::defaultPaper(int style) const
{
    Q_UNUSED(style);
    return Qt::white;
}

QFont XmlLexer::defaultFont(int style) const
{
    QFont font = Edit::standardFont();
    font.setItalic(style == CDATA || isDocType(style));
    return font;
}
