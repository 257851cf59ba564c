#pragma once

#include <QString>

// The document size as the status bar shows it.
namespace SizeFormat {

// The length in kilobytes (length / 1024) in the general number format with
// at most three significant digits: trailing zeros and a trailing separator
// dropped, and from 1000 kilobytes on an exponent ("5,12E4").
QString kilobytes(qint64 length, const QString &decimalPoint);
// length + " байт", or the kilobytes + " кб" from 1024 on.
QString amount(qint64 length, const QString &decimalPoint);
// "Размер файла: " + the amount.
QString panelText(qint64 length, const QString &decimalPoint);

} // namespace SizeFormat
