// The input field, soft-key button and drop-down menu dialogs, opened from
// the real main window and driven by their buttons.
#include "ElementDialogCase.h"
#include "editor/Edit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ElementDialog;

namespace {

// Drives the input field, soft-key button and drop-down menu dialogs through the main window and
// compares the markup each leaves in the editor. Each test opens a dialog by command name with a
// lambda that acts on it while shown, then reads text(). bsSkinButton2 writes, bsSkinButton3
// resets where present, and bsSkinButton1 or closing writes nothing. Every opening must start
// blank, whatever an earlier one typed. fieldEdits is Edit1 to Edit5 of the field dialog;
// comBoxRows holds the menu's eight name edits, then its eight title edits.
const QStringList fieldEdits = numbered(QStringLiteral("Edit"), 5);
const QStringList comBoxRows = numbered(QStringLiteral("EditName"), 8) + numbered(QStringLiteral("EditTitle"), 8);

// Both edits of rows 1 to `count` of the drop-down menu dialog.
QStringList comBoxRowsUpTo(int count)
{
    // E.g. count 2 gives EditName1, EditName2, EditTitle1, EditTitle2, the same names-first order
    // as comBoxRows.
    return numbered(QStringLiteral("EditName"), count) + numbered(QStringLiteral("EditTitle"), count);
}

// What every opening of the drop-down menu dialog shows: one item, only row 1 enabled, every box empty.
void expectMenuStart(QWidget *dialog)
{
    QVERIFY(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(1));
    // Eighteen empty strings cover Edit1, Edit2 and the 16 row edits.
    QCOMPARE(texts(dialog, QStringList{"Edit1", "Edit2"} + comBoxRows), QStringList(18));
}

} // namespace

class TestElementDialogsForms : public ElementDialogCase
{
    Q_OBJECT

private slots:
    void fieldOk_data();
    void fieldOk();
    void fieldCancelResetAndNextOpening();

    void buttonOk_data();
    void buttonOk();
    void buttonInsideLine();
    void buttonCloseAndNextOpening();

    void menuOk_data();
    void menuOk();
    void menuHiddenRowsKeepTexts();
    void menuReset();
    void menuCancelAndNextOpening();
};

void TestElementDialogsForms::fieldOk_data()
{
    QTest::addColumn<QStringList>("typed");  // Edit1 to Edit5
    QTest::addColumn<QString>("expected");
    // Empty edits still produce every attribute, each with an empty value.
    QTest::newRow("empty") << QStringList{{}, {}, {}, {}, {}}
                           << "<input format=\"\" name=\"\" title=\"\" size=\"\" maxlength=\"\"/>";
    // Attributes follow a fixed order unlike the edits: Edit2 fills format, Edit1 name, Edit3
    // title, Edit4 size and Edit5 maxlength.
    QTest::newRow("filled") << QStringList{"login", "*M", "Ваше имя", "wide", "20"}
                            << "<input format=\"*M\" name=\"login\" title=\"Ваше имя\" size=\"wide\" maxlength=\"20\"/>";
}

