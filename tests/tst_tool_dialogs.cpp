// The code check, file information and About dialogs, driven by their buttons.
#include "TestSupport.h"

#include "platform/DesktopOpener.h"
#include "tools/ProductLinks.h"
#include "tools/TAbout.h"
#include "tools/TInfoFile.h"
#include "tools/TsError.h"
#include "tools/core/FileFigures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

QPushButton *button(QWidget *dialog, const char *name)
{
    auto *b = dialog->findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT(b);
    return b;
}

QLabel *label(QWidget *dialog, const char *name)
{
    auto *l = dialog->findChild<QLabel *>(QLatin1String(name));
    Q_ASSERT(l);
    return l;
}

// The labels that can be seen, by name, with their texts.
QStringList shown(QWidget *dialog)
{
    QStringList out;
    for (const char *name : {"LabelError", "LabelNoError", "LabesYes", "LabelNo"}) {
        QLabel *l = label(dialog, name);
        if (l->isVisibleTo(dialog) && !l->text().isEmpty())
            out << QStringLiteral("%1=%2").arg(QLatin1String(name), l->text());
    }
    return out;
}

} // namespace

class TestToolDialogs : public QObject
{
    Q_OBJECT

private slots:
    void codeCheck_data()
    {
        QTest::addColumn<qint64>("greater");
        QTest::addColumn<qint64>("less");
        QTest::addColumn<QStringList>("verdict");
        QTest::addColumn<QStringList>("withNumber");
        const QString error = QStringLiteral("LabelError=В коде обнаружены ошибки.");
        const QString fine = QStringLiteral("LabelNoError=Ошибок не обнаружено.");
        QTest::newRow("empty document") << qint64(0) << qint64(0) << QStringList{fine}
                                        << QStringList{fine, QStringLiteral("LabelNo=0")};
        QTest::newRow("balanced") << qint64(8) << qint64(8) << QStringList{fine}
                                  << QStringList{fine, QStringLiteral("LabelNo=0")};
        QTest::newRow("two less, one greater") << qint64(1) << qint64(2) << QStringList{error}
                                               << QStringList{error, QStringLiteral("LabesYes=1")};
        QTest::newRow("one less, two greater") << qint64(2) << qint64(1) << QStringList{error}
                                               << QStringList{error, QStringLiteral("LabesYes=1")};
        QTest::newRow("only a greater") << qint64(1) << qint64(0) << QStringList{error}
                                        << QStringList{error, QStringLiteral("LabesYes=1")};
        QTest::newRow("250 more less") << qint64(3) << qint64(253) << QStringList{error}
                                       << QStringList{error, QStringLiteral("LabesYes=250")};
    }
    // The verdict at once, the number when the 50 ms timer fires; a second
    // press changes nothing; closing leaves nothing for the next showing.
    void codeCheck()
    {
        QFETCH(qint64, greater);
        QFETCH(qint64, less);
        TsError dialog;
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 50);

