// The event and symbols dialogs, opened from the real main window and driven
// by their buttons, and the layout of all six dialogs of this kind: the
// hyperlink, field, button, event, symbols and drop-down menu dialogs.
#include "ElementDialogCase.h"
#include "editor/Edit.h"
#include "markup/dialogs/SymbolsDialog.h"

#include <QDialog>
#include <QImage>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

using namespace ElementDialog;

namespace {

// Drives six element dialogs through the main window and compares the markup they leave in the
// editor, checking the caption, size and focus order of each. Each test passes a command name to
// open together with a lambda that acts on the dialog while it is shown, then reads the editor
// through text(). For the event dialog, bsSkinButton2 writes an onevent element, bsSkinButton3
// restores the starting state, and bsSkinButton1 or closing writes nothing. A symbols button
// writes its reference at once and leaves the dialog open. eventEdits pairs in order with
// RadioButton2, 1, 4 and 3.
const QStringList eventEdits{QStringLiteral("Editonenterforward"), QStringLiteral("Editonenterbackward"),
                             QStringLiteral("Editontimer"), QStringLiteral("Editonpick")};

// What every opening of the event dialog shows: the kind "OnEnterForward" and empty edits.
void expectEventStart(QWidget *dialog)
{
    // RadioButton2 is the box paired with Editonenterforward, so this check and the single enabled
    // edit both mean the OnEnterForward kind.
    QVERIFY(child<QRadioButton>(dialog, "RadioButton2")->isChecked());
    QCOMPARE(enabled(dialog, eventEdits), QStringList{"Editonenterforward"});
    // Four empty strings mean no text survives from an earlier opening or a reset.
    QCOMPARE(texts(dialog, eventEdits), (QStringList{{}, {}, {}, {}}));
}

} // namespace

// Each private slot is a QtTest case, and a slot ending in _data feeds its rows to the slot of the
// same name without that suffix.
class TestElementDialogsEventsSymbols : public ElementDialogCase
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();

    void eventDesignedPlace();
    void eventKinds_data();
    void eventKinds();
    void eventCancelAndNextOpening();
    void eventReset();

    void symbolButtons_data();
    void symbolButtons();
    void symbolPictures();
    void symbolsInARow();
    void symbolsClosedUntouched();
};

// Caption, client size and the focus chain (Tab visits only the checked radio box of a group).
void TestElementDialogsEventsSymbols::layout_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("tabOrder");

    QTest::newRow("hyperlink") << "N64" << "Вставка гиперссылки" << QSize(335, 284)
                               << QStringList{"RadioButton1", "EditSite", "RadioButton2", "EditFiles", "BitBtn11",
                                              "RadioButton3", "EditCard", "RadioButton4", "EditEM1", "EditEM2",
                                              "EditText", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
    QTest::newRow("field") << "N65" << "Вставка поля" << QSize(335, 257)
                           << QStringList{"Edit1", "Edit2", "Edit5", "Edit4", "Edit3",
                                          "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
    QTest::newRow("button") << "N66" << "Вставка кнопки" << QSize(335, 123)
                            << QStringList{"Edit1", "Edit2", "bsSkinButton1", "bsSkinButton2"};
    QTest::newRow("event") << "N62" << "Вставка события" << QSize(415, 231)
                           << QStringList{"RadioButton2", "Editonenterforward", "RadioButton1", "Editonenterbackward",
                                          "RadioButton4", "Editontimer", "RadioButton3", "Editonpick",
                                          "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
    // An empty list means no widget in the symbols dialog has a focus policy other than
    // Qt::NoFocus, so its buttons never take keyboard focus.
    QTest::newRow("symbols") << "N69" << "Символы" << QSize(167, 121) << QStringList{};
    // Eight radio boxes come first, then the two top edits, then all eight name edits before all
    // eight title edits.
    QTest::newRow("drop-down menu")
        << "N70" << "Вставка выпадающего меню" << QSize(294, 337)
        << numbered("RadioButton", 8) + QStringList{"Edit1", "Edit2"} + numbered("EditName", 8)
               + numbered("EditTitle", 8) + QStringList{"bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
}

void TestElementDialogsEventsSymbols::layout()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, tabOrder);

    open(command, [&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), size);
        QStringList walked;
        // Goes once round the focus chain from the dialog back to itself, keeping only widgets
        // that can take focus and belong to this dialog's window.
        for (QWidget *w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && w->window() == dialog)
                walked << w->objectName();
        QCOMPARE(walked, tabOrder);
        // Closing here ends the opening without pressing any dialog button.
        dialog->close();
    });
}

