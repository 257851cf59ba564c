// The find and replace windows and go to line, driven by their buttons in the real main window.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"
#include "find/FindCommands.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace TestSupport;

namespace {

using Starts = QList<int>;

// In characters "текст" starts at 3 (Текст), 17 (текст), 24 (the start of текстовый) and 42
// (ТЕКСТ); the rows below pick from these.
const QString threeLines = QString::fromUtf8("<p>Текст</p>\r\n<p>текст, текстовый</p>\r\n<p>ТЕКСТ</p>");

// qFatal stops the whole run on a missing name, so callers can use the result without a null
// check.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// click emits clicked at once, so the slot has run when press returns.
void press(QWidget *dialog, const char *button)
{
    child<QPushButton>(dialog, button)->click();
}

// The default command opens the find window; a caller may pass another command that must open the
// same dialog.
SearchDialog *openFind(DocumentWindow &w, const char *command = "N30")
{
    w.run(command);
    return w.program.finding().findDialog();
}

// Both fields are set after opening, so text left from an earlier use is overwritten.
SearchDialog *openReplace(DocumentWindow &w, const QString &pattern, const QString &replacement)
{
    w.run("N31");
    SearchDialog *dialog = w.program.finding().replaceDialog();
    child<QLineEdit>(dialog, "searchText")->setText(pattern);
    child<QLineEdit>(dialog, "replaceText")->setText(replacement);
    return dialog;
}

} // namespace

class TstFindReplace : public QObject
{
    Q_OBJECT

    TempHome m_home;

private slots:
    void findNextWalksThroughEveryOccurrence_data();
    void findNextWalksThroughEveryOccurrence();
    void windowsKeepTextsAndOptionsAndLetTheUserEdit();
    void replaceReplacesTheSelectedOccurrenceThenSelectsTheNext();
    void replaceAllEndsAndIsOneUndoStep_data();
    void replaceAllEndsAndIsOneUndoStep();
    void f3RepeatsTheLastSearch();
    void goToLine_data();
    void goToLine();
    void goToLineCancelledOrFromThePopup();
    void windowsDoNotCoverTheFoundText();
};

void TstFindReplace::findNextWalksThroughEveryOccurrence_data()
{
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<Starts>("starts");

    // Whole words drops 24, where the match runs on into a longer word; matching case keeps only
    // the all-lowercase 17 and 24.
    QTest::newRow("either case, down") << false << false << false << Starts{3, 17, 24, 42};
    QTest::newRow("matching case") << true << false << false << Starts{17, 24};
    QTest::newRow("whole words") << false << true << false << Starts{3, 17, 42};
    QTest::newRow("whole words matching case") << true << true << false << Starts{17};
    QTest::newRow("up") << false << false << true << Starts{42, 24, 17, 3};
    QTest::newRow("up, whole words") << false << true << true << Starts{42, 17, 3};
}

void TstFindReplace::findNextWalksThroughEveryOccurrence()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, upward);
    QFETCH(Starts, starts);

    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(threeLines);
    // The caret starts at the end for an upward search and at 0 otherwise, so the first press
    // finds the first occurrence in that direction.
    edit->setCaretIndex(upward ? edit->characterCount() : 0);
    SearchDialog *dialog = openFind(w, upward ? "bsSkinSpeedButton12" : "N30");
    type(child<QLineEdit>(dialog, "searchText"), QString::fromUtf8("текст"));
    child<QCheckBox>(dialog, "matchCase")->setChecked(matchCase);
    child<QCheckBox>(dialog, "wholeWord")->setChecked(wholeWord);
    if (upward)
        child<QRadioButton>(dialog, "up")->click();

    for (int start : starts) {
        // A BoxScript with no answers checks that a successful find shows no message box.
        BoxScript boxes;
        press(dialog, "findNext");
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(edit->selectionStartIndex(), start);
        QCOMPARE(edit->selectionEndIndex(), start + 5);
        QCOMPARE(edit->caretIndex(), start + 5);
    }
    // After the last occurrence one more press finds nothing and must show the box, answered with
    // OK.
    BoxScript boxes({QStringLiteral("OK")});
    press(dialog, "findNext");
    QCOMPARE(boxes.texts(), QStringList{QString::fromUtf8("Текст \"текст\" не найден!")});
    QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena"));
    QCOMPARE(boxes.seen().first().buttons, QStringList{QStringLiteral("OK")});
    // The last occurrence stays selected.
    QCOMPARE(edit->selectionStartIndex(), starts.last());
    QCOMPARE(edit->selectionEndIndex(), starts.last() + 5);
}

