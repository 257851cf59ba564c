// Undo, redo, the clipboard, delete, clear all, select all, read-only, the
// scroll bar switch, the font and the view switches, in the real main window.
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "editor/Edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QListView>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <functional>

using namespace TestSupport;

namespace {

// The commands that are offered, by their menu items; every toolbar button
// and popup item must agree with its menu item.
QString offered(const MainWindow &main)
{
    // The first name is the menu item whose state sets the reference; any others must match it.
    struct Command {
        const char *word;
        QStringList names;
    };
    const Command commands[] = {
        {"undo", {"N14", "N75", "bsSkinSpeedButton5"}},
        {"redo", {"N15", "N76", "bsSkinSpeedButton6"}},
        {"cut", {"N17", "N78", "bsSkinSpeedButton7"}},
        {"copy", {"N18", "N79", "bsSkinSpeedButton8"}},
        {"delete", {"N20", "N81"}},
        {"paste", {"N19", "N80", "bsSkinSpeedButton9"}},
        {"clear", {"N22", "N83"}},
        {"select", {"N23", "N84"}},
    };
    QStringList words;
    for (const Command &command : commands) {
        // The menu item's state is the reference for the rest.
        const bool enabled = main.action(command.names.first())->isEnabled();
        for (const QString &name : command.names) {
            // Returns a message instead of the list, so the caller's comparison fails and names
            // the mismatched action.
            if (main.action(name)->isEnabled() != enabled)
                return name + QStringLiteral(" differs from its menu item");
        }
        if (enabled)
            words << QString::fromLatin1(command.word);
    }
    // The enabled words, in table order, e.g. "undo paste clear select".
    return words.join(QLatin1Char(' '));
}

} // namespace

class TstEditing : public QObject
{
    Q_OBJECT

    TempHome m_home;

private slots:
    // Runs before each test slot, so paste starts out offered.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("clip")); }
    void offeredCommandsFollowTheEditor();
    void readOnlyKeepsTheTextButCopiesAndSelects();
    void clearAllEmptiesForGoodEvenReadOnly();
    void deleteRemovesTheSelectionInOneStep();
    void clipboardCommandsWork();
    void readOnlyAndScrollBarSwitchesAreMirrored();
    void viewSwitchesInEveryOrder_data();
    void viewSwitchesInEveryOrder();
    void fontAppliesOnlyWhenConfirmed();
    void fontDialogStartsOnTheRegularFontAndOkKeepsIt();
};

void TstEditing::offeredCommandsFollowTheEditor()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    // Queues the path used when the "save" step runs N5.
    w.picker->saves << m_home.path() + QStringLiteral("/page.wml");
    // Moves the caret to the end first, so each typing lands after the existing text.
    const auto typeAtEnd = [&](const QString &text) {
        edit->setCaretIndex(edit->characterCount());
        type(edit, text);
    };
    // Set inside a step and checked after the loop, since steps only compare offered commands.
    bool redoChangedText = false;
    struct Step {
        const char *what;
        std::function<void()> action;
        const char *offered;
    };
    // Each step acts on the state the earlier steps left behind. Its string is the full list
    // offered after it, so the order of the steps matters.
    const Step steps[] = {
        {"start", [] {}, "paste clear select"},
        {"typing", [&] { typeAtEnd(QStringLiteral("x")); }, "undo paste clear select"},
        {"save", [&] { w.run("N5"); }, "paste clear select"},
        {"typing after the save", [&] { typeAtEnd(QStringLiteral("y")); }, "undo paste clear select"},
        {"undo back to the save point", [&] { w.run("N14"); }, "redo paste clear select"},
        {"redo", [&] { w.run("N15"); }, "undo paste clear select"},
        {"a second edit", [&] { edit->replaceSelection(QStringLiteral("z")); }, "undo paste clear select"},
        {"two undos", [&] { w.run("N14"); w.run("N14"); }, "redo paste clear select"},
        {"and a redo: one more could be redone", [&] { w.run("N15"); }, "undo paste clear select"},
        {"undo then typing keeps redo offered", [&] { w.run("N14"); typeAtEnd(QStringLiteral("q")); },
         "undo redo paste clear select"},
        {"that redo changes nothing and withdraws itself",
         [&] {
             const QString text = edit->text();
             w.run("N15");
             redoChangedText = edit->text() != text;
         },
         "undo paste clear select"},
        {"the editor's own undo and redo keys leave redo withdrawn",
         [&] {
             QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
             QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
         },
         "undo paste clear select"},
        {"a selection", [&] { edit->selectRange(0, 5); }, "undo cut copy delete paste clear select"},
        {"an empty clipboard", [&] { QGuiApplication::clipboard()->clear(); }, "undo cut copy delete clear select"},
        {"one empty line", [&] { edit->setWholeText(QStringLiteral("")); }, "undo"},
        {"an empty line and markup", [&] { edit->setWholeText(QStringLiteral("\r\n<p/>")); }, "undo clear select"},
        {"clear all", [&] { w.run("N22"); }, ""},
        {"text on the clipboard", [&] { QGuiApplication::clipboard()->setText(QStringLiteral("t")); }, "paste"},
    };
    for (const Step &step : steps) {
        step.action();
        // The step's label is appended to both sides, so a failed comparison shows which step it
        // was.
        QCOMPARE(QString(offered(w.main) + QStringLiteral(" after ") + QString::fromUtf8(step.what)),
                    QString::fromUtf8(step.offered) + QStringLiteral(" after ") + QString::fromUtf8(step.what));
    }
    QVERIFY(!redoChangedText);
}