void TestElementDialogsEventsSymbols::eventDesignedPlace()
{
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        // The dialog's start position is compared exactly, so moving where it first appears breaks
        // this test.
        QCOMPARE(dialog->pos(), QPoint(272, 268));
        dialog->close();
    });
}

void TestElementDialogsEventsSymbols::eventKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // An untouched dialog still writes an OnEnterForward event, with an empty line between the
    // tags.
    QTest::newRow("untouched") << "" << "<onevent type=\"OnEnterForward\">\r\n\r\n</onevent>";
    QTest::newRow("enter forward") << "RadioButton2"
                                   << "<onevent type=\"OnEnterForward\">\r\n<go href=\"#f\"/>\r\n</onevent>";
    QTest::newRow("enter backward") << "RadioButton1"
                                    << "<onevent type=\"OnEnterBackward\">\r\n<go href=\"#b\"/>\r\n</onevent>";
    QTest::newRow("timer") << "RadioButton4" << "<onevent type=\"OnTimer\">\r\n<go href=\"#t\"/>\r\n</onevent>";
    QTest::newRow("pick") << "RadioButton3" << "<onevent type=\"OnPick\">\r\n<go href=\"#p\"/>\r\n</onevent>";
}

// Every kind's edit is filled in turn; only the chosen kind's text is written.
void TestElementDialogsEventsSymbols::eventKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    open(QStringLiteral("N62"), [&](QDialog *dialog) {
        expectEventStart(dialog);
        // For each box in turn, a click enables only its own edit, then a go element with that
        // kind's letter is typed; e.g. i = 2 clicks RadioButton4 and types <go href="#t"/> into
        // Editontimer.
        if (!kind.isEmpty()) {
            const QStringList boxes{"RadioButton2", "RadioButton1", "RadioButton4", "RadioButton3"};
            const QStringList contents{"f", "b", "t", "p"};
            for (int i = 0; i < boxes.size(); ++i) {
                click(dialog, boxes[i]);
                QCOMPARE(enabled(dialog, eventEdits), QStringList{eventEdits[i]});
                type(dialog, eventEdits[i], QStringLiteral("<go href=\"#%1\"/>").arg(contents[i]));
            }
            // The wanted kind is checked last, so all four edits hold text and the expected row
            // proves only the chosen edit's text is written.
            click(dialog, kind);
        }
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void TestElementDialogsEventsSymbols::eventCancelAndNextOpening()
{
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        // Editonenterforward is the enabled edit here; after RadioButton3 only Editonpick takes
        // the next text.
        type(dialog, "Editonenterforward", "a");
        click(dialog, "RadioButton3");
        type(dialog, "Editonpick", "b");
        click(dialog, "bsSkinButton1");
    });
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        expectEventStart(dialog);
        click(dialog, "RadioButton4");
        type(dialog, "Editontimer", "c");
        dialog->close();
    });
    // Neither bsSkinButton1 nor closing the window wrote into the editor.
    QCOMPARE(text(), QString());
    // After "ОК" too, the next opening starts afresh.
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        expectEventStart(dialog);
        click(dialog, "RadioButton1");
        type(dialog, "Editonenterbackward", "<prev/>");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<onevent type=\"OnEnterBackward\">\r\n<prev/>\r\n</onevent>"));
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        expectEventStart(dialog);
        dialog->close();
    });
}

void TestElementDialogsEventsSymbols::eventReset()
{
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        type(dialog, "Editonenterforward", "a");
        click(dialog, "RadioButton4");
        type(dialog, "Editontimer", "b");
        // bsSkinButton3 keeps the dialog open and brings back the starting state, dropping both
        // typed texts.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectEventStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    // Same output as the untouched row of eventKinds.
    QCOMPARE(text(), QStringLiteral("<onevent type=\"OnEnterForward\">\r\n\r\n</onevent>"));
}

void TestElementDialogsEventsSymbols::symbolButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("reference");
    const char *references[] = {
        "&iexcl;",  "&cent;",   "&pound;", "&sect;",   "&not;",   "&#8249;", "&copy;",  "&laquo;",
        "&raquo;",  "&reg;",    "&#402;",  "&#8250;",  "&plusmn;", "&Oslash;", "&aelig;", "&divide;",
        "&#710;",   "&yen;",    "&#8224;", "&#8225;",  "&#8226;", "&#8482;", "&#732;",  "&#339;"};
    for (int i = 0; i < 24; ++i) {
        const QString name = QStringLiteral("bsSkinSpeedButton%1").arg(i + 1);
        // Six buttons to a row on a 24-pixel step from (8, 8); e.g. i = 7, bsSkinSpeedButton8,
        // sits at (8 + 24, 8 + 24) = (32, 32).
        QTest::newRow(qPrintable(name)) << name << QPoint(8 + 24 * (i % 6), 8 + 24 * (i / 6))
                                        << QString::fromLatin1(references[i]);
    }
}

