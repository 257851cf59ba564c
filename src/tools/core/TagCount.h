#pragma once

#include <QByteArrayView>

// The number of tags in markup: start tags, end tags and empty-element tags
// ("<p>Текст</p>" has 2, "<br/>" has 1). The XML declaration and other
// processing instructions, the document type declaration, comments, CDATA
// sections and brackets in text or inside quoted attribute values are not
// tags. Broken markup never stops the count: a tag that is not closed before
// the next "<" outside quotes, or before the end, is not counted, and the
// scan goes on from that "<". Works on UTF-8 or any single-byte text.
qint64 countTags(QByteArrayView text);