void TstEditing::readOnlyKeepsTheTextButCopiesAndSelects()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QStringLiteral("one two"));
    edit->selectRange(0, 3);
    w.run("N17");  // cut, before read-only: the one edit there is to undo
    // Switches read-only on.
    w.run("N25");
    QVERIFY(edit->isReadOnly());
    const QString text = edit->text();
    QCOMPARE(text, QStringLiteral(" two"));

    // Undo is still offered while read-only, but leaves the text as it was.
    w.run("N14");
    QCOMPARE(edit->text(), text);
    QCOMPARE(offered(w.main), QStringLiteral("undo redo paste clear select"));
    // Selects "two", so cut, delete, paste and typing each have something to act on; all four
    // leave the text as it was.
    edit->selectRange(1, 4);
    w.run("N17");
    w.run("N20");
    w.run("N19");
    type(edit, QStringLiteral("k"));
    QCOMPARE(edit->text(), text);
    w.run("N18");
    // Copy still works while read-only.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("two"));
    w.run("N23");
    QCOMPARE(edit->selectedText(), text);
    w.run("N15");
    QCOMPARE(edit->text(), text);
    // With a selection, cut and delete are offered again, even though they do nothing.
    QCOMPARE(offered(w.main), QStringLiteral("undo cut copy delete paste clear select"));
}

void TstEditing::clearAllEmptiesForGoodEvenReadOnly()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    type(edit, QStringLiteral("abc"));
    edit->markerDefine(QsciScintilla::Circle, 1);
    edit->markerAdd(0, 1);
    // The status bar's panel 4 is kept for comparison; clear all must not change it.
    const QString name = w.panel(4);
    // Switches read-only on from the popup, so the clear below runs on a read-only text.
    w.run("N86");
    w.run("N83");
    QCOMPARE(edit->text(), QString());
    QVERIFY(!edit->isDocumentModified());
    QCOMPARE(edit->markerFindNext(0, ~0u), -1);
    QCOMPARE(w.panel(4), name);
    w.run("N25");
    QVERIFY(!edit->isReadOnly());
    // Neither undo nor redo is offered after the clear.
    QCOMPARE(offered(w.main), QStringLiteral("paste"));
    // The editor's own undo key cannot bring the text back either.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString());
}

void TstEditing::deleteRemovesTheSelectionInOneStep()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QString::fromUtf8("один\r\nдва три"));
    // Indexes 2 to 9 cover "ин\r\nдва", across the line break.
    edit->selectRange(2, 9);
    w.run("N81");
    QCOMPARE(edit->text(), QString::fromUtf8("од три"));
    QCOMPARE(offered(w.main), QStringLiteral("undo paste clear select"));
    w.run("N20");  // nothing selected: nothing deleted
    QCOMPARE(edit->text(), QString::fromUtf8("од три"));
    // A single undo restores both lines, so the delete was one step.
    edit->undo();
    QCOMPARE(edit->text(), QString::fromUtf8("один\r\nдва три"));
}

