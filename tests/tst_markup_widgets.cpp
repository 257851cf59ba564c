// The spin box, the colour list and the file picker shared by the element dialogs.
#include "TestSupport.h"
#include "widgets/ColorList.h"
#include "widgets/FilePicker.h"
#include "widgets/SpinEdit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <climits>

// Each slot builds its own widget on the stack, so no state passes from one test to the next and
// the slots can run in any order.
class TstMarkupWidgets : public QObject
{
    Q_OBJECT

private slots:
    void spinTyping_data();
    void spinTyping();
    void spinCodeSetsRaiseChangeEvenWhenEqual();
    void spinArrowsStepWithinBounds();
    void spinArrowsStepFromTheLastValueAfterEmptying();
    void colorListOffersTheSixteenColours();
    void colorListPicksByValueAndByTyping();
    void filePickerShowsEachDescriptionAsWritten_data();
    void filePickerShowsEachDescriptionAsWritten();
};

namespace {

// Each character goes in as a key event with Qt::Key_unknown and the character as its text, so the
// edit's own filtering decides whether to keep it. A '\b' becomes a real Backspace press instead,
// so a row can empty the text or clear one digit mid-sequence.
void typeInto(QLineEdit *edit, const QString &text)
{
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace

// Each row sets a range, types over the selected text and states the text and value expected
// afterwards. The value can differ from the text: the last accepted number survives a text that is
// not a number.
void TstMarkupWidgets::spinTyping_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("typed");  // over the whole text; \b is Backspace
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("digits") << INT_MIN << INT_MAX << "120" << "120" << 120;
    QTest::newRow("letters refused") << INT_MIN << INT_MAX << "1a2b" << "12" << 12;
    QTest::newRow("Cyrillic refused") << INT_MIN << INT_MAX << QString::fromUtf8("3ж4") << "34" << 34;
    QTest::newRow("blank and plus refused") << INT_MIN << INT_MAX << "5 +6" << "56" << 56;
    QTest::newRow("negative") << INT_MIN << INT_MAX << "-15" << "-15" << -15;
    QTest::newRow("second minus refused") << INT_MIN << INT_MAX << "--7-" << "-7" << -7;
    // A minus after a digit is kept in the text ("8-") while the value stays at the 8 read before
    // it; with "4\b-" the 4 is erased, the lone "-" is shown, and the value is still 4.
    QTest::newRow("trailing minus keeps the last number") << INT_MIN << INT_MAX << "8-" << "8-" << 8;
    QTest::newRow("lone minus keeps the last number") << INT_MIN << INT_MAX << "4\b-" << "-" << 4;
    QTest::newRow("emptied keeps the last number") << 0 << 10 << "6\b" << "" << 6;
    // Above the maximum the text itself is rewritten to the maximum. With 0..200 and "9999", the
    // third 9 gives 999, which becomes "200", and the fourth 9 keeps it at "200".
    QTest::newRow("above the maximum becomes the maximum") << 0 << 10 << "15" << "10" << 10;
    QTest::newRow("typing on past the maximum") << 0 << 200 << "9999" << "200" << 200;
    // Unlike the maximum, a value below the minimum is left in the text as typed, while value() is
    // clamped to 0.
    QTest::newRow("below the minimum shows as typed") << 0 << 10 << "-3" << "-3" << 0;
    // Eleven digits overflow int, and the text is clamped to INT_MAX even when no range was set.
    QTest::newRow("beyond int without bounds") << INT_MIN << INT_MAX << "99999999999" << "2147483647" << INT_MAX;
}

// Selecting all first makes the first typed character replace the initial text. Only "at least
// one" changed signal is required, since the count depends on how many keystrokes were accepted.
void TstMarkupWidgets::spinTyping()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, value);

    SpinEdit box;
    box.setRange(minimum, maximum);
    QSignalSpy changes(&box, &SpinEdit::changed);
    box.lineEdit()->selectAll();
    typeInto(box.lineEdit(), typed);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.value(), value);
    QVERIFY(changes.count() > 0);
}

// The changed signal comes from every setValue, even one that repeats the current value: one
// emission for the repeated 3, and three in all after 25 and -4. Out-of-range values are clamped
// in both value() and the shown text, 25 to 10 and -4 to 0.
void TstMarkupWidgets::spinCodeSetsRaiseChangeEvenWhenEqual()
{
    SpinEdit box;
    box.setRange(0, 10);
    box.setValue(3);
    QSignalSpy changes(&box, &SpinEdit::changed);
    box.setValue(3);
    QCOMPARE(changes.count(), 1);
    box.setValue(25);
    QCOMPARE(box.value(), 10);
    QCOMPARE(box.text(), QStringLiteral("10"));
    box.setValue(-4);
    QCOMPARE(box.text(), QStringLiteral("0"));
    QCOMPARE(changes.count(), 3);
}