void TstFindReplace::windowsKeepTextsAndOptionsAndLetTheUserEdit()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QStringLiteral("one two one"));
    SearchDialog *find = openFind(w);
    QCOMPARE(find->windowTitle(), QString::fromUtf8("Найти"));
    QVERIFY(!find->isModal());
    QVERIFY(find->isVisible());
    QVERIFY(!find->findChild<QPushButton *>(QStringLiteral("replace")));
    QLineEdit *what = child<QLineEdit>(find, "searchText");
    QCOMPARE(what->maxLength(), 255);
    QVERIFY(child<QRadioButton>(find, "down")->isChecked());
    // Find next stays disabled while the search field is empty.
    QVERIFY(!child<QPushButton>(find, "findNext")->isEnabled());

    // Enter in the search field presses "Найти далее".
    what->setText(QStringLiteral("one"));
    QVERIFY(child<QPushButton>(find, "findNext")->isEnabled());
    QTest::keyClick(what, Qt::Key_Return);
    QCOMPARE(edit->selectedText(), QStringLiteral("one"));
    QCOMPARE(edit->selectionStartIndex(), 0);

    // The user edits while the window stays open; the next search sees the edit.
    edit->setCaretIndex(3);
    type(edit, QStringLiteral(" one"));
    QTest::keyClick(what, Qt::Key_Return);
    // After " one" is typed at 3 the text is "one one two one" and the caret sits at 7, so the
    // search passes the new word at 4 and selects the one at 12.
    QCOMPARE(edit->selectionStartIndex(), 12);

    child<QCheckBox>(find, "wholeWord")->setChecked(true);
    child<QRadioButton>(find, "up")->click();
    press(find, "close");
    QVERIFY(!find->isVisible());
    // Reopening with another command returns the same dialog object, with its text and options
    // kept.
    QCOMPARE(openFind(w, "bsSkinSpeedButton12"), find);
    QVERIFY(find->isVisible());
    QCOMPARE(what->text(), QStringLiteral("one"));
    QVERIFY(child<QCheckBox>(find, "wholeWord")->isChecked());
    QVERIFY(child<QRadioButton>(find, "up")->isChecked());

    SearchDialog *replace = openReplace(w, QStringLiteral("two"), QStringLiteral("2"));
    QCOMPARE(replace->windowTitle(), QString::fromUtf8("Заменить"));
    QVERIFY(replace != find);
    child<QLineEdit>(replace, "searchText")->clear();
    // Clearing the search text disables every action button but Close.
    for (const char *button : {"findNext", "replace", "replaceAll"})
        QVERIFY2(!child<QPushButton>(replace, button)->isEnabled(), button);
    QVERIFY(child<QPushButton>(replace, "close")->isEnabled());
    child<QLineEdit>(replace, "searchText")->setText(QStringLiteral("two"));
    press(replace, "close");
    w.run("bsSkinSpeedButton13");
    // Closing and reopening the replace window keeps both fields.
    QCOMPARE(child<QLineEdit>(replace, "searchText")->text(), QStringLiteral("two"));
    QCOMPARE(child<QLineEdit>(replace, "replaceText")->text(), QStringLiteral("2"));
    // The window has exactly these two labels, in this order.
    QStringList captions;
    for (QLabel *label : replace->findChildren<QLabel *>())
        captions << label->text();
    QCOMPARE(captions, (QStringList{QString::fromUtf8("Что:"), QString::fromUtf8("Чем:")}));
}