void TstEditing::clipboardCommandsWork()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    edit->setWholeText(QString::fromUtf8("ab Жж"));
    edit->selectRange(3, 5);
    // The toolbar's cut button.
    w.run("bsSkinSpeedButton7");
    QCOMPARE(edit->text(), QStringLiteral("ab "));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("Жж"));
    edit->setCaretIndex(0);
    // Paste at the start, from the popup.
    w.run("N80");
    QCOMPARE(edit->text(), QString::fromUtf8("Жжab "));
    w.run("N84");
    // Select all, then copy, both from the popup.
    w.run("N79");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("Жжab "));
}

void TstEditing::readOnlyAndScrollBarSwitchesAreMirrored()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    // A 400-character line is wide enough to need a horizontal scroll bar when one is allowed.
    edit->setWholeText(QString(400, QLatin1Char('w')) + QStringLiteral("\r\nshort"));

    w.run("N86");
    // Setting read-only from the popup also checks its menu twin.
    QVERIFY(w.main.action(QStringLiteral("N25"))->isChecked());
    QVERIFY(edit->isReadOnly());
    w.run("N25");
    QVERIFY(!w.main.action(QStringLiteral("N86"))->isChecked());
    QVERIFY(!edit->isReadOnly());

    QScrollBar *bar = edit->horizontalScrollBar();
    // N26 starts checked while the bar is hidden, so checked means no scroll bar.
    QVERIFY(w.main.action(QStringLiteral("N26"))->isChecked());
    // QTRY_VERIFY waits, because the bar may be shown or hidden only after events are processed.
    QTRY_VERIFY(!bar->isVisible());
    w.run("N87");
    QVERIFY(!w.main.action(QStringLiteral("N26"))->isChecked());
    QTRY_VERIFY(bar->isVisible());
    w.run("N26");
    QVERIFY(w.main.action(QStringLiteral("N87"))->isChecked());
    QTRY_VERIFY(!bar->isVisible());
    // Long lines stay whole in both states.
    QCOMPARE(edit->wrapMode(), QsciScintilla::WrapNone);
    QCOMPARE(edit->lines(), 2);
}

void TstEditing::viewSwitchesInEveryOrder_data()
{
    QTest::addColumn<QStringList>("switches");
    // The row name doubles as the list of switches to run, split on spaces.
    const auto row = [](const char *name) { QTest::newRow(name) << QString::fromLatin1(name).split(QLatin1Char(' ')); };
    row("N36");
    row("WML1");
    row("N38");
    row("N36 WML1 N36 WML1");
    row("N36 WML1 WML1 N36");
    row("WML1 N36 N36 WML1");
    row("WML1 N36 WML1 N36");
    row("N38 N36 WML1 N38 WML1 N36");
    row("WML1 N38 N36 WML1 N36 N38");
}

void TstEditing::viewSwitchesInEveryOrder()
{
    QFETCH(QStringList, switches);
    DocumentWindow w;
    MainWindow &main = w.main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QToolBar *general = main.generalToolbar();
    QToolBar *wml = main.wmlToolbar();
    QStatusBar *status = main.statusBar();
    // The editor's place with both toolbars and the status bar shown, which the next two checks
    // confirm.
    const QRect start = w.edit()->geometry();
    QCOMPARE(general->geometry().bottom() + 1, wml->y());
    QCOMPARE(wml->geometry().bottom() + 1, start.top());

    for (const QString &name : switches) {
        w.run(name.toLatin1().constData());
        // Updates the geometry before it is read.
        main.layout()->activate();
        QCOMPARE(main.action(QStringLiteral("N36"))->isChecked(), general->isVisible());
        QCOMPARE(main.action(QStringLiteral("WML1"))->isChecked(), wml->isVisible());
        QCOMPARE(main.action(QStringLiteral("N38"))->isChecked(), status->isVisible());
        // Each shown toolbar takes 24 pixels from the editor's top; the status bar its height from the bottom.
        const int hiddenBars = int(general->isHidden()) + int(wml->isHidden());
        const QRect editor = w.edit()->geometry();
        // For example, with both toolbars hidden, the editor's top moves up by 48 pixels.
        QCOMPARE(editor.top(), start.top() - 24 * hiddenBars);
        QCOMPARE(editor.bottom(), start.bottom() + (status->isHidden() ? status->height() : 0));
        QCOMPARE(editor.left(), start.left());
        QCOMPARE(editor.width(), start.width());
        if (general->isVisible() && wml->isVisible())
            QCOMPARE(general->geometry().bottom() + 1, wml->y());
        // The lower of the shown toolbars must sit directly on the editor.
        if (general->isVisible() || wml->isVisible())
            QCOMPARE((wml->isVisible() ? wml : general)->geometry().bottom() + 1, editor.top());
    }
    // Only the switches show and hide the bars: a right click on a bar offers no menu of its own.
    for (QToolBar *bar : {general, wml}) {
        // Sends the event straight to the toolbar at a point inside it.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), bar->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(bar, &click);
        QVERIFY(!QApplication::activePopupWidget());
    }
}

