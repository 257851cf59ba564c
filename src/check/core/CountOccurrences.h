#pragma once

#include <QByteArrayView>

// The number of non-overlapping, case-sensitive occurrences of `pattern` in
// `text`, scanning left to right; 0 when either is empty.
qint64 CountOccurrences(QByteArrayView pattern, QByteArrayView text);
