// The horizontal line and table dialogs, launched from the real main window's
// menu and driven by their buttons, and the caption, size and Tab order of all
// four dialogs of this kind: the timer, image, line and table dialogs.
#include "FormKitDialogCase.h"
#include "widgets/ColorList.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QTest>

using namespace FormKit;

namespace {

// The table tag inserted when the dialog is finished with its opening values: left alignment, 50
// by 50, border 1, Black frame on White, and zero spacing and padding. Tests append the caption
// and closing lines to it and compare.
const QString openedTableTag = QStringLiteral(
    "<table align=\"left\" width = \"50\" height = \"50\" border = \"1\" bordercolor = \"Black\" "
    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"0\">");

} // namespace

// QTEST_MAIN runs each private slot as one test. Each slot ending in _data supplies the rows that
// its same-named test fetches with QFETCH.
class TestElementDialogsLineTable : public FormKitDialogCase
{
    Q_OBJECT

private slots:
    void dialogsShowTheirCaptionAndSize_data();
    void dialogsShowTheirCaptionAndSize();
    void tabOrder_data();
    void tabOrder();

    void lineOkAtOnce();
    void lineFilled();
    void lineCancelAndCloseInsertNothingAndReopenCleared();

    void tableFinishedAtOnce();
    void tableCenteredTwoByTwo();
    void tableRowsFollowColumnsSetAfterThem();
    void tableEmptiedWidth();
    void tableCancelAndCloseInsertNothingAndReopenCleared();
};

// Each row pairs a menu command with the object name, window title and fixed pixel size its dialog
// must have.
void TestElementDialogsLineTable::dialogsShowTheirCaptionAndSize_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::newRow("timer") << "N68" << "TTimer" << "Вставка таймера" << QSize(344, 121);
    QTest::newRow("image") << "N67" << "TPicture" << "Вставка изображения" << QSize(343, 332);
    QTest::newRow("line") << "N59" << "TLine" << "Вставка линии" << QSize(272, 172);
    QTest::newRow("table") << "N97" << "TTable" << "Вставка таблицы" << QSize(280, 253);
}

void TestElementDialogsLineTable::dialogsShowTheirCaptionAndSize()
{
    QFETCH(QString, command);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QWidget *shown = nullptr;
    QPoint centre;
    // The centre is read while the dialog is shown. The name, title and size are read from the
    // same widget after open returns, so the pointer must still be valid then.
    open(command.toLatin1().constData(), [&](QWidget *dialog) {
        shown = dialog;
        centre = dialog->geometry().center();
    });
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), form);
    QCOMPARE(shown->windowTitle(), caption);
    QCOMPARE(shown->size(), size);
    // Allows up to 4 pixels of rounding between the two centres. For example, an offset of (2, 2)
    // passes but (3, 2) fails.
    QVERIFY((centre - m_main->frameGeometry().center()).manhattanLength() <= 4);
}

// Each list is the object names met, in order, when Tab is pressed from the first one. Its length
// fixes how many presses tabOrder makes.
void TestElementDialogsLineTable::tabOrder_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("timer") << "N68" << QStringList{"Edit1", "Edit2", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
    // The disabled controls of the other sources are skipped.
    QTest::newRow("image") << "N67"
                           << QStringList{"RadioButton1", "Edit1", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3",
                                          "BitBtn11", "Edit3"};
    // The line dialog's cycle starts on its two buttons, before the alignment box and the fields.
    QTest::newRow("line") << "N59"
                          << QStringList{"bsSkinButton1", "bsSkinButton2", "bsSkinCheckRadioBox1", "bsSkinSpinEdit1",
                                         "bsSkinSpinEdit2", "bsSkinEdit1"};
    // Only the first page of the table dialog takes part. Its second page and btnSTART are hidden
    // at opening, so Tab never reaches them.
    QTest::newRow("table") << "N97"
                           << QStringList{"EditKolStol", "EditKolStrok", "Widtht", "height", "EditName", "left",
                                          "btnnext", "bsSkinButton1"};
}