void TstEditing::fontAppliesOnlyWhenConfirmed()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    const QFont before = edit->font();
    QCOMPARE(before, Edit::standardFont());
    QFont bigger = before;
    bigger.setPointSize(20);

    // The handler registered here answers the font dialog that the following run opens. It reads
    // the dialog's title and font, sets the bigger font, and presses the given button; any other
    // window is simply closed.
    const auto choose = [&](QDialogButtonBox::StandardButton button) {
        QString title;
        QFont shown;
        onNextModal([&](QWidget *window) {
            if (auto *dialog = qobject_cast<QFontDialog *>(window)) {
                title = dialog->windowTitle();
                shown = dialog->currentFont();
                dialog->setCurrentFont(bigger);
                dialog->findChild<QDialogButtonBox *>()->button(button)->click();
            }
            window->close();
        });
        const QFont current = edit->font();
        w.run("bsSkinSpeedButton10");
        QCOMPARE(title, QString::fromUtf8("Шрифт"));
        // The family is compared as resolved by QFontInfo, not as requested.
        QCOMPARE(shown.family(), QFontInfo(current).family());
        QCOMPARE(shown.pointSize(), current.pointSize());
    };
    // Reads the size of Scintilla's style 0, to show whether the font reached the editor's styles.
    const auto styleSize = [&] { return int(edit->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 0)); };

    const int sizeBefore = styleSize();
    // Cancel leaves both the widget font and the style size unchanged.
    choose(QDialogButtonBox::Cancel);
    QCOMPARE(edit->font(), before);
    QCOMPARE(styleSize(), sizeBefore);
    // OK applies the bigger font to both.
    choose(QDialogButtonBox::Ok);
    QCOMPARE(edit->font().pointSize(), 20);
    QCOMPARE(styleSize(), 20);
}

// The dialog opens on the editor's family in its regular style (not the
// first style listed, "Bold Italic"), and OK without a change keeps the
// editor's font, and with it the printout's, exactly as it was.
void TstEditing::fontDialogStartsOnTheRegularFontAndOkKeepsIt()
{
    DocumentWindow w;
    Edit *edit = w.edit();
    const QFont before = edit->textFont();
    QString style;
    QStringList styles;
    // Records the style list's current entry and every entry in it, then presses OK without
    // changing anything.
    onNextModal([&](QWidget *window) {
        if (auto *dialog = qobject_cast<QFontDialog *>(window)) {
            const QList<QListView *> lists = dialog->findChildren<QListView *>();
            // Family, style and size lists, in that order.
            if (lists.size() >= 2) {
                // The second list is the style list.
                const QModelIndex current = lists.at(1)->currentIndex();
                style = current.data().toString();
                for (int row = 0; row < lists.at(1)->model()->rowCount(); ++row)
                    styles << lists.at(1)->model()->index(row, 0).data().toString();
            }
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
        window->close();
    });
    w.run("N91");
    // Proves the list offers "Bold Italic", so the next check compares against a real alternative;
    // on failure it prints the styles.
    QVERIFY2(styles.contains(QStringLiteral("Bold Italic")), qPrintable(styles.join(u',')));
    // The style selected on opening must be the regular style of the editor's font.
    QCOMPARE(style, QFontInfo(before).styleName());
    QCOMPARE(edit->textFont(), before);
    QVERIFY(!edit->textFont().bold());
    QVERIFY(!edit->textFont().italic());
    // The point size is compared as a float, so a fractional change would show.
    QCOMPARE(edit->textFont().pointSizeF(), before.pointSizeF());
}

QTEST_MAIN(TstEditing)
#include "tst_editing.moc"
