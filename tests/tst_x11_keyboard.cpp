// The keyboard-layout panel in a real X window, following layout switches.
#include "DocumentWindow.h"
#include "TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace TestSupport;

// Each data row first moves the layout away from the expected label, then sets the row's layout
// with setxkbmap and waits for panel 1 of a shown DocumentWindow to read that label.
class TestX11Keyboard : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;

    static void setLayout(const QStringList &arguments)
    {
        // QProcess::execute returns the tool's exit code, or a negative value if it cannot start
        // or crashes, so any result but 0 fails here.
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), arguments), 0);
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test function, so a machine without the tool reports
        // skips, not failures.
        if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            QSKIP("setxkbmap is not installed (package x11-xkb-utils)");
    }

    void layoutPanel_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        // Only rows whose first layout is plain us expect "En"; every other first layout expects
        // "Ru", even de, gb or the dvorak variant of us.
        QTest::newRow("us") << QStringList{QStringLiteral("us")} << "En";
        QTest::newRow("ru") << QStringList{QStringLiteral("ru")} << "Ru";
        QTest::newRow("de") << QStringList{QStringLiteral("de")} << "Ru";
        QTest::newRow("gb") << QStringList{QStringLiteral("gb")} << "Ru";
        QTest::newRow("us dvorak") << QStringList{QStringLiteral("-layout"), QStringLiteral("us"),
                                                  QStringLiteral("-variant"), QStringLiteral("dvorak")}
                                   << "Ru";
        QTest::newRow("us first of two") << QStringList{QStringLiteral("us,ru")} << "En";
        QTest::newRow("ru first of two") << QStringList{QStringLiteral("ru,us")} << "Ru";
    }
    void layoutPanel()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shown);
        DocumentWindow w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        // Start from the other answer, so the panel has to change.
        setLayout({shown == QStringLiteral("En") ? QStringLiteral("ru") : QStringLiteral("us")});
        // Polls until the panel shows something else; for the de row, the panel must first leave
        // "Ru" under us.
        QTRY_VERIFY(w.panel(1) != shown);
        setLayout(arguments);
        QTRY_COMPARE(w.panel(1), shown);
    }
};

QTEST_MAIN(TestX11Keyboard)
#include "tst_x11_keyboard.moc"