// Pressing Tab from the first control visits the controls in this order.
void TestElementDialogsLineTable::tabOrder()
{
    QFETCH(QString, command);
    QFETCH(QStringList, order);
    QStringList visited;
    open(command.toLatin1().constData(), [&](QWidget *dialog) {
        // The dialog must be the active window for focusWidget to report its controls and for Tab
        // to move between them.
        QApplication::setActiveWindow(dialog);
        find(dialog, order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
        // The loop makes exactly as many steps as names are expected. A shorter cycle would wrap
        // round and repeat a name, and a longer one would end on the wrong name; either way the
        // comparison fails.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QWidget *at = QApplication::focusWidget();
            // With no focused widget the loop stops early, and the shorter visited list fails the
            // comparison.
            if (!at)
                break;
            // A spin box is named on itself, not on its line edit.
            QWidget *named = qobject_cast<SpinEdit *>(at->parentWidget()) ? at->parentWidget() : at;
            visited << named->objectName();
            // Tab is sent to the focused widget itself, as a real key press would be.
            QTest::keyClick(at, Qt::Key_Tab);
        }
    });
    QCOMPARE(visited, order);
}

void TestElementDialogsLineTable::lineOkAtOnce()
{
    open("N59", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    // Untouched, the dialog writes width and size 0, left alignment and the colour Black.
    QCOMPARE(edit().text(), QStringLiteral("<hr width=\"0\" size=\"0\" align=\"left\" color = \"Black\">"));
}

void TestElementDialogsLineTable::lineFilled()
{
    open("N59", [](QWidget *dialog) {
        // Typing 100 into the width lands in the tag unchanged.
        type(dialog, "bsSkinSpinEdit1", QStringLiteral("100"));
        // Down from 0 gives -1 in the size attribute, so this spin box is not held at zero.
        QTest::keyClick(find<SpinEdit>(dialog, "bsSkinSpinEdit2")->lineEdit(), Qt::Key_Down);
        // The third alignment box gives align="right". Typing "Na" into the colour list then
        // selects Navy.
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox3"), Qt::LeftButton, {}, QPoint(5, 12));
        QTest::keyClicks(find(dialog, "bsSkinEdit1"), QStringLiteral("Na"));
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), QStringLiteral("<hr width=\"100\" size=\"-1\" align=\"right\" color = \"Navy\">"));
}

void TestElementDialogsLineTable::lineCancelAndCloseInsertNothingAndReopenCleared()
{
    open("N59", [](QWidget *dialog) {
        type(dialog, "bsSkinSpinEdit2", QStringLiteral("4"));
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox2"), Qt::LeftButton, {}, QPoint(5, 12));
        // setColor takes a 0xRRGGBB value. 0xFFFFFF is white, a change from the Black default.
        find<ColorList>(dialog, "bsSkinEdit1")->setColor(0xFFFFFF);
        click(dialog, "bsSkinButton1");
    });
    open("N59", [](QWidget *dialog) {
        // After a cancel, the second opening shows every default again: first alignment, both
        // sizes 0, and Black.
        QVERIFY(checked(dialog, "bsSkinCheckRadioBox1"));
        QCOMPARE(text(dialog, "bsSkinSpinEdit1"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "bsSkinSpinEdit2"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "bsSkinEdit1"), QStringLiteral("Black"));
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox2"), Qt::LeftButton, {}, QPoint(5, 12));
        dialog->close();
    });
    // Neither the cancel button nor closing the window inserts anything into the editor.
    QCOMPARE(edit().text(), QString());
    // The alignment change made before the title-bar close is gone on the next opening as well.
    open("N59", [](QWidget *dialog) { QVERIFY(checked(dialog, "bsSkinCheckRadioBox1")); });
}

// The table dialog is a two-page wizard. btnnext swaps Panel1 for Panel2, shows btnSTART, hides
// itself and enables btnback.
void TestElementDialogsLineTable::tableFinishedAtOnce()
{
    open("N97", [](QWidget *dialog) {
        QVERIFY(find(dialog, "Panel1")->isVisible());
        QVERIFY(!find(dialog, "Panel2")->isVisible());
        QVERIFY(!find(dialog, "btnSTART")->isVisible());
        QVERIFY(!enabled(dialog, "btnback"));
        click(dialog, "btnnext");
        QVERIFY(!find(dialog, "Panel1")->isVisible());
        QVERIFY(find(dialog, "Panel2")->isVisible());
        QVERIFY(!find(dialog, "btnnext")->isVisible());
        QVERIFY(enabled(dialog, "btnback"));
        click(dialog, "btnSTART");
    });
    // With zero rows and zero columns, an empty line stands between the caption and </table>,
    // where the rows would be.
    QCOMPARE(edit().text(), openedTableTag + QStringLiteral("\r\n<caption></caption>\r\n\r\n</table>"));
    // After insertion the caret sits at the end of the document.
    QCOMPARE(edit().caretIndex(), edit().characterCount());
}

void TestElementDialogsLineTable::tableCenteredTwoByTwo()
{
    open("N97", [](QWidget *dialog) {
        QTest::mouseClick(find(dialog, "center"), Qt::LeftButton, {}, QPoint(5, 12));
        type(dialog, "EditKolStol", QStringLiteral("2"));
        // The SpinEdit's child named "up" is its step button. One click there plus one Up key take
        // the row count from 0 to 2.
        QTest::mouseClick(find<SpinEdit>(dialog, "EditKolStrok")->findChild<QWidget *>(QStringLiteral("up")),
                          Qt::LeftButton);
        QTest::keyClick(find<SpinEdit>(dialog, "EditKolStrok")->lineEdit(), Qt::Key_Up);
        type(dialog, "EditName", QString::fromUtf8("Цены"));
        click(dialog, "btnnext");
        // Typing "N" into the frame colour list selects Navy, which becomes the bordercolor
        // attribute.
        QTest::keyClicks(find(dialog, "colorrmki"), QStringLiteral("N"));
        // Going back and forth keeps every value.
        click(dialog, "btnback");
        QCOMPARE(text(dialog, "EditKolStrok"), QStringLiteral("2"));
        QVERIFY(checked(dialog, "center"));
        click(dialog, "btnnext");
        QCOMPARE(text(dialog, "colorrmki"), QStringLiteral("Navy"));
        click(dialog, "btnSTART");
    });
    // Each of the two rows gives <tr>, two "<td> &nbsp; </td>" cells and </tr>. The caption is
    // written as typed.
    QCOMPARE(edit().text(),
             lines({"<table align=\"center\" width = \"50\" height = \"50\" border = \"1\" bordercolor = \"Navy\" "
                    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"0\">",
                    "<caption>Цены</caption>", "<tr>", "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>", "<tr>",
                    "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>", "</table>"}));
}

// The rows are built when the table is finished, from the counts as they are then.
void TestElementDialogsLineTable::tableRowsFollowColumnsSetAfterThem()
{
    open("N97", [](QWidget *dialog) {
        // The row count is set before the columns, and the check below shows that the later column
        // change still reaches every row.
        type(dialog, "EditKolStrok", QStringLiteral("3"));
        type(dialog, "EditKolStol", QStringLiteral("15"));
        // Typing 15 is clamped to the column maximum of 10.
        QCOMPARE(text(dialog, "EditKolStol"), QStringLiteral("10"));
        // Down from 10 leaves 9 columns.
        QTest::keyClick(find<SpinEdit>(dialog, "EditKolStol")->lineEdit(), Qt::Key_Down);
        click(dialog, "btnnext");
        click(dialog, "btnSTART");
    });
    const QStringList rows = edit().text().split(QStringLiteral("\r\n"));
    // The total is 2 header lines (tag and caption), plus 3 rows of 11 lines each (<tr>, nine
    // cells, </tr>), plus </table>: 36 lines. No empty line appears once rows exist.
    QCOMPARE(rows.size(), 2 + 3 * 11 + 1);
    // The 27 cells are 3 rows times 9 columns.
    QCOMPARE(rows.count(QStringLiteral("<td> &nbsp; </td>")), 27);
}

void TestElementDialogsLineTable::tableEmptiedWidth()
{
    open("N97", [](QWidget *dialog) {
        find<SpinEdit>(dialog, "Widtht")->lineEdit()->selectAll();
        // Emptying the width field writes width = "" rather than a number.
        QTest::keyClick(find<SpinEdit>(dialog, "Widtht")->lineEdit(), Qt::Key_Delete);
        // Quotes, angle brackets and the ampersand reach the caption exactly as typed.
        type(dialog, "EditName", QStringLiteral("a \"b\" <c> & d"));
        click(dialog, "btnnext");
        // A negative padding of -2 is accepted and written as is.
        type(dialog, "cellpadding", QStringLiteral("-2"));
        click(dialog, "btnSTART");
    });
    QCOMPARE(edit().text(),
             lines({"<table align=\"left\" width = \"\" height = \"50\" border = \"1\" bordercolor = \"Black\" "
                    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"-2\">",
                    "<caption>a \"b\" <c> & d</caption>", "", "</table>"}));
}

void TestElementDialogsLineTable::tableCancelAndCloseInsertNothingAndReopenCleared()
{
    // Changes every field on both pages, then leaves the dialog open on the second page.
    const auto change = [](QWidget *dialog) {
        QTest::mouseClick(find(dialog, "right"), Qt::LeftButton, {}, QPoint(5, 12));
        type(dialog, "EditKolStol", QStringLiteral("4"));
        type(dialog, "EditKolStrok", QStringLiteral("5"));
        type(dialog, "Widtht", QStringLiteral("120"));
        type(dialog, "height", QStringLiteral("7"));
        type(dialog, "EditName", QStringLiteral("T"));
        click(dialog, "btnnext");
        find<ColorList>(dialog, "colorrmki")->setColor(0xFF0000);
        find<ColorList>(dialog, "colorfona")->setColor(0x000000);
        type(dialog, "border", QStringLiteral("3"));
        type(dialog, "cellspasing", QStringLiteral("2"));
        type(dialog, "cellpadding", QStringLiteral("9"));
    };
    // The state every opening must show: the first page only, btnback disabled, left alignment,
    // zero counts and the default sizes, colours and spacing.
    const auto expectOpened = [](QWidget *dialog) {
        QVERIFY(find(dialog, "Panel1")->isVisible());
        QVERIFY(!find(dialog, "Panel2")->isVisible());
        QVERIFY(find(dialog, "btnnext")->isVisible());
        QVERIFY(!find(dialog, "btnSTART")->isVisible());
        QVERIFY(!enabled(dialog, "btnback"));
        QVERIFY(checked(dialog, "left"));
        QCOMPARE(text(dialog, "EditName"), QString());
        QCOMPARE(find<SpinEdit>(dialog, "EditKolStol")->value(), 0);
        QCOMPARE(find<SpinEdit>(dialog, "EditKolStrok")->value(), 0);
        QCOMPARE(text(dialog, "Widtht"), QStringLiteral("50"));
        QCOMPARE(text(dialog, "height"), QStringLiteral("50"));
        QCOMPARE(text(dialog, "colorrmki"), QStringLiteral("Black"));
        QCOMPARE(text(dialog, "colorfona"), QStringLiteral("White"));
        QCOMPARE(text(dialog, "border"), QStringLiteral("1"));
        QCOMPARE(text(dialog, "cellspasing"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "cellpadding"), QStringLiteral("0"));
    };
    // The first opening is cancelled with bsSkinButton1 and the second is closed from the title
    // bar. The third checks that neither left any value behind.
    open("N97", [&](QWidget *dialog) {
        expectOpened(dialog);
        change(dialog);
        click(dialog, "bsSkinButton1");
    });
    open("N97", [&](QWidget *dialog) {
        expectOpened(dialog);
        change(dialog);
        dialog->close();
    });
    QCOMPARE(edit().text(), QString());
    // Besides inserting nothing, cancelling and closing leave the document unmodified.
    QVERIFY(!edit().isDocumentModified());
    open("N97", [&](QWidget *dialog) {
        expectOpened(dialog);
        click(dialog, "btnnext");
        click(dialog, "btnSTART");
    });
    // Finishing at once on the third opening gives the same tag as on a fresh dialog.
    QCOMPARE(edit().text(), openedTableTag + QStringLiteral("\r\n<caption></caption>\r\n\r\n</table>"));
}

QTEST_MAIN(TestElementDialogsLineTable)
#include "tst_element_dialogs_line_table.moc"