// The buttons are found by their object names "up" and "down". From 1 in 0..2, Up reaches 2 and
// then stays there; three Down keys stop at 0, the Down button leaves it at 0, and one Up gives 1.
void TstMarkupWidgets::spinArrowsStepWithinBounds()
{
    SpinEdit box;
    box.setRange(0, 2);
    box.setValue(1);
    auto *up = box.findChild<QToolButton *>(QStringLiteral("up"));
    auto *down = box.findChild<QToolButton *>(QStringLiteral("down"));
    QVERIFY(up && down);
    up->click();
    QCOMPARE(box.text(), QStringLiteral("2"));
    up->click();
    QCOMPARE(box.value(), 2);
    QTest::keyClick(box.lineEdit(), Qt::Key_Down);
    QTest::keyClick(box.lineEdit(), Qt::Key_Down);
    QTest::keyClick(box.lineEdit(), Qt::Key_Down);
    QCOMPARE(box.text(), QStringLiteral("0"));
    down->click();
    QCOMPARE(box.value(), 0);
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    QCOMPARE(box.text(), QStringLiteral("1"));
}

// After the text is deleted, the arrow steps from the last value, -5, to -4, not from 0 or from an
// empty text.
void TstMarkupWidgets::spinArrowsStepFromTheLastValueAfterEmptying()
{
    SpinEdit box;
    box.setValue(-5);
    box.lineEdit()->selectAll();
    QTest::keyClick(box.lineEdit(), Qt::Key_Delete);
    QCOMPARE(box.text(), QString());
    QTest::keyClick(box.lineEdit(), Qt::Key_Up);
    QCOMPARE(box.text(), QStringLiteral("-4"));
}

// Entry i of names and of values describes list item i, so the order of both lists must match the
// order in which ColorList adds its items.
void TstMarkupWidgets::colorListOffersTheSixteenColours()
{
    const QStringList names{"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray",
                            "Silver", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    const QList<QRgb> values{0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
                             0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    ColorList list;
    QVERIFY(!list.isEditable());
    QCOMPARE(list.count(), 16);
    for (int i = 0; i < list.count(); ++i) {
        QCOMPARE(list.itemText(i), names.at(i));
        QVERIFY(!list.itemIcon(i).isNull());
        list.setCurrentIndex(i);
        QCOMPARE(list.color(), values.at(i));
        QCOMPARE(list.text(), names.at(i));
    }
}

// A colour not in the list leaves the selection where it was. Typing "Fu" into the non-editable
// combo picks the first item starting with those letters, and color() follows the selection.
void TstMarkupWidgets::colorListPicksByValueAndByTyping()
{
    ColorList list;
    list.setColor(0x000080);
    QCOMPARE(list.text(), QStringLiteral("Navy"));
    list.setColor(0x123456);  // not listed
    QCOMPARE(list.text(), QStringLiteral("Navy"));
    QTest::keyClicks(&list, QStringLiteral("Fu"));
    QCOMPARE(list.text(), QStringLiteral("Fuchsia"));
    QCOMPARE(list.color(), QRgb(0xFF00FF));
}

// The pairs alternate description and pattern, separated by '|'. A description is shown exactly as
// written, even when its bracketed patterns are in a different order from the real ones ("patterns
// added") or when it has no patterns at all ("B").
void TstMarkupWidgets::filePickerShowsEachDescriptionAsWritten_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("self-describing") << "WML файлы (*.wml)|*.wml|Мелодии (*.mid *.mmf)|*.mid;*.mmf"
                                     << QStringList{"WML файлы (*.wml)", "Мелодии (*.mid *.mmf)"};
    QTest::newRow("patterns added") << "Изображения (*.jpg;*.gif;*.bmp;*.wbmp)|*.jpg;*.wbmp;*.gif;*.bmp"
                                    << QStringList{"Изображения (*.jpg;*.gif;*.bmp;*.wbmp)"};
    QTest::newRow("mixed") << "A (*.a)|*.a|B|*.b" << QStringList{"A (*.a)", "B"};
}

// The callback records the dialog's object name, its title and the entries of its combo named
// fileTypeCombo, then closes the window. That is how the test checks what FilePicker passed to the
// dialog without a user.
void TstMarkupWidgets::filePickerShowsEachDescriptionAsWritten()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, shown);
    const FilePicker picker(QStringLiteral("OpenDialog1"), QStringLiteral("Открыть"), pairs);
    QString name;
    QString title;
    QStringList items;
    TestSupport::onNextModal([&](QWidget *window) {
        name = window->objectName();
        title = window->windowTitle();
        if (auto *types = window->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                items << types->itemText(i);
        window->close();
    });
    QCOMPARE(picker.pick(nullptr), QString());  // closed: nothing picked
    QCOMPARE(name, QStringLiteral("OpenDialog1"));
    QCOMPARE(title, QStringLiteral("Открыть"));
    QCOMPARE(items, shown);
}

QTEST_MAIN(TstMarkupWidgets)
#include "tst_markup_widgets.moc"
