// The hyperlink, input field, soft-key button, event, symbols and drop-down
// menu dialogs, opened from the real main window and driven by their buttons.
#include "TestSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "markup/dialogs/HyperlinkDialog.h"
#include "markup/dialogs/SymbolsDialog.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Looks up a named descendant of the dialog by object name and type. A missing name calls qFatal,
// which ends the whole test run instead of failing one check, so each caller may use the returned
// pointer without a null check.
template<typename Control = QWidget>
Control *child(QWidget *dialog, const QString &name)
{
    auto *control = dialog->findChild<Control *>(name);
    if (!control)
        qFatal("%s has no control %s", qPrintable(dialog->objectName()), qPrintable(name));
    return control;
}

// Shorthand for the line-edit lookup. A control with the right name but a type other than
// QLineEdit is treated as missing and fatal.
QLineEdit *edit(QWidget *dialog, const QString &name)
{
    return child<QLineEdit>(dialog, name);
}

// Clicks any QAbstractButton by name through click(). This emits the button's signals with no
// mouse event, so it works for push buttons, radio buttons and tool buttons alike.
void click(QWidget *dialog, const QString &name)
{
    child<QAbstractButton>(dialog, name)->click();
}

// Types like a user, one key per character (Cyrillic included); a disabled edit takes nothing.
void type(QWidget *dialog, const QString &name, const QString &text)
{
    // Each character goes as a separate press-and-release with Qt::Key_unknown and the character
    // as the event text. For example, "ab" gives two clicks, carrying "a" and then "b". The edit
    // is looked up again for every character.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit(dialog, name), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Names of the enabled controls among `names`.
QStringList enabled(QWidget *dialog, const QStringList &names)
{
    // Keeps the order of `names`, so comparing the result with a list in the same order checks
    // exactly which controls are enabled.
    QStringList result;
    for (const QString &name : names)
        if (child(dialog, name)->isEnabled())
            result << name;
    return result;
}

// Texts of the named edits.
QStringList texts(QWidget *dialog, const QStringList &names)
{
    QStringList result;
    for (const QString &name : names)
        result << edit(dialog, name)->text();
    return result;
}

// Builds prefix1 to prefixN. For example, ("Edit", 3) gives Edit1, Edit2 and Edit3. A count of
// zero or less gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The hyperlink controls whose enabling follows the chosen kind. It includes the BitBtn11 button
// and leaves out EditText, which expectLinkStart and hyperlinkEnabling check as enabled on its
// own.
const QStringList linkTargets{QStringLiteral("EditSite"), QStringLiteral("EditFiles"), QStringLiteral("BitBtn11"),
                              QStringLiteral("EditCard"), QStringLiteral("EditEM1"),   QStringLiteral("EditEM2")};
// Every text edit of the hyperlink dialog, in the same order as linkInitialTexts below, so that
// texts() can be compared with it item by item.
const QStringList linkEdits{QStringLiteral("EditSite"), QStringLiteral("EditFiles"), QStringLiteral("EditCard"),
                            QStringLiteral("EditEM1"),  QStringLiteral("EditEM2"),   QStringLiteral("EditText")};
const QStringList linkInitialTexts{QStringLiteral("http://"), {}, QStringLiteral("#"), {}, {}, {}};
const QStringList fieldEdits = numbered(QStringLiteral("Edit"), 5);
// Ordered like the radio boxes RadioButton2, RadioButton1, RadioButton4 and RadioButton3 in
// eventKinds, so index i pairs a box with its edit.
const QStringList eventEdits{QStringLiteral("Editonenterforward"), QStringLiteral("Editonenterbackward"),
                             QStringLiteral("Editontimer"), QStringLiteral("Editonpick")};
// All eight EditName edits first, then all eight EditTitle edits. comBoxRowsUpTo uses the same
// order, which is why enabled(dialog, comBoxRows) can be compared with it directly.
const QStringList comBoxRows = numbered(QStringLiteral("EditName"), 8) + numbered(QStringLiteral("EditTitle"), 8);

// Both edits of rows 1 to `count` of the drop-down menu dialog.
QStringList comBoxRowsUpTo(int count)
{
    // For example, count 2 gives EditName1, EditName2, EditTitle1, EditTitle2, which is the same
    // order in which enabled() filters comBoxRows.
    return numbered(QStringLiteral("EditName"), count) + numbered(QStringLiteral("EditTitle"), count);
}

// What every opening of the hyperlink dialog shows: the kind "site" and the initial texts.
void expectLinkStart(QWidget *dialog)
{
    QVERIFY(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    QCOMPARE(enabled(dialog, linkTargets), QStringList{"EditSite"});
    QVERIFY(edit(dialog, "EditText")->isEnabled());
    QCOMPARE(texts(dialog, linkEdits), linkInitialTexts);
}

// What every opening of the event dialog shows: the kind "OnEnterForward" and empty edits.
void expectEventStart(QWidget *dialog)
{
    QVERIFY(child<QRadioButton>(dialog, "RadioButton2")->isChecked());
    QCOMPARE(enabled(dialog, eventEdits), QStringList{"Editonenterforward"});
    QCOMPARE(texts(dialog, eventEdits), (QStringList{{}, {}, {}, {}}));
}

// What every opening of the drop-down menu dialog shows: one item, only row 1 enabled, every box empty.
void expectMenuStart(QWidget *dialog)
{
    QVERIFY(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(1));
    // QStringList(18) is eighteen empty strings: Edit1 and Edit2 plus the sixteen row edits.
    QCOMPARE(texts(dialog, QStringList{"Edit1", "Edit2"} + comBoxRows), QStringList(18));
}

} // namespace

// Each private slot is run by QtTest as a test function. A slot ending in _data supplies the table
// rows for the slot of the same name, which reads them with QFETCH.
class ElementDialogsB : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layout_data();
    void layout();

    void hyperlinkOkAtOnce();
    void hyperlinkKinds_data();
    void hyperlinkKinds();
    void hyperlinkEnabling_data();
    void hyperlinkEnabling();
    void hyperlinkFilePicker();
    void hyperlinkRealFileDialog();
    void hyperlinkCancelAndNextOpening_data();
    void hyperlinkCancelAndNextOpening();
    void hyperlinkReset();
    void hyperlinkToolbarTwin();

    void fieldOk_data();
    void fieldOk();
    void fieldCancelResetAndNextOpening();

    void buttonOk_data();
    void buttonOk();
    void buttonInsideLine();
    void buttonCloseAndNextOpening();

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

    void menuOk_data();
    void menuOk();
    void menuHiddenRowsKeepTexts();
    void menuReset();
    void menuCancelAndNextOpening();

private:
    // Opens the dialog behind `command` and runs `drive` on it; a dialog the
    // drive leaves open (or a failed check inside it) is closed and fails the test.
    void open(const QString &command, const std::function<void(QDialog *)> &drive);
    // The whole text of the main window's editor. The result checks after each dialog closes
    // compare against it.
    QString text() const { return m_main->editor()->text(); }

    // Declared before m_program, so the program is destroyed before the temporary home.
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<Composition> m_program;
    // Points into m_program and is not owned, so it is valid only while m_program lives.
    MainWindow *m_main = nullptr;
};

