/*
 * Builds a new 11-pixel font; the style hint picks a sans face if the family is missing.
 */
#include "platform/FormFont.h"

QFont FormFont::standard()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}
