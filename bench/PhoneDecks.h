#pragma once

// Decks the phone's benchmarks share.
#include <QString>

// A deck of about `size` bytes: linked cards of Cyrillic text with
// variables, fields and a template, as a large real deck has.
inline QString largeDeck(qsizetype size)
{
    QString deck = QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                                  "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                  "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n<wml>\r\n"
                                  "<template><do type=\"prev\" label=\"Назад\"><prev/></do></template>\r\n");
    qsizetype bytes = deck.toUtf8().size();
    for (int i = 0; bytes < size; ++i) {
        const QString card = QStringLiteral("<card id=\"c%1\" title=\"Карточка %1\"><p>Текст <b>номер</b> %1 "
                               "<a href=\"#c%2\">дальше</a> $(v) &amp;<br/><input name=\"n%1\" format=\"*N\"/>"
                               "<anchor>назад<prev/></anchor></p></card>\r\n")
                                 .arg(i)
                                 .arg(i + 1);
        bytes += card.toUtf8().size();
        deck += card;
    }
    return deck + QStringLiteral("<card id=\"end\"><p>конец</p></card>\r\n</wml>");
}