// Runs once before all the tests. One program and one main window serve every test, so the dialogs
// keep their objects between tests. This lets the tests check what a second opening shows.
void ElementDialogsB::initTestCase()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    m_main->show();
}

// Runs before each test function and each data row. The editor gets empty text, a saved state and
// write access, so isDocumentModified() and the text comparisons start from nothing.
void ElementDialogsB::init()
{
    m_main->editor()->setWholeText({});
    m_main->editor()->markSaved();
    m_main->editor()->setReadOnly(false);
}

void ElementDialogsB::open(const QString &command, const std::function<void(QDialog *)> &drive)
{
    // The callback runs inside the dialog's modal loop, so these flags carry its outcome back to
    // this function after trigger() returns.
    bool opened = false;
    bool leftOpen = false;
    TestSupport::onNextModal([&](QWidget *window) {
        opened = true;
        auto *dialog = qobject_cast<QDialog *>(window);
        // A failed QVERIFY here returns only from the callback. opened is already true, so the
        // failure is the one reported.
        QVERIFY(dialog);
        drive(dialog);
        if (dialog->isVisible()) {
            // A check that failed inside drive returns from drive early and leaves the dialog
            // visible. leftOpen stays false in that case, so the earlier failure is not followed
            // by a second "stayed open" one. The reject ends the modal loop either way.
            leftOpen = !QTest::currentTestFailed();
            dialog->reject();
        }
    });
    QAction *action = m_main->action(command);
    QVERIFY(action);
    action->trigger();
    // If trigger() opened no modal window, the callback never ran, and this gives the failure
    // message.
    QVERIFY2(opened, qPrintable(command + QStringLiteral(" opened no dialog")));
    QVERIFY2(!leftOpen, "the dialog stayed open");
}

