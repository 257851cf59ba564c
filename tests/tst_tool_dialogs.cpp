// The code check, file information, help and About: the dialogs alone, then
// chosen from the real main window's menu, driven by their buttons.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "check/BracketCheckDialog.h"
#include "editor/Edit.h"
#include "platform/DesktopOpener.h"
#include "tools/AboutDialog.h"
#include "tools/FileInfoDialog.h"
#include "tools/ProductLinks.h"
#include "tools/core/FileFigures.h"
#include "wml/core/Skeletons.h"

#include <QDir>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>
#include <QUrlQuery>
#include <QTimer>

using namespace TestSupport;

namespace {

// Finds a button by object name; Q_ASSERT stops a debug build when it is missing, while a release
// build goes on with null.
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
    // The fixed order of names keeps the lists comparable; isVisibleTo works even while the dialog
    // is not on screen, and labels with empty text are skipped, so a hidden or blanked result
    // label adds nothing.
    for (const char *name : {"LabelError", "LabelNoError", "LabesYes", "LabelNo"}) {
        QLabel *l = label(dialog, name);
        if (l->isVisibleTo(dialog) && !l->text().isEmpty())
            out << QStringLiteral("%1=%2").arg(QLatin1String(name), l->text());
    }
    return out;
}

// What the code check showed when chosen from the menu: before "Проверить",
// right after it, and once the number came.
struct CheckSeen {
    QStringList before;
    QStringList atOnce;
    QStringList withNumber;
};

CheckSeen checkCode(DocumentWindow &w)
{
    CheckSeen seen;
    // The callback gets the dialog the menu command opens; it presses Проверить, records the
    // labels right after the click, then waits up to 5000 ms for the number label to join the
    // verdict.
    onNextModal([&seen](QWidget *dialog) {
        seen.before = shown(dialog);
        button(dialog, "bsSkinButton2")->click();
        seen.atOnce = shown(dialog);
        // The number comes with the dialog's 50 ms step; the caller compares what came.
        static_cast<void>(QTest::qWaitFor([&] { return shown(dialog).size() == 2; }, 5000));
        seen.withNumber = shown(dialog);
        dialog->close();
    });
    w.run("N28");
    return seen;
}

// The file information's boxes, in order, as "Информация о файле" shows them.
QStringList fileInformation(DocumentWindow &w)
{
    QStringList boxes;
    onNextModal([&boxes](QWidget *dialog) {
        // The six boxes are read in the order name, folder, size, lines, characters, tags,
        // matching the expected lists in fileInformationFromTheMenu.
        for (const char *name : {"EditFN", "EditFolder", "EditSize", "EditLines", "EditSimv", "EditTeg"})
            boxes << dialog->findChild<QLineEdit *>(QLatin1String(name))->text();
        dialog->close();
    });
    w.run("N10");
    return boxes;
}

} // namespace

class TestToolDialogs : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;
    QString m_oldCurrent;