void TstFindReplace::replaceReplacesTheSelectedOccurrenceThenSelectsTheNext()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QStringLiteral("a b A"));
    SearchDialog *dialog = openReplace(w, QStringLiteral("a"), QStringLiteral("aa"));
    BoxScript boxes;

    // Nothing selected: only the first occurrence is found.
    press(dialog, "replace");
    QCOMPARE(edit->text(), QStringLiteral("a b A"));
    QCOMPARE(edit->selectedText(), QStringLiteral("a"));
    // Each press replaces the selected occurrence and selects the next one, past the new text.
    press(dialog, "replace");
    QCOMPARE(edit->text(), QStringLiteral("aa b A"));
    // "aa b A" has its next occurrence, the capital A, at 5.
    QCOMPARE(edit->selectionStartIndex(), 5);
    press(dialog, "replace");
    QCOMPARE(edit->text(), QStringLiteral("aa b aa"));
    // The caret stays at 7, the end of "aa b aa".
    QCOMPARE(edit->caretIndex(), 7);
    // A selection that is no occurrence is left alone.
    edit->selectRange(3, 4);
    // The selection covers "b", which is no occurrence, so the text is kept and the next
    // occurrence after it, at 5, is selected.
    press(dialog, "replace");
    QCOMPARE(edit->text(), QStringLiteral("aa b aa"));
    QCOMPARE(edit->selectionStartIndex(), 5);
    // None of these presses showed a message box.
    QCOMPARE(boxes.texts(), QStringList());

    // One undo takes back only the last replacement.
    edit->undo();
    QCOMPARE(edit->text(), QStringLiteral("aa b A"));

    // With the replacement left empty each press deletes the occurrence.
    dialog = openReplace(w, QStringLiteral("b "), QString());
    edit->setCaretIndex(0);
    // With the caret at 0, the first press selects "b " at 3 and the second deletes it.
    press(dialog, "replace");
    press(dialog, "replace");
    QCOMPARE(edit->text(), QStringLiteral("aa A"));
}

void TstFindReplace::replaceAllEndsAndIsOneUndoStep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("caret");

    // "banana" has three a's and the A matches without case, so four become "aa"; the caret ends
    // at 13, the end of the last replacement.
    QTest::newRow("a by aa") << QStringLiteral("banana\r\nA") << QStringLiteral("a") << QStringLiteral("aa") << false
                             << QStringLiteral("baanaanaa\r\naa") << 13;
    // The replacement holds the pattern, yet each original match is replaced once; the caret 26 is
    // the end of the second 12-character replacement after the 2-character break.
    QTest::newRow("a tag by the same tag and more") << QStringLiteral("<br/>\r\n<br/>x") << QStringLiteral("<br/>")
                                                    << QStringLiteral("<br/>\r\n<br/>") << false
                                                    << QStringLiteral("<br/>\r\n<br/>\r\n<br/>\r\n<br/>x") << 26;
    // Only the two whole words change and текстовый stays; 22 is the end of the last "слово".
    QTest::newRow("whole Cyrillic words") << QString::fromUtf8("Текст, текстовый ТЕКСТ") << QString::fromUtf8("текст")
                                          << QString::fromUtf8("слово") << true
                                          << QString::fromUtf8("слово, текстовый слово") << 22;
    // With nothing found the caret stays where it started, at 1.
    QTest::newRow("none") << QStringLiteral("abc") << QStringLiteral("x") << QStringLiteral("y") << false
                          << QStringLiteral("abc") << 1;
    // An empty replacement deletes: once for each match, or the whole replaced stretch at once.
    QTest::newRow("by nothing") << QStringLiteral("a-b-c") << QStringLiteral("-") << QString() << false
                                << QStringLiteral("abc") << 2;
    QTest::newRow("all of it by nothing") << QStringLiteral("xy") << QStringLiteral("xy") << QString() << false
                                          << QString() << 0;
}