// Caption, client size and the focus chain (Tab visits only the checked radio box of a group).
void ElementDialogsB::layout_data()
{
    // One row per dialog, with the command that opens it.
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
    // An empty tabOrder: no control of the symbols dialog is expected in the walk.
    QTest::newRow("symbols") << "N69" << "Символы" << QSize(167, 121) << QStringList{};
    QTest::newRow("drop-down menu")
        << "N70" << "Вставка выпадающего меню" << QSize(294, 337)
        << numbered("RadioButton", 8) + QStringList{"Edit1", "Edit2"} + numbered("EditName", 8)
               + numbered("EditTitle", 8) + QStringList{"bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
}

void ElementDialogsB::layout()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, tabOrder);

    open(command, [&](QDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), size);
        QStringList walked;
        // The walk starts at the widget after the dialog and stops when the focus chain comes back
        // to the dialog. Widgets that cannot take focus, and widgets whose window is not the
        // dialog, are skipped.
        for (QWidget *w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus && w->window() == dialog)
                walked << w->objectName();
        QCOMPARE(walked, tabOrder);
        // Closing here keeps open() from reporting the dialog as left open.
        dialog->close();
    });
}

void ElementDialogsB::hyperlinkOkAtOnce()
{
    m_main->editor()->setWholeText(QStringLiteral("see here"));
    m_main->editor()->selectRange(4, 8);
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("see <a href=\"http://\"></a>"));
    // The caret ends after the inserted link, which here is the end of the text.
    QCOMPARE(m_main->editor()->caretIndex(), text().size());
    // One undo brings back the selected word, so the replacement counts as a single step.
    m_main->editor()->undo();
    QCOMPARE(text(), QStringLiteral("see here"));
}

void ElementDialogsB::hyperlinkKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("site") << "RadioButton1" << "<a href=\"http://wap.ru/Новости\">Читать</a>";
    QTest::newRow("card") << "RadioButton3" << "<a href=\"#card2\">Читать</a>";
    QTest::newRow("e-mail") << "RadioButton4" << "<a href=\"mailto:почта@wap.ru\">Читать</a>";
}

// The fields of every kind are filled; only the chosen kind's reach the link.
void ElementDialogsB::hyperlinkKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        // Each kind is selected before its edits are typed, because a disabled edit takes no
        // typing. The final click then picks which kind counts.
        click(dialog, "RadioButton1");
        type(dialog, "EditSite", "wap.ru/Новости");
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "card2");
        click(dialog, "RadioButton4");
        type(dialog, "EditEM1", "почта");
        type(dialog, "EditEM2", "wap.ru");
        type(dialog, "EditText", "Читать");
        click(dialog, kind);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void ElementDialogsB::hyperlinkEnabling_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("site") << "RadioButton1" << QStringList{"EditSite"};
    QTest::newRow("file") << "RadioButton2" << QStringList{"EditFiles", "BitBtn11"};
    QTest::newRow("card") << "RadioButton3" << QStringList{"EditCard"};
    QTest::newRow("e-mail") << "RadioButton4" << QStringList{"EditEM1", "EditEM2"};
}

void ElementDialogsB::hyperlinkEnabling()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, targets);
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        // Another kind is chosen first, so each row checks the switch to `kind` and not just the
        // state after opening.
        click(dialog, "RadioButton4");
        click(dialog, "RadioButton2");
        click(dialog, kind);
        QCOMPARE(enabled(dialog, linkTargets), targets);
        QVERIFY(edit(dialog, "EditText")->isEnabled());
        // close() rather than Cancel, so this test inserts nothing and needs no text check.
        dialog->close();
    });
}

