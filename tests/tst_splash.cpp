// The splash window: its picture, size, frame and four-second timer.
#include "app/SplashWindow.h"

#include <QFile>
#include <QTest>
#include <QTimer>

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsABaselineJpegOfTheWindowSize();
    void timerEndsTheWaitOnce();
};

void TestSplash::pictureIsABaselineJpegOfTheWindowSize()
{
    SplashWindow logo;
    QCOMPARE(logo.size(), QSize(342, 202));
    QVERIFY(logo.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(logo.picture().size(), QSize(342, 202));

    QFile file(QStringLiteral(":/splash.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xFF\xD8"));
    // Baseline JPEG: a SOF0 frame marker and no progressive SOF2.
    QVERIFY(bytes.contains("\xFF\xC0"));
    QVERIFY(!bytes.contains("\xFF\xC2"));
}

void TestSplash::timerEndsTheWaitOnce()
{
    SplashWindow logo;
    QCOMPARE(logo.timer()->interval(), 4000);
    QVERIFY(logo.timer()->isActive());
    QVERIFY(logo.timer()->isSingleShot());
    // Shortened so the test need not wait four seconds; the wait ends when it fires.
    logo.timer()->start(10);
    logo.waitForTimer();
    QVERIFY(!logo.timer()->isActive());
    logo.waitForTimer();  // returns at once when the timer is done
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
