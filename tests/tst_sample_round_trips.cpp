// Round trips of the sample decks in tests/data: each is opened in the real
// editor and saved under a new name, and the new file must hold the same
// bytes (a file with mixed line breaks comes back in one style, its text
// otherwise the same). The encoding panel says what the file was taken for.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"

#include <QRegularExpression>
#include <QTest>

using namespace TestSupport;

class TestSampleRoundTrips : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }

    void openSaveCompare_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("Windows-1251, CR LF") << QStringLiteral("cp1251-crlf.wml") << QStringLiteral("ANSI");
        QTest::newRow("UTF-8, LF") << QStringLiteral("utf8-lf.wml") << QStringLiteral("UTF-8");
        QTest::newRow("UTF-8 with a byte order mark, CR LF") << QStringLiteral("utf8-bom-crlf.wml") << QStringLiteral("UTF-8");
        QTest::newRow("UTF-8, mixed line breaks") << QStringLiteral("utf8-mixed-breaks.wml") << QStringLiteral("UTF-8");
        // Not valid UTF-8 as a whole, so the text is taken as Windows-1251; its bytes still come back.
        QTest::newRow("UTF-8 with bytes that are not UTF-8") << QStringLiteral("utf8-broken-bytes.wml") << QStringLiteral("ANSI");
    }
    void openSaveCompare()
    {
        QFETCH(QString, sample);
        QFETCH(QString, encoding);
        const QString source = QStringLiteral(TAVRENA_TEST_DATA "/") + sample;
        const QByteArray original = readFile(source);
        QVERIFY(original.size() > 100);

        DocumentWindow w;
        w.open(source);
        QCOMPARE(w.panel(2), encoding);
        if (!sample.contains(QLatin1String("broken")))
            QVERIFY(w.edit()->text().contains(QStringLiteral("Ёлки")));
        const QString copy = m_files.path(sample);
        w.picker->saves << copy;
        w.run("N6");
        QVERIFY(!w.edit()->isDocumentModified());
        const QByteArray saved = readFile(copy);

        if (!sample.contains(QLatin1String("mixed"))) {
            QCOMPARE(saved, original);
            return;
        }
        // One style of line break throughout, the text between them the same.
        const int crlf = saved.count("\r\n");
        const int bare = saved.count('\n') + saved.count('\r') - 2 * crlf;
        QVERIFY2((crlf == 0) != (bare == 0), saved.constData());
        static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
        QCOMPARE(QString::fromUtf8(saved).split(breaks), QString::fromUtf8(original).split(breaks));
    }
};

QTEST_MAIN(TestSampleRoundTrips)
#include "tst_sample_round_trips.moc"
