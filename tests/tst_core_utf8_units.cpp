// Counting UTF-16 units in UTF-8 bytes, and the bytes for a count, checked
// against QString over short texts and across the blocks the count takes at once.
#include "text/core/Utf8Units.h"

#include <QTest>

class TestUtf8Units : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ASCII") << QStringLiteral("<p>text</p>\r\n");
        QTest::newRow("Cyrillic") << QStringLiteral("Съешь же ещё этих булок");
        QTest::newRow("beyond the BMP") << QStringLiteral("a😀b𝄞c");
        QTest::newRow("stand-ins and NUL") << (QStringLiteral("x") + QChar(0xF780) + QChar(0) + QChar(0xF7FF));
        // Long enough for whole blocks, with blocks ending inside characters.
        QTest::newRow("long mixed") << QStringLiteral("Ж😀z").repeated(3000);
        QTest::newRow("long Cyrillic, odd start") << (QStringLiteral("q") + QStringLiteral("ж").repeated(9000));
    }
    void counts()
    {
        QFETCH(QString, text);
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(Utf8Units::utf16Length(utf8.constData(), utf8.size()), text.size());
        // Every character boundary is found from its unit count; a count that
        // falls inside a surrogate pair stops before the pair.
        const int step = text.size() > 100 ? 37 : 1;
        for (int units = 0; units <= text.size(); units += step) {
            const int whole = units < text.size() && text.at(units).isLowSurrogate() ? units - 1 : units;
            const qsizetype bytes = Utf8Units::bytesForUtf16(utf8.constData(), utf8.size(), units);
            QCOMPARE(bytes, text.left(whole).toUtf8().size());
        }
        QCOMPARE(Utf8Units::bytesForUtf16(utf8.constData(), utf8.size(), text.size() + 5), utf8.size());
    }
};

QTEST_APPLESS_MAIN(TestUtf8Units)
#include "tst_core_utf8_units.moc"