void TstFindReplace::replaceAllEndsAndIsOneUndoStep()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(bool, wholeWord);
    QFETCH(QString, result);
    QFETCH(int, caret);

    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(text);
    // Caret at 1: several rows match at 0, so replace all covers the text before the caret too.
    edit->setCaretIndex(1);
    w.run("N25");  // read-only blocks the keyboard, not the program's own edits
    SearchDialog *dialog = openReplace(w, pattern, replacement);
    child<QCheckBox>(dialog, "wholeWord")->setChecked(wholeWord);
    BoxScript boxes;
    press(dialog, "replaceAll");
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(edit->text(), result);
    QCOMPARE(edit->caretIndex(), caret);
    // The document counts as modified only when the text changed.
    QCOMPARE(edit->isDocumentModified(), result != text);

    w.run("N25");
    edit->undo();
    // A single undo must restore both the text and the unmodified state, so the whole replace all
    // is one undo step.
    QCOMPARE(edit->text(), text);
    QVERIFY(!edit->isDocumentModified());
}

void TstFindReplace::f3RepeatsTheLastSearch()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QStringLiteral("x a b a"));
    // The window is shown and exposed because the F3 key event goes to the focused editor.
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    edit->setFocus();
    // Nothing searched yet: F3 opens the find window.
    QTest::keyClick(edit, Qt::Key_F3);
    SearchDialog *dialog = w.program.finding().findDialog();
    QVERIFY(dialog && dialog->isVisible());
    child<QLineEdit>(dialog, "searchText")->setText(QStringLiteral("a"));
    press(dialog, "findNext");
    QCOMPARE(edit->selectionStartIndex(), 2);
    // Then it walks on from the selection, from the editor too.
    w.main.activateWindow();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(edit->selectionStartIndex(), 6);
}

void TstFindReplace::goToLine_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // The caret starts on line 3, column 5, with "cd" selected; line 5 is shorter.
    QTest::newRow("the default entry") << QString() << 3 << 5;
    QTest::newRow("line 2") << QStringLiteral("2") << 2 << 5;
    QTest::newRow("zero") << QStringLiteral("0") << 1 << 5;
    QTest::newRow("negative") << QStringLiteral("-5") << 1 << 5;
    QTest::newRow("past the end") << QStringLiteral("99") << 5 << 5;
    QTest::newRow("letters") << QStringLiteral("abc") << 3 << 5;
    QTest::newRow("the unreadable marker") << QStringLiteral("-2147483648") << 3 << 5;
    QTest::newRow("empty") << QStringLiteral("<empty>") << 3 << 5;
}

void TstFindReplace::goToLine()
{
    QFETCH(QString, entry);
    QFETCH(int, line);
    QFETCH(int, column);

    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QString::fromUtf8("абвгдеж\r\n1234567\r\nabcdefgh\r\nxyzxyzxyz\r\nЖж"));
    edit->setSelection(2, 2, 2, 4);
    QString shown;
    // The handler is set before w.run because the dialog runs modally inside that call.
    onNextModal([&](QWidget *window) {
        auto *dialog = qobject_cast<QInputDialog *>(window);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Перейти на строку"));
        QCOMPARE(dialog->labelText(), QString::fromUtf8("Номер строки:"));
        auto *field = dialog->findChild<QLineEdit *>();
        QCOMPARE(field->maxLength(), 255);
        shown = field->text();
        if (entry == QLatin1String("<empty>"))
            field->clear();
        else if (!entry.isEmpty())
            field->setText(entry);
        QPushButton *ok = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("OK"))
                ok = button;
        QVERIFY(ok);
        ok->click();
    });
    w.run("N98");
    // The field starts with the caret's current line.
    QCOMPARE(shown, QStringLiteral("3"));
    QCOMPARE(edit->caretLine(), line);
    QCOMPARE(edit->caretColumn(), column);
    const bool moved = entry == QLatin1String("2") || entry == QLatin1String("0") || entry == QLatin1String("-5")
        || entry == QLatin1String("99") || entry.isEmpty();
    // Every accepted move clears the selection; input the dialog rejects leaves "cd" selected.
    QCOMPARE(edit->hasSelectedText(), !moved);
}