// A typed address gives way to the chosen file; cancelling the picker keeps the field.
void ElementDialogsB::hyperlinkFilePicker()
{
    // The dialog object the program keeps. Its picker is replaced before the opening, so that
    // clicking BitBtn11 takes answers from the list instead of showing a file dialog.
    HyperlinkDialog *dialog = m_program->forms().markup.link;
    // The first click takes the path. The second takes an empty string, standing for a cancelled
    // picker.
    QStringList answers{QStringLiteral("/home/user/wap/ring tone.mid"), QString()};
    dialog->picker().replace([&answers] { return answers.takeFirst(); });
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        type(dialog, "EditSite", "typed.ru");
        click(dialog, "RadioButton2");
        click(dialog, "BitBtn11");
        QCOMPARE(edit(dialog, "EditFiles")->text(), QStringLiteral("/home/user/wap/ring tone.mid"));
        click(dialog, "BitBtn11");
        QCOMPARE(edit(dialog, "EditFiles")->text(), QStringLiteral("/home/user/wap/ring tone.mid"));
        type(dialog, "EditText", "Мелодия");
        click(dialog, "bsSkinButton2");
    });
    // The replacement captures `answers` by reference, so it is removed before that list goes out
    // of scope. Later tests then get the real picker again.
    dialog->picker().replace({});
    // Empty means both answers were taken, so the picker was asked once per click.
    QVERIFY(answers.isEmpty());
    QCOMPARE(text(), QStringLiteral("<a href=\"/home/user/wap/ring tone.mid\">Мелодия</a>"));
}

void ElementDialogsB::hyperlinkRealFileDialog()
{
    // The folder and the empty index.wml in it are removed when the test returns. The file exists
    // so the real file dialog can select it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("index.wml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // These are filled inside the picker callback and checked after open() returns, once both
    // dialogs are gone.
    QString title;
    QStringList filters;
    QString preselected;
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        // The hyperlink dialog has no QFileDialog child before the first click on BitBtn11.
        QVERIFY(!dialog->findChild<QFileDialog *>());  // made on first use only
        click(dialog, "RadioButton2");
        // Armed once the picker's own loop runs, so the hyperlink dialog is not taken for it.
        QTimer::singleShot(0, [&] {
            TestSupport::onNextModal([&](QWidget *window) {
                auto *picker = qobject_cast<QFileDialog *>(window);
                QVERIFY(picker);
            title = picker->windowTitle();
            filters = picker->nameFilters();
            preselected = picker->selectedNameFilter();
                // Selecting and accepting the file puts its full path into EditFiles. Pressing OK
                // then writes that path as the href, with an empty link text.
                picker->selectFile(path);
                static_cast<QDialog *>(picker)->accept();
            });
        });
        click(dialog, "BitBtn11");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(title, QStringLiteral("Открыть"));
    QCOMPARE(filters, (QStringList{"WML файлы (*.wml)", "Мелодии (*.mid *.mmf)", "Java файлы (*.jar *.jad)",
                                   "Sis файлы (*.sis)"}));
    QCOMPARE(preselected, filters.value(0));
    QCOMPARE(text(), QStringLiteral("<a href=\"%1\"></a>").arg(path));
}

void ElementDialogsB::hyperlinkCancelAndNextOpening_data()
{
    QTest::addColumn<bool>("titleBar");
    // The row names the way of closing the dialog: the cancel button, or close() as the title
    // bar's close button does it.
    QTest::newRow("Отмена") << false;
    QTest::newRow("title bar close") << true;
}

void ElementDialogsB::hyperlinkCancelAndNextOpening()
{
    QFETCH(bool, titleBar);
    m_main->editor()->setWholeText(QStringLiteral("keep"));
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        type(dialog, "EditSite", "x.ru");
        type(dialog, "EditText", "t");
        // The kind is switched away from site, so the next opening must also restore RadioButton1.
        click(dialog, "RadioButton2");
        if (titleBar)
            dialog->close();
        else
            click(dialog, "bsSkinButton1");
    });
    QCOMPARE(text(), QStringLiteral("keep"));
    // Neither way of closing marks the document modified.
    QVERIFY(!m_main->editor()->isDocumentModified());
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        dialog->close();
    });
}

void ElementDialogsB::hyperlinkReset()
{
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        type(dialog, "EditSite", "a");
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "b");
        click(dialog, "RadioButton4");
        type(dialog, "EditEM1", "c");
        type(dialog, "EditEM2", "d");
        type(dialog, "EditText", "e");
        // The reset button leaves the dialog open and brings back the opening state. OK then
        // writes the default site link.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"http://\"></a>"));
}