void TestElementDialogsForms::fieldOk()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    open(QStringLiteral("N65"), [&](QDialog *dialog) {
        QCOMPARE(texts(dialog, fieldEdits), (QStringList{{}, {}, {}, {}, {}}));
        // Every edit of the field dialog starts enabled.
        QCOMPARE(enabled(dialog, fieldEdits), fieldEdits);
        for (int i = 0; i < fieldEdits.size(); ++i)
            type(dialog, fieldEdits[i], typed[i]);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void TestElementDialogsForms::fieldCancelResetAndNextOpening()
{
    open(QStringLiteral("N65"), [](QDialog *dialog) {
        for (const QString &name : fieldEdits)
            type(dialog, name, "v");
        // Reset keeps the dialog open and clears all five edits.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        QCOMPARE(texts(dialog, fieldEdits), (QStringList{{}, {}, {}, {}, {}}));
        type(dialog, "Edit1", "gone");
        click(dialog, "bsSkinButton1");
    });
    open(QStringLiteral("N65"), [](QDialog *dialog) {
        QCOMPARE(texts(dialog, fieldEdits), (QStringList{{}, {}, {}, {}, {}}));
        type(dialog, "Edit3", "gone too");
        dialog->close();
    });
    open(QStringLiteral("N65"), [](QDialog *dialog) {
        QCOMPARE(texts(dialog, fieldEdits), (QStringList{{}, {}, {}, {}, {}}));
        dialog->close();
    });
    // None of the three openings changed the editor text or its modified state.
    QCOMPARE(text(), QString());
    QVERIFY(!m_main->editor()->isDocumentModified());
}

void TestElementDialogsForms::buttonOk_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    QTest::newRow("untouched") << "" << "" << "<do type=\"accept\" label=\"\">\r\n<go href=\"http://\"/>\r\n</do>";
    QTest::newRow("filled") << "Далее" << "wap.ru/2.wml"
                            << "<do type=\"accept\" label=\"Далее\">\r\n<go href=\"http://wap.ru/2.wml\"/>\r\n</do>";
}

void TestElementDialogsForms::buttonOk()
{
    QFETCH(QString, label);
    QFETCH(QString, link);
    QFETCH(QString, expected);
    open(QStringLiteral("N66"), [&](QDialog *dialog) {
        // The button dialog has no bsSkinButton3, so it offers no reset.
        QVERIFY(!dialog->findChild<QPushButton *>("bsSkinButton3"));
        QCOMPARE(texts(dialog, {"Edit1", "Edit2"}), (QStringList{{}, "http://"}));
        type(dialog, "Edit1", label);
        type(dialog, "Edit2", link);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void TestElementDialogsForms::buttonInsideLine()
{
    m_main->editor()->setWholeText(QStringLiteral("before|after"));
    // Index 7 is just after the bar in "before|after".
    m_main->editor()->setCaretIndex(7);
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        type(dialog, "Edit1", "OK");
        click(dialog, "bsSkinButton2");
    });
    // The element goes in at the caret with no line break added before or after it.
    QCOMPARE(text(), QStringLiteral("before|<do type=\"accept\" label=\"OK\">\r\n<go href=\"http://\"/>\r\n</do>after"));
    // The two \r\n inside the element split the single line into three.
    QCOMPARE(m_main->editor()->lines(), 3);
}

void TestElementDialogsForms::buttonCloseAndNextOpening()
{
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        type(dialog, "Edit1", "label");
        edit(dialog, "Edit2")->clear();
        dialog->close();
    });
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        QCOMPARE(texts(dialog, {"Edit1", "Edit2"}), (QStringList{{}, "http://"}));
        type(dialog, "Edit2", "x");
        click(dialog, "bsSkinButton1");
    });
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        QCOMPARE(texts(dialog, {"Edit1", "Edit2"}), (QStringList{{}, "http://"}));
        dialog->close();
    });
    QCOMPARE(text(), QString());
}

void TestElementDialogsForms::menuOk_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("typed");  // Edit1, Edit2, then value and text of each row
    QTest::addColumn<QString>("expected");
    // With count 0 no row is touched, yet OK writes one empty option, since row 1 starts enabled.
    QTest::newRow("untouched") << 0 << QStringList{}
                               << "<select name=\"\" title=\"\">\r\n<option value=\"\"></option>\r\n</select>";
    QTest::newRow("two items") << 2 << QStringList{"city", "Город", "msk", "Москва", "spb", "Петербург"}
                               << "<select name=\"city\" title=\"Город\">\r\n"
                                  "<option value=\"msk\">Москва</option>\r\n"
                                  "<option value=\"spb\">Петербург</option>\r\n"
                                  "</select>";
    // A blank row among filled ones still gives an empty option in its place.
    QTest::newRow("empty middle row") << 3 << QStringList{"n", "t", "a", "A", "", "", "c", "C"}
                                      << "<select name=\"n\" title=\"t\">\r\n"
                                         "<option value=\"a\">A</option>\r\n"
                                         "<option value=\"\"></option>\r\n"
                                         "<option value=\"c\">C</option>\r\n"
                                         "</select>";
    QStringList eight{"m", "M"};
    QString expected = QStringLiteral("<select name=\"m\" title=\"M\">\r\n");
    for (int i = 1; i <= 8; ++i) {
        eight << QStringLiteral("v%1").arg(i) << QStringLiteral("Пункт %1").arg(i);
        expected += QStringLiteral("<option value=\"v%1\">Пункт %1</option>\r\n").arg(i);
    }
    QTest::newRow("eight items") << 8 << eight << expected + QStringLiteral("</select>");
}

