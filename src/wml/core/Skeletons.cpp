/*
 * Builds the two starting decks from one template: an XML declaration, the WML 1.2 document type,
 * one card holding one paragraph, and the closing root tag.
 */
#include "wml/core/Skeletons.h"

namespace Skeletons {

namespace {

// The two callers differ only in where a single trailing space falls: after the public identifier,
// or after the closing tag.
QString skeleton(const char *doctypeEnd, const char *lastLine)
{
    return QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                             "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\"")
        + QString::fromUtf8(doctypeEnd)
        + QString::fromUtf8("\r\n"
                            "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n"
                            "<wml>\r\n"
                            "\r\n"
                            "<card id=\"MainCard\" title=\"Главная страница\">\r\n"
                            "<p>Текст</p>\r\n"
                            "</card>\r\n"
                            "\r\n")
        + QString::fromUtf8(lastLine);
}

} // namespace

QString startupDocument()
{
    return skeleton(" ", "</wml>");
}

QString defaultDocument()
{
    return skeleton("", "</wml> ");
}

} // namespace Skeletons