void TstFindReplace::goToLineCancelledOrFromThePopup()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight"));
    edit->setCursorPosition(6, 2);
    const auto answer = [](const QString &button, const QString &entry) {
        // The handler captures button and entry by value because it runs later, after answer has
        // returned.
        onNextModal([=](QWidget *window) {
            auto *dialog = qobject_cast<QInputDialog *>(window);
            QCOMPARE(dialog->textValue(), QStringLiteral("7"));
            dialog->setTextValue(entry);
            for (QPushButton *b : dialog->findChildren<QPushButton *>())
                if (b->text() == button)
                    b->click();
        });
    };
    answer(QString::fromUtf8("Отмена"), QStringLiteral("1"));
    w.run("N98");
    QCOMPARE(edit->caretLine(), 7);
    answer(QStringLiteral("OK"), QStringLiteral("8"));
    w.run("N100");
    QCOMPARE(edit->caretLine(), 8);
    QCOMPARE(edit->caretColumn(), 3);
}

// The find and replace windows never cover the text they have just found:
// opened over it (centred on the main window) or finding it later, they
// move below it or, near the screen's bottom, above it.
void TstFindReplace::windowsDoNotCoverTheFoundText()
{
    DocumentWindow w;
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    Edit *edit = w.edit();
    // Unites the rectangles of the first and last selected characters, taken from the
    // accessibility text interface, to compare with the dialog's frame.
    const auto foundRect = [edit] {
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(edit);
        const QRect first = text->textInterface()->characterRect(edit->selectionStartIndex());
        const QRect last = text->textInterface()->characterRect(edit->selectionEndIndex() - 1);
        return first.united(last);
    };
    // std::max keeps the division safe if the line height is reported as 0.
    const int visibleLines = edit->viewport()->height() / std::max(1, edit->textHeight(0));
    for (const char *command : {"N30", "N31"}) {
        // The needle is placed at the top, around the middle and near the bottom, so both the
        // below and the above placement are tried for each window.
        for (int line : {0, visibleLines / 2 - 1, visibleLines / 2, visibleLines / 2 + 1, visibleLines - 2}) {
            QString text;
            for (int i = 0; i < visibleLines; ++i)
                text += (i == line ? QStringLiteral("<p>needle</p>") : QStringLiteral("<p>line</p>")) + QStringLiteral("\r\n");
            edit->setWholeText(text);
            edit->setCaretIndex(0);
            w.run(command);
            SearchDialog *dialog = QLatin1String(command) == QLatin1String("N30") ? w.program.finding().findDialog()
                                                                                  : w.program.finding().replaceDialog();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            child<QLineEdit>(dialog, "searchText")->setText(QStringLiteral("needle"));
            press(dialog, "findNext");
            QCOMPARE(edit->selectedText(), QStringLiteral("needle"));
            const QRect found = foundRect();
            QVERIFY(found.isValid());
            QVERIFY2(!dialog->frameGeometry().intersects(found),
                     qPrintable(QStringLiteral("%1, line %2: window %3,%4 %5x%6 over the text at %7,%8")
                                    .arg(QLatin1String(command)).arg(line)
                                    .arg(dialog->frameGeometry().x()).arg(dialog->frameGeometry().y())
                                    .arg(dialog->frameGeometry().width()).arg(dialog->frameGeometry().height())
                                    .arg(found.x()).arg(found.y())));
            // Opened anew over the found text, it moves off it at once.
            dialog->close();
            // Reopened with the same command, the window must place itself clear of the same
            // rectangle.
            w.run(command);
            QVERIFY(!dialog->frameGeometry().intersects(found));
            dialog->close();
        }
    }
}

QTEST_MAIN(TstFindReplace)
#include "tst_find_replace.moc"