void ElementDialogsB::hyperlinkToolbarTwin()
{
    // The toolbar button's action opens the same hyperlink dialog as N64. The object name checks
    // it is that dialog.
    open(QStringLiteral("bsSkinSpeedButton33"), [](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TGipers"));
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "top");
        type(dialog, "EditText", "Вверх");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"#top\">Вверх</a>"));
    // A second opening from the toolbar again starts fresh, and cancelling leaves the earlier link
    // unchanged.
    open(QStringLiteral("bsSkinSpeedButton33"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton1");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"#top\">Вверх</a>"));
}

void ElementDialogsB::fieldOk_data()
{
    QTest::addColumn<QStringList>("typed");  // Edit1 to Edit5
    QTest::addColumn<QString>("expected");
    // Each empty attribute is still written.
    QTest::newRow("empty") << QStringList{{}, {}, {}, {}, {}}
                           << "<input format=\"\" name=\"\" title=\"\" size=\"\" maxlength=\"\"/>";
    // The attribute order differs from the edit order: Edit2 gives format, Edit1 gives name, Edit3
    // gives title, Edit4 gives size and Edit5 gives maxlength. So "login" typed into Edit1 comes
    // out as name="login".
    QTest::newRow("filled") << QStringList{"login", "*M", "Ваше имя", "wide", "20"}
                            << "<input format=\"*M\" name=\"login\" title=\"Ваше имя\" size=\"wide\" maxlength=\"20\"/>";
}

void ElementDialogsB::fieldOk()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    open(QStringLiteral("N65"), [&](QDialog *dialog) {
        QCOMPARE(texts(dialog, fieldEdits), (QStringList{{}, {}, {}, {}, {}}));
        QCOMPARE(enabled(dialog, fieldEdits), fieldEdits);
        // typed is paired with fieldEdits by index, so each row must hold five strings.
        for (int i = 0; i < fieldEdits.size(); ++i)
            type(dialog, fieldEdits[i], typed[i]);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void ElementDialogsB::fieldCancelResetAndNextOpening()
{
    // Three openings in a row: reset then cancel, then close(), then a check that neither left
    // text behind. Nothing is written to the document.
    open(QStringLiteral("N65"), [](QDialog *dialog) {
        for (const QString &name : fieldEdits)
            type(dialog, name, "v");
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
    QCOMPARE(text(), QString());
    QVERIFY(!m_main->editor()->isDocumentModified());
}

void ElementDialogsB::buttonOk_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");
    QTest::newRow("untouched") << "" << "" << "<do type=\"accept\" label=\"\">\r\n<go href=\"http://\"/>\r\n</do>";
    QTest::newRow("filled") << "Далее" << "wap.ru/2.wml"
                            << "<do type=\"accept\" label=\"Далее\">\r\n<go href=\"http://wap.ru/2.wml\"/>\r\n</do>";
}

void ElementDialogsB::buttonOk()
{
    QFETCH(QString, label);
    QFETCH(QString, link);
    QFETCH(QString, expected);
    open(QStringLiteral("N66"), [&](QDialog *dialog) {
        // The button dialog has only two buttons, unlike the dialogs that have a third, reset
        // button.
        QVERIFY(!dialog->findChild<QPushButton *>("bsSkinButton3"));
        QCOMPARE(texts(dialog, {"Edit1", "Edit2"}), (QStringList{{}, "http://"}));
        type(dialog, "Edit1", label);
        type(dialog, "Edit2", link);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void ElementDialogsB::buttonInsideLine()
{
    m_main->editor()->setWholeText(QStringLiteral("before|after"));
    // Caret index 7 is just after "before|". The block goes in there, and the text after the caret
    // follows its last line.
    m_main->editor()->setCaretIndex(7);
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        type(dialog, "Edit1", "OK");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("before|<do type=\"accept\" label=\"OK\">\r\n<go href=\"http://\"/>\r\n</do>after"));
    // The two CRLFs inside the block split the single line into three.
    QCOMPARE(m_main->editor()->lines(), 3);
}

void ElementDialogsB::buttonCloseAndNextOpening()
{
    open(QStringLiteral("N66"), [](QDialog *dialog) {
        type(dialog, "Edit1", "label");
        // Clearing the prefilled link, like the typed label, must not carry over to the next
        // opening.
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

void ElementDialogsB::eventDesignedPlace()
{
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        // The event dialog opens at a fixed point, (272, 268), as the position check expects.
        QCOMPARE(dialog->pos(), QPoint(272, 268));
        dialog->close();
    });
}

void ElementDialogsB::eventKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // An empty kind means nothing is clicked or typed. The block then has an empty line between
    // its tags.
    QTest::newRow("untouched") << "" << "<onevent type=\"OnEnterForward\">\r\n\r\n</onevent>";
    QTest::newRow("enter forward") << "RadioButton2"
                                   << "<onevent type=\"OnEnterForward\">\r\n<go href=\"#f\"/>\r\n</onevent>";
    QTest::newRow("enter backward") << "RadioButton1"
                                    << "<onevent type=\"OnEnterBackward\">\r\n<go href=\"#b\"/>\r\n</onevent>";
    QTest::newRow("timer") << "RadioButton4" << "<onevent type=\"OnTimer\">\r\n<go href=\"#t\"/>\r\n</onevent>";
    QTest::newRow("pick") << "RadioButton3" << "<onevent type=\"OnPick\">\r\n<go href=\"#p\"/>\r\n</onevent>";
}

// Every kind's edit is filled in turn; only the chosen kind's text is written.
void ElementDialogsB::eventKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    open(QStringLiteral("N62"), [&](QDialog *dialog) {
        expectEventStart(dialog);
        // For each box in turn, clicking it must enable only its own edit. That edit then gets a
        // go element naming its letter, for example "<go href=\"#f\"/>" for RadioButton2.
        if (!kind.isEmpty()) {
            const QStringList boxes{"RadioButton2", "RadioButton1", "RadioButton4", "RadioButton3"};
            const QStringList contents{"f", "b", "t", "p"};
            for (int i = 0; i < boxes.size(); ++i) {
                click(dialog, boxes[i]);
                QCOMPARE(enabled(dialog, eventEdits), QStringList{eventEdits[i]});
                type(dialog, eventEdits[i], QStringLiteral("<go href=\"#%1\"/>").arg(contents[i]));
            }
            click(dialog, kind);
        }
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void ElementDialogsB::eventCancelAndNextOpening()
{
    // Text typed under two kinds and then cancelled must not show in the next opening. That
    // opening is closed with close().
    open(QStringLiteral("N62"), [](QDialog *dialog) {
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
    QCOMPARE(text(), QString());
    // After "ОК" too, the next opening starts afresh.
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        expectEventStart(dialog);
        click(dialog, "RadioButton1");
        // The typed element is written as the block's middle line, unchanged.
        type(dialog, "Editonenterbackward", "<prev/>");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<onevent type=\"OnEnterBackward\">\r\n<prev/>\r\n</onevent>"));
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        expectEventStart(dialog);
        dialog->close();
    });
}

void ElementDialogsB::eventReset()
{
    open(QStringLiteral("N62"), [](QDialog *dialog) {
        type(dialog, "Editonenterforward", "a");
        click(dialog, "RadioButton4");
        type(dialog, "Editontimer", "b");
        // Reset brings back OnEnterForward with empty edits. OK then writes the empty block.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectEventStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<onevent type=\"OnEnterForward\">\r\n\r\n</onevent>"));
}

void ElementDialogsB::symbolButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("reference");
    // Indexed by button number minus one: bsSkinSpeedButton1 inserts the first reference, and so
    // on up to bsSkinSpeedButton24.
    const char *references[] = {
        "&iexcl;",  "&cent;",   "&pound;", "&sect;",   "&not;",   "&#8249;", "&copy;",  "&laquo;",
        "&raquo;",  "&reg;",    "&#402;",  "&#8250;",  "&plusmn;", "&Oslash;", "&aelig;", "&divide;",
        "&#710;",   "&yen;",    "&#8224;", "&#8225;",  "&#8226;", "&#8482;", "&#732;",  "&#339;"};
    for (int i = 0; i < 24; ++i) {
        const QString name = QStringLiteral("bsSkinSpeedButton%1").arg(i + 1);
        // The buttons are laid out six to a row on a 24-pixel pitch from (8, 8). For example, i =
        // 7 (bsSkinSpeedButton8) gives column 1 and row 1, so the button is at (32, 32).
        QTest::newRow(qPrintable(name)) << name << QPoint(8 + 24 * (i % 6), 8 + 24 * (i / 6))
                                        << QString::fromLatin1(references[i]);
    }
}

void ElementDialogsB::symbolButtons()
{
    QFETCH(QString, button);
    QFETCH(QPoint, place);
    QFETCH(QString, reference);
    open(QStringLiteral("N69"), [&](QDialog *dialog) {
        auto *speedButton = child<QToolButton>(dialog, button);
        // Each button is 25 by 25, one pixel wider than the pitch, so neighbouring buttons overlap
        // by one pixel.
        QCOMPARE(speedButton->geometry(), QRect(place, QSize(25, 25)));
        QVERIFY(speedButton->text().isEmpty());
        // A real mouse click, not click(), so the placed button must be hit at its position. The
        // reference is in the text while the dialog is still open.
        QTest::mouseClick(speedButton, Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(text(), reference);
        dialog->close();
    });
    QCOMPARE(text(), reference);
}

// Each button shows its own character, drawn on a 17 x 17 picture.
void ElementDialogsB::symbolPictures()
{
    // Holds a hash of each picture's bytes. Twenty-four distinct hashes means no two buttons share
    // a picture.
    QSet<size_t> distinct;
    for (int i = 1; i <= 24; ++i) {
        // The dialog is read without being opened; its buttons and icons already exist.
        auto *button = child<QToolButton>(m_program->forms().markup.symbols, QStringLiteral("bsSkinSpeedButton%1").arg(i));
        QCOMPARE(button->iconSize(), QSize(17, 17));
        const QImage image = button->icon().pixmap(QSize(17, 17)).toImage();
        QCOMPARE(image.size(), QSize(17, 17));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        QVERIFY2(inked > 0, qPrintable(button->objectName() + QStringLiteral(" shows nothing")));
        distinct.insert(qHashBits(image.constBits(), image.sizeInBytes()));
    }
    QCOMPARE(distinct.size(), 24);
}

void ElementDialogsB::symbolsInARow()
{
    m_main->editor()->setWholeText(QStringLiteral("x SEL y"));
    // Selects "SEL" (indexes 2 to 5). The first symbol replaces it, and the second goes in at the
    // caret.
    m_main->editor()->selectRange(2, 5);
    open(QStringLiteral("bsSkinSpeedButton38"), [this](QDialog *dialog) {
        click(dialog, "bsSkinSpeedButton7");
        QCOMPARE(text(), QStringLiteral("x &copy; y"));
        click(dialog, "bsSkinSpeedButton10");
        QCOMPARE(text(), QStringLiteral("x &copy;&reg; y"));
        // "x " is 2 characters, "&copy;" is 6 and "&reg;" is 5, so the caret sits at 2 + 6 + 5 =
        // 13, just after the second reference.
        QCOMPARE(m_main->editor()->caretIndex(), 13);
        QVERIFY(dialog->isVisible());
        dialog->close();
    });
    // Each click is its own undo step.
    m_main->editor()->undo();
    QCOMPARE(text(), QStringLiteral("x &copy; y"));
    m_main->editor()->undo();
    QCOMPARE(text(), QStringLiteral("x SEL y"));
}

// Closing writes nothing, and reopening does not make a click write twice.
void ElementDialogsB::symbolsClosedUntouched()
{
    // Closing without a click writes nothing and leaves the document unmodified.
    open(QStringLiteral("N69"), [](QDialog *dialog) { dialog->close(); });
    QCOMPARE(text(), QString());
    QVERIFY(!m_main->editor()->isDocumentModified());
    open(QStringLiteral("N69"), [](QDialog *dialog) {
        click(dialog, "bsSkinSpeedButton22");
        dialog->close();
    });
    QCOMPARE(text(), QStringLiteral("&#8482;"));
    // Emitted by hand after the dialog has closed. The text must stay the same: nothing beyond the
    // one click reaches the editor.
    emit m_program->forms().markup.symbols->symbolChosen(QStringLiteral("&yen;"));
    QCOMPARE(text(), QStringLiteral("&#8482;"));
}

void ElementDialogsB::menuOk_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("typed");  // Edit1, Edit2, then value and text of each row
    QTest::addColumn<QString>("expected");
    // With no row chosen, the menu still gets one empty option.
    QTest::newRow("untouched") << 0 << QStringList{}
                               << "<select name=\"\" title=\"\">\r\n<option value=\"\"></option>\r\n</select>";
    QTest::newRow("two items") << 2 << QStringList{"city", "Город", "msk", "Москва", "spb", "Петербург"}
                               << "<select name=\"city\" title=\"Город\">\r\n"
                                  "<option value=\"msk\">Москва</option>\r\n"
                                  "<option value=\"spb\">Петербург</option>\r\n"
                                  "</select>";
    // An empty row in the middle is written as an empty option, not skipped.
    QTest::newRow("empty middle row") << 3 << QStringList{"n", "t", "a", "A", "", "", "c", "C"}
                                      << "<select name=\"n\" title=\"t\">\r\n"
                                         "<option value=\"a\">A</option>\r\n"
                                         "<option value=\"\"></option>\r\n"
                                         "<option value=\"c\">C</option>\r\n"
                                         "</select>";
    // The eight-row case is built in a loop: each row i has value "vi" and a text ending in i,
    // matching the expected options.
    QStringList eight{"m", "M"};
    QString expected = QStringLiteral("<select name=\"m\" title=\"M\">\r\n");
    for (int i = 1; i <= 8; ++i) {
        eight << QStringLiteral("v%1").arg(i) << QStringLiteral("Пункт %1").arg(i);
        expected += QStringLiteral("<option value=\"v%1\">Пункт %1</option>\r\n").arg(i);
    }
    QTest::newRow("eight items") << 8 << eight << expected + QStringLiteral("</select>");
}

void ElementDialogsB::menuOk()
{
    QFETCH(int, count);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        if (count > 0) {
            // RadioButtonN chooses N items and enables rows 1 to N. Rows above N stay disabled and
            // get no typing.
            click(dialog, QStringLiteral("RadioButton%1").arg(count));
            QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(count));
            // typed holds Edit1 and Edit2 first, then a value and a text per row, so row i reads
            // indexes 2i and 2i+1. For example, row 2 reads indexes 4 and 5.
            type(dialog, "Edit1", typed.value(0));
            type(dialog, "Edit2", typed.value(1));
            for (int i = 1; i <= count; ++i) {
                type(dialog, QStringLiteral("EditName%1").arg(i), typed.value(2 * i));
                type(dialog, QStringLiteral("EditTitle%1").arg(i), typed.value(2 * i + 1));
            }
        }
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void ElementDialogsB::menuHiddenRowsKeepTexts()
{
    // Runs twice in one test without a data table, so init() is called by hand to clear the editor
    // for the second pass.
    for (const bool again : {false, true}) {
        init();
        open(QStringLiteral("N70"), [&](QDialog *dialog) {
            click(dialog, "RadioButton5");
            for (int i = 1; i <= 5; ++i) {
                type(dialog, QStringLiteral("EditName%1").arg(i), QString::number(i));
                type(dialog, QStringLiteral("EditTitle%1").arg(i), QStringLiteral("t%1").arg(i));
            }
            click(dialog, "RadioButton3");
            QCOMPARE(enabled(dialog, comBoxRows), comBoxRowsUpTo(3));
            // Rows disabled by choosing fewer items keep their typed texts.
            QCOMPARE(edit(dialog, "EditName5")->text(), QStringLiteral("5"));
            QCOMPARE(edit(dialog, "EditTitle4")->text(), QStringLiteral("t4"));
            if (again)
                click(dialog, "RadioButton5");
            click(dialog, "bsSkinButton2");
        });
        QString expected = QStringLiteral("<select name=\"\" title=\"\">\r\n");
        // Choosing three items writes only rows 1 to 3. Choosing five again brings rows 4 and 5
        // back with their kept texts.
        for (int i = 1; i <= (again ? 5 : 3); ++i)
            expected += QStringLiteral("<option value=\"%1\">t%1</option>\r\n").arg(i);
        QCOMPARE(text(), expected + QStringLiteral("</select>"));
    }
}

void ElementDialogsB::menuReset()
{
    open(QStringLiteral("N70"), [](QDialog *dialog) {
        click(dialog, "RadioButton8");
        type(dialog, "Edit1", "n");
        type(dialog, "Edit2", "t");
        // Eight items are chosen first, so every row edit is enabled and takes the typing.
        for (const QString &name : comBoxRows)
            type(dialog, name, "x");
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectMenuStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<select name=\"\" title=\"\">\r\n<option value=\"\"></option>\r\n</select>"));
}

void ElementDialogsB::menuCancelAndNextOpening()
{
    // With six items chosen, the typing into rows 7 and 8 is dropped because those edits are
    // disabled. Edit2 stays empty.
    const auto fill = [](QDialog *dialog) {
        click(dialog, "RadioButton6");
        type(dialog, "Edit1", "n");
        for (const QString &name : comBoxRows)
            type(dialog, name, "x");
    };
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        fill(dialog);
        click(dialog, "bsSkinButton1");
    });
    // The toolbar's twin command opens the same menu dialog, and after the cancel it must show the
    // fresh state.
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
    // Only the six enabled rows are written as options.
    QCOMPARE(text().count(QStringLiteral("<option")), 6);
    open(QStringLiteral("N70"), [&](QDialog *dialog) {
        expectMenuStart(dialog);
        dialog->close();
    });
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(ElementDialogsB)
#include "tst_element_dialogs_b.moc"