void TestElementDialogsForms::menuOk()
{
    QFETCH(int, count);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        if (count > 0) {
            // Checking RadioButtonN enables rows 1 to N; e.g. RadioButton3 enables EditName1 to 3
            // and EditTitle1 to 3.
            click(dialog, QStringLiteral("RadioButton%1").arg(count));
            QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(count));
            type(dialog, "Edit1", typed.value(0));
            type(dialog, "Edit2", typed.value(1));
            for (int i = 1; i <= count; ++i) {
                // Row i takes typed[2i] as value and typed[2i+1] as text; in the two-items row,
                // row 2 reads index 4, "spb", and index 5.
                type(dialog, QStringLiteral("EditName%1").arg(i), typed.value(2 * i));
                type(dialog, QStringLiteral("EditTitle%1").arg(i), typed.value(2 * i + 1));
            }
        }
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void TestElementDialogsForms::menuHiddenRowsKeepTexts()
{
    for (const bool again : {false, true}) {
        // init() is called by hand so the second pass starts from the same state as the first, as
        // QtTest runs it only once before each test function.
        init();
        open(QStringLiteral("N70"), [&](QDialog *dialog) {
            click(dialog, "RadioButton5");
            for (int i = 1; i <= 5; ++i) {
                type(dialog, QStringLiteral("EditName%1").arg(i), QString::number(i));
                type(dialog, QStringLiteral("EditTitle%1").arg(i), QStringLiteral("t%1").arg(i));
            }
            // Dropping to three rows disables rows 4 and 5 but keeps their texts, as the next two
            // checks show.
            click(dialog, "RadioButton3");
            QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(3));
            QCOMPARE(edit(dialog, "EditName5")->text(), QStringLiteral("5"));
            QCOMPARE(edit(dialog, "EditTitle4")->text(), QStringLiteral("t4"));
            if (again)
                click(dialog, "RadioButton5");
            click(dialog, "bsSkinButton2");
        });
        QString expected = QStringLiteral("<select name=\"\" title=\"\">\r\n");
        // Only enabled rows are written: three after shrinking, all five once RadioButton5 is
        // checked again.
        for (int i = 1; i <= (again ? 5 : 3); ++i)
            expected += QStringLiteral("<option value=\"%1\">t%1</option>\r\n").arg(i);
        QCOMPARE(text(), expected + QStringLiteral("</select>"));
    }
}

void TestElementDialogsForms::menuReset()
{
    open(QStringLiteral("N70"), [](QDialog *dialog) {
        click(dialog, "RadioButton8");
        type(dialog, "Edit1", "n");
        type(dialog, "Edit2", "t");
        for (const QString &name : comBoxRows)
            type(dialog, name, "x");
        // Reset after filling all eight rows brings back one row and empty edits, so OK writes the
        // same single empty option as an untouched dialog.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectMenuStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<select name=\"\" title=\"\">\r\n<option value=\"\"></option>\r\n</select>"));
}

void TestElementDialogsForms::menuCancelAndNextOpening()
{
    const auto fill = [](QDialog *dialog) {
        click(dialog, "RadioButton6");
        type(dialog, "Edit1", "n");
        // All 16 row edits get text, though only six rows are enabled after RadioButton6.
        for (const QString &name : comBoxRows)
            type(dialog, name, "x");
    };
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        fill(dialog);
        click(dialog, "bsSkinButton1");
    });
    // bsSkinSpeedButton39 opens the same dialog as N70, since expectMenuStart holds on it.
    open(QStringLiteral("bsSkinSpeedButton39"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        fill(dialog);
        dialog->close();
    });
    QCOMPARE(text(), QString());
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        fill(dialog);
        click(dialog, "bsSkinButton2");
    });
    // Six options: only the six enabled rows are written although all 16 row edits were filled.
    QCOMPARE(text().count(QStringLiteral("<option")), 6);
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        dialog->close();
    });
}

QTEST_MAIN(TestElementDialogsForms)
#include "tst_element_dialogs_forms.moc"
