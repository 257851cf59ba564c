/*
 * Builds the status bar's size text. Lengths under 1024 are shown in bytes, and longer ones in
 * kilobytes rounded to three significant digits. The caller's decimal separator goes in last,
 * after all the number formatting is done.
 */
#include "text/core/SizeFormat.h"

namespace SizeFormat {

namespace {

constexpr int precision = 3;

// Drops trailing fractional zeros and then a bare point, so "2.50" becomes "2.5" and "3.00"
// becomes "3". Text with no point keeps its zeros.
QString trimZeros(QString digits)
{
    if (!digits.contains(QLatin1Char('.')))
        return digits;
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return digits;
}

} // namespace

QString kilobytes(qint64 length, const QString &decimalPoint)
{
    const double value = static_cast<double>(length) / 1024.0;
    if (value == 0)
        return QStringLiteral("0");
    // Round to three significant digits first; the exponent of the rounded value decides the form.
    const QString scientific = QString::number(value, 'e', precision - 1);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString text;
    // For 1536 bytes the value is 1.5: "1.50e+00" has exponent 0, so two decimals give "1.50",
    // trimmed to "1.5". For 51200 kilobytes the result is "5.12E4".
    if (exponent < precision && exponent >= -5)
        text = trimZeros(QString::number(value, 'f', qMax(0, precision - 1 - exponent)));
    else
        text = trimZeros(scientific.left(e)) + QLatin1Char('E') + QString::number(exponent);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString amount(qint64 length, const QString &decimalPoint)
{
    if (length >= 1024)
        return kilobytes(length, decimalPoint) + QStringLiteral(" кб");
    return QString::number(length) + QStringLiteral(" байт");
}

QString panelText(qint64 length, const QString &decimalPoint)
{
    return QStringLiteral("Размер файла: ") + amount(length, decimalPoint);
}

} // namespace SizeFormat