private slots:
    void initTestCase()
    {
        // The temporary folder becomes the working folder, where the help command looks for
        // HelpWML.chm; cleanupTestCase puts the old one back.
        QVERIFY(m_files.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_files.folder());
    }
    void cleanupTestCase() { QDir::setCurrent(m_oldCurrent); }

    void codeCheck_data()
    {
        QTest::addColumn<qint64>("greater");
        QTest::addColumn<qint64>("less");
        QTest::addColumn<QStringList>("verdict");
        QTest::addColumn<QStringList>("withNumber");
        const QString error = QStringLiteral("LabelError=В коде обнаружены ошибки.");
        const QString fine = QStringLiteral("LabelNoError=Ошибок не обнаружено.");
        // Equal counts pass with LabelNo=0; otherwise the number is the difference between the
        // counts: 2 - 1 = 1, 1 - 0 = 1 and 253 - 3 = 250.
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
        BracketCheckDialog dialog;
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 50);

        // Two showings of one dialog check that closing clears whatever the first showing left.
        for (int showing = 0; showing < 2; ++showing) {
            dialog.setCounts(greater, less);
            dialog.show();
            QCOMPARE(shown(&dialog), QStringList());
            // On the first press only the verdict shows until the timer fires; on the second the
            // number from the first press is still up, so both show at once.
            for (int press = 0; press < 2; ++press) {
                button(&dialog, "bsSkinButton2")->click();
                QTEST(shown(&dialog), press ? "withNumber" : "verdict");
                QVERIFY(timer->isActive());
                // Emitting timeout directly runs the dialog's step without waiting the 50 ms.
                QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
                QTEST(shown(&dialog), "withNumber");
            }
            dialog.close();
            // Closing stops the timer and blanks the labels, so the next setCounts and show start
            // empty.
            QVERIFY(!timer->isActive());
            QCOMPARE(shown(&dialog), QStringList());
        }
    }

    void balancedAfterUnbalancedLeavesNoRed()
    {
        BracketCheckDialog dialog;
        auto *timer = dialog.findChild<QTimer *>(QStringLiteral("Timer1"));
        // A surplus of 250 on one side leaves LabesYes holding a number that must not survive into
        // the balanced check.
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
        BracketCheckDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Проверка кода на ошибки"));
        QCOMPARE(dialog.size(), QSize(295, 115));
        auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("bsSkinGroupBox1"));
        QCOMPARE(group->geometry(), QRect(8, 5, 273, 68));
        QCOMPARE(group->title(), QStringLiteral("Результат проверки:"));
        // The error and no-error labels share one position, as do the two number labels; in every
        // row above only one of each pair is shown.
        QCOMPARE(label(&dialog, "LabelError")->pos(), label(&dialog, "LabelNoError")->pos());
        QCOMPARE(label(&dialog, "LabesYes")->pos(), label(&dialog, "LabelNo")->pos());
        // The error verdict is drawn in red.
        QCOMPARE(label(&dialog, "LabelError")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(label(&dialog, "bsSkinStdLabel2")->text(), QStringLiteral("Количество ошибок: "));
        QCOMPARE(button(&dialog, "bsSkinButton2")->geometry(), QRect(207, 80, 75, 25));
        QCOMPARE(button(&dialog, "bsSkinButton2")->text(), QStringLiteral("Проверить"));
    }

    void fileInformationShowsTheFigures()
    {
        FileInfoDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Информация о файле"));
        QCOMPARE(dialog.size(), QSize(326, 172));
        // FileFigures carries the size as ready text and the counts as numbers, which the dialog
        // shows as plain decimal text.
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
            // Every box must be read-only.
            QVERIFY(box->isReadOnly());
        }
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("EditSimv"))->geometry(), QRect(136, 113, 176, 18));
        QCOMPARE(dialog.findChild<QFrame *>(QStringLiteral("Bevel1"))->geometry(), QRect(8, 80, 305, 2));
    }

    // Each link opens its address and leaves the box open; "Закрыть" closes it.
    void aboutLinksOpenAndStayOpen()
    {
        QList<QUrl> opened;
        // replace installs a recorder and hands back the opener it replaced, so no desktop
        // application starts and the old opener is put back at the end.
        const DesktopOpener::Opener previous = DesktopOpener::replace([&](const QUrl &url) { opened << url; });
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("О программе Tavrena"));
        QCOMPARE(dialog.size(), QSize(310, 257));
        // The box has no title-bar close button; the test closes it with bsSkinButton1.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(label(&dialog, "Image1")->pixmap().size(), QSize(309, 78));
        QCOMPARE(label(&dialog, "bsSkinStdLabel5")->text(), QStringLiteral("0.6 Pro (17.05.2007)"));
        QCOMPARE(label(&dialog, "bsSkinStdLabel1")->font().pixelSize(), 19);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QList<QUrl> expected;
        // Links are clicked in ProductLinks::aboutLinks order at their centres; the recorded list
        // must grow by exactly that link's address each time while the box stays visible.
        for (const ProductLinks::Link &row : ProductLinks::aboutLinks) {
            QLabel *link = label(&dialog, row.name);
            QVERIFY(link->text().contains(QString::fromUtf8(row.caption)));
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
            expected << ProductLinks::address(row.target);
            QCOMPARE(opened, expected);
            QVERIFY(dialog.isVisible());
        }
        // The second link is the home page.
        QCOMPARE(expected.at(1), ProductLinks::homePage());
        button(&dialog, "bsSkinButton1")->click();
        QVERIFY(!dialog.isVisible());
        DesktopOpener::replace(previous);
    }

    // "Проверка кода на ошибки" from the menu counts the editor's text when
    // chosen; each check starts blank, so a balanced text after an unbalanced
    // one leaves no red behind.
    void codeCheckFromTheMenu()
    {
        const QString error = QStringLiteral("LabelError=В коде обнаружены ошибки.");
        const QString fine = QStringLiteral("LabelNoError=Ошибок не обнаружено.");
        // Counting: "один > два" has one > and no <; "<<>" has one < too many; 250 extra < before
        // <p> give 250; in the last text <!-- gives one < while -> and --> give two >, and
        // &lt;&gt; contain no bracket characters.
        const struct {
            QString text;
            QString verdict;
            QString number;
        } checks[] = {
            {Skeletons::defaultDocument(), fine, QStringLiteral("LabelNo=0")},
            {QStringLiteral("<p>Текст</p>\r\n<br/>"), fine, QStringLiteral("LabelNo=0")},
            {QStringLiteral("один > два"), error, QStringLiteral("LabesYes=1")},
            {QStringLiteral("<<>"), error, QStringLiteral("LabesYes=1")},
            {QStringLiteral("<>>"), error, QStringLiteral("LabesYes=1")},
            {QString(250, u'<') + QStringLiteral("<p>"), error, QStringLiteral("LabesYes=250")},
            {QStringLiteral("<!-- a -> b -->&lt;&gt;"), error, QStringLiteral("LabesYes=1")},
            {QString(), fine, QStringLiteral("LabelNo=0")},
        };
        // One window serves every check in turn, so a verdict or number left from the previous
        // check would show up in seen.before or seen.atOnce.
        DocumentWindow w;
        for (const auto &check : checks) {
            w.edit()->setWholeText(check.text);
            const CheckSeen seen = checkCode(w);
            QCOMPARE(seen.before, QStringList());
            QCOMPARE(seen.atOnce, QStringList{check.verdict});
            QCOMPARE(seen.withNumber, QStringList({check.verdict, check.number}));
        }
    }

    // "Информация о файле" from the menu, as the document goes through New,
    // Open, Save As, "Очистить все" and the size threshold.
    void fileInformationFromTheMenu()
    {
        const QString point = QLocale::system().decimalPoint();
        const QString folder = m_files.folder();
        const QString opened = m_files.path(QStringLiteral("a.wml"));
        const QString saved = m_files.path(QStringLiteral("new.wml"));
        // The opened file is written in cp1251; "<p>\r\n</p>" is 3 + 2 + 4 = 9 bytes over two
        // lines with two tags.
        writeFile(opened, cp1251(QStringLiteral("<p>\r\n</p>")));
        DocumentWindow w;
        // Returns a step that sets the given text; text is copied into the inner lambda so it
        // outlives the call that built the step.
        const auto setText = [&](const QString &text) { return [&w, text] { w.edit()->setWholeText(text); }; };
        const struct {
            const char *step;
            std::function<void()> act;
            QStringList boxes;  // name, folder, size, lines, characters, tags
        } steps[] = {
            {"New", [&] { w.run("N2"); },
             {QStringLiteral("Noname.wml"), QString(), QStringLiteral("223 байт"), "10", "223", "6"}},
            {"Open", [&] { w.open(opened); }, {QStringLiteral("a.wml"), folder, QStringLiteral("9 байт"), "2", "9", "2"}},
            {"New, then Save As", [&] {
                 // New asks about a named document first.
                 ModalAnswer notSaved(QStringLiteral("Нет"));
                 w.run("N2");
                 // Queues new.wml as the path the following Save As receives.
                 w.picker->saves << saved;
                 w.run("N6");
             }, {QStringLiteral("new.wml"), folder, QStringLiteral("223 байт"), "10", "223", "6"}},
            {"Очистить все", [&] { w.run("N22"); },
             {QStringLiteral("new.wml"), folder, QStringLiteral("0 байт"), "0", "0", "0"}},
            {"one empty line, typed and deleted", [&] {
                 // Typing and deleting one x leaves one empty line, so the line count is 1 where
                 // Очистить все left 0.
                 type(w.edit(), QStringLiteral("x"));
                 QTest::keyClick(w.edit(), Qt::Key_Backspace);
             }, {QStringLiteral("new.wml"), folder, QStringLiteral("0 байт"), "1", "0", "0"}},
            {"1023 characters", setText(QString(1023, u'a')),
             {QStringLiteral("new.wml"), folder, QStringLiteral("1023 байт"), "1", "1023", "0"}},
            {"1024 characters", setText(QString(1024, u'a')),
             {QStringLiteral("new.wml"), folder, QStringLiteral("1 кб"), "1", "1024", "0"}},
            {"1536 characters", setText(QString(1536, u'a')),
             {QStringLiteral("new.wml"), folder, QStringLiteral("1") + point + QStringLiteral("5 кб"), "1", "1536", "0"}},
        };
        // Each step runs, then panel 4 must show the name box's text and the dialog's six boxes
        // must match; on a mismatch the step's label and the boxes seen are printed.
        for (const auto &step : steps) {
            step.act();
            QCOMPARE(w.panel(4), step.boxes.first());
            const QStringList seen = fileInformation(w);
            QVERIFY2(seen == step.boxes, qPrintable(QLatin1String(step.step) + QLatin1String(": ") + seen.join(u'|')));
        }
        // Save As right after New writes the default document, encoded in cp1251, to new.wml.
        QCOMPARE(readFile(saved), cp1251(Skeletons::defaultDocument()));
    }

    // The help menu's commands and the About box's links go to the desktop's
    // opener; a link leaves the box open, "Закрыть" closes it, and a second
    // showing is the same.
    void helpAndAboutFromTheMenu()
    {
        QList<QUrl> opened;
        const DesktopOpener::Opener previous = DesktopOpener::replace([&](const QUrl &url) { opened << url; });
        DocumentWindow w;
        // Without HelpWML.chm in the working folder, the program's own reference.
        w.run("WML2");
        // The reference must be a single opened URL naming a file that exists on disk.
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened[0].toLocalFile().endsWith(QStringLiteral("/wml-reference.html")), qPrintable(opened[0].toString()));
        QVERIFY(QFileInfo(opened[0].toLocalFile()).isFile());
        opened.clear();
        {
            // An empty HelpWML.chm in the working folder is enough for WML2 to open it instead; it
            // is removed before the comparison so later tests do not find it.
            QFile chm(m_files.path(QStringLiteral("HelpWML.chm")));
            QVERIFY(chm.open(QIODevice::WriteOnly));
        }
        w.run("WML2");
        w.run("N94");
        QFile::remove(m_files.path(QStringLiteral("HelpWML.chm")));
        // WML2 gives the .chm file and N94 the home page, in that order.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(m_files.path(QStringLiteral("HelpWML.chm"))),
                                      ProductLinks::homePage()}));

        // Two showings of the About box must behave the same.
        for (int showing = 0; showing < 2; ++showing) {
            opened.clear();
            QString title;
            bool stayedOpen = true;
            // Each showing records the title and whether the box stayed visible after every link,
            // then closes it with bsSkinButton1.
            onNextModal([&](QWidget *dialog) {
                title = dialog->windowTitle();
                static_cast<void>(QTest::qWaitForWindowExposed(dialog));
                for (const ProductLinks::Link &row : ProductLinks::aboutLinks) {
                    QLabel *link = label(dialog, row.name);
                    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() / 2, link->height() / 2));
                    stayedOpen = stayedOpen && dialog->isVisible();
                }
                button(dialog, "bsSkinButton1")->click();
            });
            w.run("N74");
            QCOMPARE(title, QStringLiteral("О программе Tavrena"));
            QVERIFY(stayedOpen);
            QList<QUrl> expected;
            for (const ProductLinks::Link &row : ProductLinks::aboutLinks)
                expected << ProductLinks::address(row.target);
            QCOMPARE(opened, expected);
            // No modal dialog may be left open after Закрыть.
            QVERIFY(!QApplication::activeModalWidget());
        }
        DesktopOpener::replace(previous);
    }

    // No link leads to another organisation's page: the mail keeps its
    // subject, the site and the forum are the installed README, and the
    // donation its section on supporting the project, which the README has.
    void aboutLinksLeadToOurOwnPages()
    {
        const QUrl mail = ProductLinks::address(ProductLinks::Target::Mail);
        // The mail link must use mailto and carry the subject compared below.
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(mail).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Tavrena 0.6 Pro"));
        const QUrl readme = ProductLinks::address(ProductLinks::Target::Readme);
        QVERIFY(readme.isLocalFile());
        QVERIFY(readme.toLocalFile().endsWith(QLatin1String("/doc/tavrena/README.md")));
        // The home page is the installed README itself.
        QCOMPARE(ProductLinks::homePage(), readme);
        const QUrl support = ProductLinks::address(ProductLinks::Target::Support);
        // The support link is the README plus a fragment.
        QCOMPARE(support.adjusted(QUrl::RemoveFragment), readme);
        const QByteArray ourReadme = readFile(QStringLiteral(TAVRENA_SOURCE_DIR "/README.md"));
        // The fragment, with hyphens turned back into spaces, must match a second-level heading of
        // the source README, ignoring case.
        const QString heading = support.fragment().replace(u'-', u' ');
        QVERIFY2(QString::fromUtf8(ourReadme).contains(QStringLiteral("\n## ") + heading, Qt::CaseInsensitive),
                 qPrintable(heading));
        // Collected as a set, so rows may repeat an address, but together they must reach exactly
        // these three.
        QSet<QUrl> targets;
        for (const ProductLinks::Link &row : ProductLinks::aboutLinks)
            targets << ProductLinks::address(row.target);
        QCOMPARE(targets, (QSet<QUrl>{mail, readme, support}));
    }

    // Enter closes the box ("Закрыть" is its default button), and the
    // licence is told where the program is named.
    void aboutClosesWithEnterAndTellsTheLicence()
    {
        DocumentWindow w;
        w.main.show();
        QString tooltip;
        bool closed = false;
        onNextModal([&](QWidget *dialog) {
            static_cast<void>(QTest::qWaitForWindowActive(dialog));
            // Closing with Enter relies on bsSkinButton1 being the default button.
            QVERIFY(button(dialog, "bsSkinButton1")->isDefault());
            tooltip = label(dialog, "bsSkinStdLabel1")->toolTip();
            // Return goes to whatever has focus in the dialog, or to the dialog itself if nothing
            // does, as a real key press would.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Return);
            closed = !dialog->isVisible();
            // If Enter left the box open, it is closed here so w.run can end and the check below
            // reports the failure.
            if (!closed)
                dialog->close();
        });
        w.run("N74");
        QVERIFY(closed);
        // The tooltip on the label with the program's name must name the licence.
        QVERIFY(tooltip.contains(QLatin1String("GPL-3.0-or-later")));
    }
};

QTEST_MAIN(TestToolDialogs)
#include "tst_tool_dialogs.moc"