void TestElementDialogsEventsSymbols::symbolButtons()
{
    QFETCH(QString, button);
    QFETCH(QPoint, place);
    QFETCH(QString, reference);
    open(QStringLiteral("N69"), [&](QDialog *dialog) {
        auto *speedButton = child<QToolButton>(dialog, button);
        QCOMPARE(speedButton->geometry(), QRect(place, QSize(25, 25)));
        // The button carries no text, so its character comes only from its icon, which
        // symbolPictures checks.
        QVERIFY(speedButton->text().isEmpty());
        QTest::mouseClick(speedButton, Qt::LeftButton);
        // A click writes at once and leaves the dialog open, so the reference is in the editor
        // before closing.
        QVERIFY(dialog->isVisible());
        QCOMPARE(text(), reference);
        dialog->close();
    });
    // Closing afterwards neither removes nor repeats the reference.
    QCOMPARE(text(), reference);
}

// Each button shows its own character, drawn on a 17 x 17 picture.
void TestElementDialogsEventsSymbols::symbolPictures()
{
    QSet<size_t> distinct;
    for (int i = 1; i <= 24; ++i) {
        // The buttons are read straight from the symbols dialog held by the program's forms,
        // without opening it.
        auto *button = child<QToolButton>(m_program->forms().markup.symbols, QStringLiteral("bsSkinSpeedButton%1").arg(i));
        QCOMPARE(button->iconSize(), QSize(17, 17));
        const QImage image = button->icon().pixmap(QSize(17, 17)).toImage();
        QCOMPARE(image.size(), QSize(17, 17));
        // Counting pixels with nonzero alpha tells a drawn picture from a fully transparent one.
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(inked > 0, qPrintable(button->objectName() + QStringLiteral(" shows nothing")));
        // Hashing the raw pixel bytes lets the set count unlike pictures, so 24 entries mean no
        // two buttons share one.
        distinct.insert(qHashBits(image.constBits(), image.sizeInBytes()));
    }
    QCOMPARE(distinct.size(), 24);
}

void TestElementDialogsEventsSymbols::symbolsInARow()
{
    m_main->editor()->setWholeText(QStringLiteral("x SEL y"));
    // Range 2 to 5 covers SEL in "x SEL y", so the first symbol replaces the selection.
    m_main->editor()->selectRange(2, 5);
    // bsSkinSpeedButton38 opens the same dialog as N69, going by the symbol buttons clicked in it.
    open(QStringLiteral("bsSkinSpeedButton38"), [this](QDialog *dialog) {
        click(dialog, "bsSkinSpeedButton7");
        QCOMPARE(text(), QStringLiteral("x &copy; y"));
        click(dialog, "bsSkinSpeedButton10");
        QCOMPARE(text(), QStringLiteral("x &copy;&reg; y"));
        // The caret follows the last insert: "x " is 2 characters, "&copy;" 6 and "&reg;" 5,
        // giving 2 + 6 + 5 = 13.
        QCOMPARE(m_main->editor()->caretIndex(), 13);
        QVERIFY(dialog->isVisible());
        dialog->close();
    });
    // Each click is its own undo step.
    m_main->editor()->undo();
    QCOMPARE(text(), QStringLiteral("x &copy; y"));
    m_main->editor()->undo();
    // The second undo brings back SEL, so replacing the selection and inserting &copy; form a
    // single step.
    QCOMPARE(text(), QStringLiteral("x SEL y"));
}

// Closing writes nothing, and reopening does not make a click write twice.
void TestElementDialogsEventsSymbols::symbolsClosedUntouched()
{
    open(QStringLiteral("N69"), [](QDialog *dialog) { dialog->close(); });
    QCOMPARE(text(), QString());
    // Closing without a click leaves the document unmodified, not just its text empty.
    QVERIFY(!m_main->editor()->isDocumentModified());
    open(QStringLiteral("N69"), [](QDialog *dialog) {
        click(dialog, "bsSkinSpeedButton22");
        dialog->close();
    });
    QCOMPARE(text(), QStringLiteral("&#8482;"));
    // Emitting the closed dialog's symbolChosen signal by hand leaves the text unchanged, so the
    // earlier connection no longer writes.
    emit m_program->forms().markup.symbols->symbolChosen(QStringLiteral("&yen;"));
    QCOMPARE(text(), QStringLiteral("&#8482;"));
}

QTEST_MAIN(TestElementDialogsEventsSymbols)
#include "tst_element_dialogs_events_symbols.moc"