        for (int showing = 0; showing < 2; ++showing) {
            dialog.setCounts(greater, less);
            dialog.show();
            QCOMPARE(shown(&dialog), QStringList());
            for (int press = 0; press < 2; ++press) {
                button(&dialog, "bsSkinButton2")->click();
                QTEST(shown(&dialog), press ? "withNumber" : "verdict");
                QVERIFY(timer->isActive());
                QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
                QTEST(shown(&dialog), "withNumber");
            }
            dialog.close();
            QVERIFY(!timer->isActive());
            QCOMPARE(shown(&dialog), QStringList());
        }
    }

    void balancedAfterUnbalancedLeavesNoRed()
    {
        TsError dialog;
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("Timer1"));
        dialog.setCounts(0, 250);
        dialog.show();
        button(&dialog, "bsSkinButton2")->click();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(label(&dialog, "LabesYes")->text(), QStringLiteral("250"));
        dialog.close();

        dialog.setCounts(8, 8);
        dialog.show();
        button(&dialog, "bsSkinButton2")->click();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(shown(&dialog), QStringList({QStringLiteral("LabelNoError=Ошибок не обнаружено."),
                                              QStringLiteral("LabelNo=0")}));
        QVERIFY(!label(&dialog, "LabesYes")->isVisibleTo(&dialog) || label(&dialog, "LabesYes")->text().isEmpty());
        // A timer that fires late still shows the current check, never the old number.
        timer->start();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!label(&dialog, "LabesYes")->isVisibleTo(&dialog));
    }

    void codeCheckLayout()
    {
        TsError dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Проверка кода на ошибки"));
        QCOMPARE(dialog.size(), QSize(295, 115));
        auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("bsSkinGroupBox1"));
        QCOMPARE(group->geometry(), QRect(8, 5, 273, 68));
        QCOMPARE(group->title(), QStringLiteral("Результат проверки:"));
        QCOMPARE(label(&dialog, "LabelError")->pos(), label(&dialog, "LabelNoError")->pos());
        QCOMPARE(label(&dialog, "LabesYes")->pos(), label(&dialog, "LabelNo")->pos());
        QCOMPARE(label(&dialog, "LabelError")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label(&dialog, "bsSkinStdLabel2")->text(), QStringLiteral("Количество ошибок: "));
        QCOMPARE(button(&dialog, "bsSkinButton2")->geometry(), QRect(207, 80, 75, 25));
        QCOMPARE(button(&dialog, "bsSkinButton2")->text(), QStringLiteral("Проверить"));
    }

    void fileInformationShowsTheFigures()
    {
        TInfoFile dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Информация о файле"));
        QCOMPARE(dialog.size(), QSize(326, 172));
        FileFigures figures;
        figures.name = QStringLiteral("a.wml");
        figures.folder = QStringLiteral("/home/u/site");
        figures.size = QStringLiteral("1,5 кб");
        figures.lines = 2;
        figures.characters = 1536;
        figures.tags = 4;
        dialog.setFigures(figures);
        const QList<std::pair<const char *, QString>> expected = {
            {"EditFN", QStringLiteral("a.wml")},     {"EditFolder", QStringLiteral("/home/u/site")},
            {"EditSize", QStringLiteral("1,5 кб")},  {"EditLines", QStringLiteral("2")},
            {"EditSimv", QStringLiteral("1536")},    {"EditTeg", QStringLiteral("4")},
        };
        for (const auto &[name, text] : expected) {
            auto *box = dialog.findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY2(box, name);
            QCOMPARE(box->text(), text);
            QVERIFY(box->isReadOnly());
        }
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditSimv"))->geometry(), QRect(136, 113, 176, 18));
        QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("Bevel1"))->geometry(), QRect(8, 80, 305, 2));
    }

    // Each link opens its address and leaves the box open; "Закрыть" closes it.
    void aboutLinksOpenAndStayOpen()
    {
        QList<QUrl> opened;
        const DesktopOpener::Opener previous = DesktopOpener::replace([&](const QUrl &url) { opened << url; });
        TAbout dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе Tavrena"));
        QCOMPARE(dialog.size(), QSize(310, 257));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(label(&dialog, "Image1")->pixmap().size(), QSize(309, 78));
        QCOMPARE(label(&dialog, "bsSkinStdLabel5")->text(), QStringLiteral("0.6 Pro (17.05.2007)"));
        QCOMPARE(label(&dialog, "bsSkinStdLabel1")->font().pixelSize(), 19);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QList<QUrl> expected;
        for (const ProductLinks::Link &row : ProductLinks::aboutLinks) {
            QLabel *link = label(&dialog, row.name);
            QVERIFY(link->text().contains(QString::fromUtf8(row.caption)));
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
            expected << QUrl(QString::fromUtf8(row.address));
            QCOMPARE(opened, expected);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(expected.at(1), QUrl(QString::fromUtf8(ProductLinks::homePage)));
        button(&dialog, "bsSkinButton1")->click();
        QVERIFY(!dialog.isVisible());
        DesktopOpener::replace(previous);
    }
};

QTEST_MAIN(TestToolDialogs)
#include "tst_tool_dialogs.moc"
