// The timer, image, horizontal line and table dialogs, launched from the real
// main window's menu and driven by their buttons.
#include "TestSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "markup/dialogs/ImageDialog.h"
#include "markup/dialogs/TimerDialog.h"
#include "widgets/ColorList.h"
#include "widgets/SpinEdit.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Exercises four element-insertion dialogs end to end. Each test builds a whole Composition under
// a temporary home, shows its main window, triggers a menu action by name, and drives the modal
// dialog that opens through its named child controls. Every test goes through open(), which arms
// TestSupport::onNextModal before triggering, so the driving code runs while the dialog is modal.
// The checks then look at the editor's text, caret and modified flag. The helpers in the anonymous
// namespace find controls by object name, type text key by key, and read values back from spin
// edits, colour lists or line edits.
class TstElementDialogsA : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogsShowTheirCaptionAndSize_data();
    void dialogsShowTheirCaptionAndSize();
    void tabOrder_data();
    void tabOrder();

    void timerOkAtOnce();
    void timerFilledWithPickedPage();
    void timerCancelAndCloseInsertNothingAndReopenCleared();
    void timerPickerIsAnOpenDialogForWmlFiles();
    void enterInAFieldPressesNoButton();

    void imageOkAtOnce();
    void imageSources_data();
    void imageSources();
    void imageEnablingFollowsTheSource();
    void imagePickerWritesTheFullPath();
    void imageResetRestoresAndStaysOpen();
    void imageCancelAndCloseInsertNothingAndReopenCleared();

    void lineOkAtOnce();
    void lineFilled();
    void lineCancelAndCloseInsertNothingAndReopenCleared();

    void tableFinishedAtOnce();
    void tableCenteredTwoByTwo();
    void tableRowsFollowColumnsSetAfterThem();
    void tableEmptiedWidth();
    void tableCancelAndCloseInsertNothingAndReopenCleared();

private:
    // Dereferences the editor of the shown main window, so it is only usable between init and
    // cleanup, while m_main is set.
    Edit &edit() { return *m_main->editor(); }
    // Triggers `command` and runs `drive` on the modal dialog it opens; the
    // dialog is closed afterwards if `drive` left it open.
    void open(const char *command, const std::function<void(QWidget *)> &drive);

    // Owns the temporary home; it is created before the Composition and reset after it.
    std::unique_ptr<TestSupport::TempHome> m_home;
    // Owns the whole application; the window and the dialog forms with their pickers are all
    // reached through it.
    std::unique_ptr<Composition> m_program;
    // Non-owning pointer into m_program's window, cleared in cleanup once the Composition is gone.
    MainWindow *m_main = nullptr;
};

namespace {

// Searches all descendants by object name and type, so a name found on a widget of another type
// also counts as missing. qFatal is used because QVERIFY can only return from a void function, and
// this one returns a pointer that every caller dereferences at once.
template<typename T = QWidget>
T *find(QWidget *dialog, const char *name)
{
    auto *control = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

// Clicks the centre of the named push button; a name that is not a QPushButton aborts the run
// through find.
void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(find<QPushButton>(dialog, button), Qt::LeftButton);
}

// Replaces a field's content the way a user would. For a SpinEdit the keys go to its inner line
// edit, and any line edit has its text selected first so the first character overwrites it. Each
// character is sent as its own key event, so validators filter the input: typing "-1x2" into the
// timer value ends up as "-12". For other targets, such as a colour list, nothing is selected
// beforehand.
void type(QWidget *dialog, const char *field, const QString &text)
{
    QWidget *target = find(dialog, field);
    if (auto *spin = qobject_cast<SpinEdit *>(target))
        target = spin->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Reads a field as it is shown: the text of a spin edit, the colour name of a ColorList such as
// "Black", and otherwise the text of a QLineEdit. Any other control type aborts the run inside
// find.
QString text(QWidget *dialog, const char *field)
{
    QWidget *control = find(dialog, field);
    if (auto *spin = qobject_cast<SpinEdit *>(control))
        return spin->text();
    if (auto *colors = qobject_cast<ColorList *>(control))
        return colors->text();
    return find<QLineEdit>(dialog, field)->text();
}

// isEnabled is false when the control or any of its parents is disabled.
bool enabled(QWidget *dialog, const char *control)
{
    return find(dialog, control)->isEnabled();
}

// Requires the control to be a QRadioButton; any other type aborts the run through find.
bool checked(QWidget *dialog, const char *box)
{
    return find<QRadioButton>(dialog, box)->isChecked();
}

// Joins the parts with CRLF and adds no trailing break, so {"a", "b"} gives "a\r\nb", the same
// form the editor's inserted markup is compared in.
QString lines(std::initializer_list<const char *> parts)
{
    QStringList joined;
    for (const char *part : parts)
        joined << QString::fromUtf8(part);
    return joined.join(QStringLiteral("\r\n"));
}

// Runs `action` on the file dialog once one is shown over the open dialog.
void onFileDialog(std::function<void(QFileDialog *)> action, int triesLeft = 500)
{
    // The picker button is pressed inside the dialog's modal loop and blocks until the file dialog
    // closes, so the check is polled by timer, every 10 ms for up to 500 retries. The lambda
    // copies action and triesLeft because this function returns long before the timer fires. If no
    // visible file dialog ever appears it stops silently, and the caller's own checks fail.
    QTimer::singleShot(10, qApp, [action, triesLeft] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (files && files->isVisible())
            action(files);
        else if (triesLeft > 0)
            onFileDialog(action, triesLeft - 1);
    });
}

// The opening tag that the table dialog produces from its untouched defaults; two tests compare
// against it.
const QString openedTableTag = QStringLiteral(
    "<table align=\"left\" width = \"50\" height = \"50\" border = \"1\" bordercolor = \"Black\" "
    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"0\">");

} // namespace

// The home is set up first and the editor is emptied after the window is shown, so each test
// starts from an empty, unmodified document.
void TstElementDialogsA::init()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    m_main->show();
    edit().setWholeText(QString());
}

void TstElementDialogsA::cleanup()
{
    // The Composition goes first because m_main points into it, and the home outlives it.
    m_program.reset();
    m_main = nullptr;
    m_home.reset();
}

void TstElementDialogsA::open(const char *command, const std::function<void(QWidget *)> &drive)
{
    bool seen = false;
    // The callback must be registered before trigger(): the dialog's exec blocks trigger() until
    // the dialog closes, so the callback can only run inside that modal loop. A failing QVERIFY or
    // QCOMPARE inside drive returns only from the lambda. The dialog is still closed, and the
    // failure is still recorded.
    TestSupport::onNextModal([&](QWidget *dialog) {
        seen = true;
        drive(dialog);
        // Closing whatever drive left open is what lets trigger() return, so a test that only
        // inspects the dialog does not hang.
        if (dialog->isVisible())
            dialog->close();
    });
    m_main->action(QString::fromLatin1(command))->trigger();
    // seen stays false when the action opens no modal widget, and the failure message names the
    // command.
    QVERIFY2(seen, command);
}

void TstElementDialogsA::dialogsShowTheirCaptionAndSize_data()
{
    // Each row gives the action to trigger, the dialog's object name, its window title and its
    // exact size in pixels.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::newRow("timer") << "N68" << "TTimer" << "Вставка таймера" << QSize(344, 121);
    QTest::newRow("image") << "N67" << "TPicture" << "Вставка изображения" << QSize(343, 332);
    QTest::newRow("line") << "N59" << "TLine" << "Вставка линии" << QSize(272, 172);
    QTest::newRow("table") << "N97" << "TTable" << "Вставка таблицы" << QSize(280, 253);
}

void TstElementDialogsA::dialogsShowTheirCaptionAndSize()
{
    QFETCH(QString, command);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QWidget *shown = nullptr;
    QPoint centre;
    open(command.toLatin1().constData(), [&](QWidget *dialog) {
        shown = dialog;
        centre = dialog->geometry().center();
    });
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), form);
    QCOMPARE(shown->windowTitle(), caption);
    QCOMPARE(shown->size(), size);
    // The dialog must be centred on the main window's frame, within 4 pixels of Manhattan distance
    // to allow for rounding.
    QVERIFY((centre - m_main->frameGeometry().center()).manhattanLength() <= 4);
}

void TstElementDialogsA::tabOrder_data()
{
    // Each order starts with the control that gets focus first and lists the following controls in
    // Tab order.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("timer") << "N68" << QStringList{"Edit1", "Edit2", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"};
    // The disabled controls of the other sources are skipped.
    QTest::newRow("image") << "N67"
                           << QStringList{"RadioButton1", "Edit1", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3",
                                          "BitBtn11", "Edit3"};
    QTest::newRow("line") << "N59"
                          << QStringList{"bsSkinButton1", "bsSkinButton2", "bsSkinCheckRadioBox1", "bsSkinSpinEdit1",
                                         "bsSkinSpinEdit2", "bsSkinEdit1"};
    QTest::newRow("table") << "N97"
                           << QStringList{"EditKolStol", "EditKolStrok", "Widtht", "height", "EditName", "left",
                                          "btnnext", "bsSkinButton1"};
}

// Pressing Tab from the first control visits the controls in this order.
void TstElementDialogsA::tabOrder()
{
    QFETCH(QString, command);
    QFETCH(QStringList, order);
    QStringList visited;
    open(command.toLatin1().constData(), [&](QWidget *dialog) {
        // Without an active window, setFocus may not make the control the focus widget.
        // focusWidget() would then be null, the loop would stop early, and the comparison would
        // fail.
        QApplication::setActiveWindow(dialog);
        find(dialog, order.first().toLatin1().constData())->setFocus(Qt::TabFocusReason);
        // Exactly order.size() controls are recorded, so whether focus wraps back to the first
        // control is not checked.
        for (qsizetype i = 0; i < order.size(); ++i) {
            QWidget *at = QApplication::focusWidget();
            if (!at)
                break;
            // A spin box is named on itself, not on its line edit.
            QWidget *named = qobject_cast<SpinEdit *>(at->parentWidget()) ? at->parentWidget() : at;
            visited << named->objectName();
            QTest::keyClick(at, Qt::Key_Tab);
        }
    });
    QCOMPARE(visited, order);
}

// With untouched defaults the card has an empty ontimer and a value of 0. The caret ends after the
// inserted text, and the document counts as modified.
void TstElementDialogsA::timerOkAtOnce()
{
    open("N68", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    QCOMPARE(edit().text(), lines({"<card id=\"MainCard\" ontimer=\"\">", "<timer value=\"0\"/>", "</card>"}));
    QCOMPARE(edit().caretIndex(), edit().characterCount());
    QVERIFY(edit().isDocumentModified());
}

void TstElementDialogsA::timerFilledWithPickedPage()
{
    // Replacing the picker with a function that returns a fixed path keeps a real file dialog from
    // opening. The returned path overwrites the page field, and its space is written into the
    // attribute as it is.
    m_program->forms().markup.timer->picker().replace([] { return QStringLiteral("/srv/wap/next page.wml"); });
    open("N68", [](QWidget *dialog) {
        QCOMPARE(find<QPushButton>(dialog, "bsSkinButton1")->text(), QStringLiteral("Выбрать..."));
        QCOMPARE(find<QPushButton>(dialog, "bsSkinButton3")->text(), QStringLiteral("Отмена"));
        // The x is filtered out of the value field, so "-1x2" becomes -12 in the markup.
        type(dialog, "Edit1", QStringLiteral("-1x2"));
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), lines({"<card id=\"MainCard\" ontimer=\"/srv/wap/next page.wml\">",
                                   "<timer value=\"-12\"/>", "</card>"}));

    // A cancelled picker keeps what the field held.
    edit().setWholeText(QString());
    m_program->forms().markup.timer->picker().replace([] { return QString(); });
    open("N68", [](QWidget *dialog) {
        type(dialog, "Edit2", QStringLiteral("#two"));
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QVERIFY2(edit().text().startsWith(QStringLiteral("<card id=\"MainCard\" ontimer=\"#two\">")), qPrintable(edit().text()));
}

// The timer dialog's third button and closing its window both leave the editor empty and
// unmodified. Reopening shows the defaults again, "0" and an empty page, rather than what was
// typed before.
void TstElementDialogsA::timerCancelAndCloseInsertNothingAndReopenCleared()
{
    open("N68", [](QWidget *dialog) {
        type(dialog, "Edit1", QStringLiteral("9"));
        type(dialog, "Edit2", QStringLiteral("x.wml"));
        click(dialog, "bsSkinButton3");
    });
    open("N68", [](QWidget *dialog) {
        QCOMPARE(text(dialog, "Edit1"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "Edit2"), QString());
        type(dialog, "Edit2", QStringLiteral("y.wml"));
        dialog->close();
    });
    QCOMPARE(edit().text(), QString());
    QVERIFY(!edit().isDocumentModified());
}

// The real file dialog: its title and filter, and the full path it gives back.
void TstElementDialogsA::timerPickerIsAnOpenDialogForWmlFiles()
{
    // The file is created because the picker must be in ExistingFile mode; QTemporaryDir removes
    // the folder when the function returns.
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("next.wml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString title;
    QStringList shownFilters;
    open("N68", [&](QWidget *dialog) {
        // Scheduled before the picker button is clicked, because that click blocks until the file
        // dialog is closed.
        onFileDialog([&](QFileDialog *files) {
            title = files->windowTitle();
            // "fileTypeCombo" and "fileNameEdit" are children of Qt's widget-based file dialog. If
            // the combo is not found, shownFilters stays empty and the filter comparison fails.
            auto *types = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; types && i < types->count(); ++i)
                shownFilters << types->itemText(i);
            QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
            // Typed into the name field as a user would.
            files->setDirectory(folder.path());
            find<QLineEdit>(files, "fileNameEdit")->setText(QStringLiteral("next.wml"));
            static_cast<QDialog *>(files)->accept();  // as the Open button does
            // If accepting did not close the file dialog, rejecting it lets the picker call return
            // instead of blocking the test.
            if (files->isVisible())
                files->reject();
        });
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(title, QStringLiteral("Открыть"));
    QCOMPARE(shownFilters, QStringList{"WML файлы (*.wml)"});
    QVERIFY2(edit().text().startsWith(QStringLiteral("<card id=\"MainCard\" ontimer=\"") + path + QStringLiteral("\">")),
             qPrintable(edit().text()));
}

// Return in a text field must neither press a button nor start the picker. The counter proves the
// picker was never called, and the dialog is still visible afterwards. The second half repeats
// this for the image dialog's alternative text field. Its OK click then appends an empty image tag
// after the timer card.
void TstElementDialogsA::enterInAFieldPressesNoButton()
{
    int picked = 0;
    m_program->forms().markup.timer->picker().replace([&picked] { ++picked; return QString(); });
    bool stayedOpen = false;
    open("N68", [&](QWidget *dialog) {
        QApplication::setActiveWindow(dialog);
        find(dialog, "Edit2")->setFocus();
        QTest::keyClick(find(dialog, "Edit2"), Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        click(dialog, "bsSkinButton2");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(picked, 0);
    open("N67", [&](QWidget *dialog) {
        QApplication::setActiveWindow(dialog);
        find(dialog, "Edit3")->setFocus();
        QTest::keyClick(find(dialog, "Edit3"), Qt::Key_Return);
        stayedOpen = dialog->isVisible();
        click(dialog, "bsSkinButton2");
    });
    QVERIFY(stayedOpen);
    QVERIFY(edit().text().endsWith(QStringLiteral("<img src=\"\" alt=\"\"/>")));
}

// With the file source chosen by default and nothing typed, both attributes are written empty.
void TstElementDialogsA::imageOkAtOnce()
{
    open("N67", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    QCOMPARE(edit().text(), QStringLiteral("<img src=\"\" alt=\"\"/>"));
}

void TstElementDialogsA::imageSources_data()
{
    // Each row gives the radio button to choose last, whether every field of every source is
    // filled first, and the exact markup expected.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("snippet");
    QTest::newRow("address untouched") << "RadioButton2" << false << "<img src=\"http://\" alt=\"\"/>";
    // Untouched, the own-image source writes 32 by 32 and Black, which are the dialog's defaults.
    QTest::newRow("own untouched")
        << "RadioButton3" << false
        << "<img src=\"\" alt=\"\" name=\"\" width=\"32\" height=\"32\" style=\"background-color: Black\" />";
    QTest::newRow("file filled") << "RadioButton1" << true << "<img src=\"f.gif\" alt=\"Лого\"/>";
    QTest::newRow("address filled") << "RadioButton2" << true << "<img src=\"http://x.ru/a.png\" alt=\"Лого\"/>";
    QTest::newRow("own filled")
        << "RadioButton3" << true
        << "<img src=\"\" alt=\"Лого\" name=\"pic\" width=\"-5\" height=\"33\" style=\"background-color: Fuchsia\" />";
}

// Every field is filled; only those of the chosen source and the alternative text count.
void TstElementDialogsA::imageSources()
{
    QFETCH(QString, source);
    QFETCH(bool, fill);
    QFETCH(QString, snippet);
    open("N67", [&](QWidget *dialog) {
        if (fill) {
            for (const char *box : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
                // Each source is selected in turn so that its controls are enabled and can be
                // typed into; a disabled field receives no key events.
                QTest::mouseClick(find(dialog, box), Qt::LeftButton, {}, QPoint(5, 8));
                if (enabled(dialog, "Edit1"))
                    type(dialog, "Edit1", QStringLiteral("f.gif"));
                if (enabled(dialog, "Edit2"))
                    type(dialog, "Edit2", QStringLiteral("http://x.ru/a.png"));
                if (enabled(dialog, "Edit4")) {
                    type(dialog, "Edit4", QStringLiteral("pic"));
                    type(dialog, "EditWidth", QStringLiteral("-5"));
                    // One Up key raises the height from its default 32 to the expected 33.
                    QTest::keyClick(find<SpinEdit>(dialog, "EditHeight")->lineEdit(), Qt::Key_Up);
                    find<ColorList>(dialog, "EditColor")->setColor(0xFF00FF);
                }
            }
            type(dialog, "Edit3", QString::fromUtf8("Лого"));
        }
        // Choosing the source last decides which of the filled fields end up in the markup.
        QTest::mouseClick(find(dialog, source.toLatin1().constData()), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(checked(dialog, source.toLatin1().constData()));
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), snippet);
}

void TstElementDialogsA::imageEnablingFollowsTheSource()
{
    const QList<const char *> file{"Edit1", "BitBtn11"};
    const QList<const char *> address{"Edit2"};
    const QList<const char *> own{"Edit4", "EditWidth", "EditHeight", "EditColor"};
    // Each group must be enabled exactly when it is the `on` list. The three lists hold different
    // names, so list equality tells the groups apart. The alternative text field and the three
    // buttons stay enabled whatever the source.
    const auto expect = [&](QWidget *dialog, const QList<const char *> &on) {
        for (const auto &group : {file, address, own})
            for (const char *control : group)
                QVERIFY2(enabled(dialog, control) == (group == on), control);
        for (const char *always : {"Edit3", "bsSkinButton1", "bsSkinButton2", "bsSkinButton3"})
            QVERIFY2(enabled(dialog, always), always);
    };
    open("N67", [&](QWidget *dialog) {
        expect(dialog, file);
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        expect(dialog, own);
        QTest::mouseClick(find(dialog, "RadioButton2"), Qt::LeftButton, {}, QPoint(5, 8));
        expect(dialog, address);
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        // Cancelling with the own-image source chosen, then reopening, shows the file source
        // again, so the dialog resets on each opening.
        click(dialog, "bsSkinButton1");
    });
    open("N67", [&](QWidget *dialog) { expect(dialog, file); });
}

void TstElementDialogsA::imagePickerWritesTheFullPath()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("logo.wbmp"));
    // The picker's title and filters are read from the dialog object without opening a file
    // dialog. Only afterwards is the picker replaced to return the full path.
    ImageDialog &dialog = *m_program->forms().markup.image;
    QCOMPARE(dialog.picker().title(), QStringLiteral("Открыть изображение"));
    QCOMPARE(dialog.picker().filters(),
             QStringList{"Изображения (*.jpg;*.gif;*.bmp;*.wbmp) (*.jpg *.wbmp *.gif *.bmp)"});
    dialog.picker().replace([path] { return path; });
    open("N67", [](QWidget *shown) {
        click(shown, "BitBtn11");
        click(shown, "bsSkinButton2");
    });
    // The path from the BitBtn11 picker is written into src whole, directory included.
    QCOMPARE(edit().text(), QStringLiteral("<img src=\"") + path + QStringLiteral("\" alt=\"\"/>"));
}

// In the image dialog the third button restores every default and leaves the dialog open. The
// first button then closes it without inserting anything.
void TstElementDialogsA::imageResetRestoresAndStaysOpen()
{
    bool stayedOpen = false;
    open("N67", [&](QWidget *dialog) {
        type(dialog, "Edit1", QStringLiteral("a.gif"));
        type(dialog, "Edit3", QStringLiteral("alt"));
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        type(dialog, "Edit4", QStringLiteral("n"));
        type(dialog, "EditWidth", QStringLiteral("7"));
        find<ColorList>(dialog, "EditColor")->setColor(0x00FFFF);
        click(dialog, "bsSkinButton3");
        stayedOpen = dialog->isVisible();
        QVERIFY(checked(dialog, "RadioButton1"));
        QVERIFY(enabled(dialog, "Edit1"));
        QVERIFY(!enabled(dialog, "EditColor"));
        QCOMPARE(text(dialog, "Edit1"), QString());
        QCOMPARE(text(dialog, "Edit2"), QStringLiteral("http://"));
        QCOMPARE(text(dialog, "Edit4"), QString());
        QCOMPARE(text(dialog, "EditWidth"), QStringLiteral("32"));
        QCOMPARE(text(dialog, "EditHeight"), QStringLiteral("32"));
        QCOMPARE(text(dialog, "EditColor"), QStringLiteral("Black"));
        QCOMPARE(text(dialog, "Edit3"), QString());
        click(dialog, "bsSkinButton1");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(edit().text(), QString());
}

void TstElementDialogsA::imageCancelAndCloseInsertNothingAndReopenCleared()
{
    // The first button cancels, and the changed height, colour and alternative text must not
    // survive into the next opening.
    open("N67", [](QWidget *dialog) {
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        type(dialog, "EditHeight", QStringLiteral("1"));
        find<ColorList>(dialog, "EditColor")->setColor(0xFF0000);
        type(dialog, "Edit3", QStringLiteral("t"));
        click(dialog, "bsSkinButton1");
    });
    open("N67", [](QWidget *dialog) {
        QVERIFY(checked(dialog, "RadioButton1"));
        QVERIFY(!enabled(dialog, "EditColor"));
        QCOMPARE(text(dialog, "EditHeight"), QStringLiteral("32"));
        QCOMPARE(text(dialog, "EditColor"), QStringLiteral("Black"));
        QCOMPARE(text(dialog, "Edit3"), QString());
        QCOMPARE(text(dialog, "Edit2"), QStringLiteral("http://"));
        type(dialog, "Edit1", QStringLiteral("z.gif"));
        dialog->close();
    });
    QCOMPARE(edit().text(), QString());
}

// The untouched line dialog writes width and size 0, left alignment and Black.
void TstElementDialogsA::lineOkAtOnce()
{
    open("N59", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    QCOMPARE(edit().text(), QStringLiteral("<hr width=\"0\" size=\"0\" align=\"left\" color = \"Black\">"));
}

void TstElementDialogsA::lineFilled()
{
    open("N59", [](QWidget *dialog) {
        type(dialog, "bsSkinSpinEdit1", QStringLiteral("100"));
        // One Down key takes the size from 0 to -1, so negative sizes are accepted.
        QTest::keyClick(find<SpinEdit>(dialog, "bsSkinSpinEdit2")->lineEdit(), Qt::Key_Down);
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox3"), Qt::LeftButton, {}, QPoint(5, 12));
        // Typing the prefix "Na" into the colour list is expected to select Navy.
        QTest::keyClicks(find(dialog, "bsSkinEdit1"), QStringLiteral("Na"));
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), QStringLiteral("<hr width=\"100\" size=\"-1\" align=\"right\" color = \"Navy\">"));
}

// The line dialog's first button cancels. Reopening shows the first alignment button checked, both
// numbers at 0 and the colour back at Black.
void TstElementDialogsA::lineCancelAndCloseInsertNothingAndReopenCleared()
{
    open("N59", [](QWidget *dialog) {
        type(dialog, "bsSkinSpinEdit2", QStringLiteral("4"));
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox2"), Qt::LeftButton, {}, QPoint(5, 12));
        find<ColorList>(dialog, "bsSkinEdit1")->setColor(0xFFFFFF);
        click(dialog, "bsSkinButton1");
    });
    open("N59", [](QWidget *dialog) {
        QVERIFY(checked(dialog, "bsSkinCheckRadioBox1"));
        QCOMPARE(text(dialog, "bsSkinSpinEdit1"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "bsSkinSpinEdit2"), QStringLiteral("0"));
        QCOMPARE(text(dialog, "bsSkinEdit1"), QStringLiteral("Black"));
        QTest::mouseClick(find(dialog, "bsSkinCheckRadioBox2"), Qt::LeftButton, {}, QPoint(5, 12));
        dialog->close();
    });
    QCOMPARE(edit().text(), QString());
    // An alignment chosen before closing the window is not kept for the next opening either.
    open("N59", [](QWidget *dialog) { QVERIFY(checked(dialog, "bsSkinCheckRadioBox1")); });
}

// The table dialog has two pages. The first shows Panel1 with btnnext and a disabled btnback.
// After btnnext, Panel2, btnSTART and an enabled btnback are shown. With zero rows the markup
// keeps an empty line where the rows would go.
void TstElementDialogsA::tableFinishedAtOnce()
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
    QCOMPARE(edit().text(), openedTableTag + QStringLiteral("\r\n<caption></caption>\r\n\r\n</table>"));
    QCOMPARE(edit().caretIndex(), edit().characterCount());
}

void TstElementDialogsA::tableCenteredTwoByTwo()
{
    open("N97", [](QWidget *dialog) {
        QTest::mouseClick(find(dialog, "center"), Qt::LeftButton, {}, QPoint(5, 12));
        type(dialog, "EditKolStol", QStringLiteral("2"));
        // The row count is raised twice, once through the spin edit's "up" child button and once
        // with the Up key, taking it from 0 to 2.
        QTest::mouseClick(find<SpinEdit>(dialog, "EditKolStrok")->findChild<QWidget *>(QStringLiteral("up")),
                          Qt::LeftButton);
        QTest::keyClick(find<SpinEdit>(dialog, "EditKolStrok")->lineEdit(), Qt::Key_Up);
        type(dialog, "EditName", QString::fromUtf8("Цены"));
        click(dialog, "btnnext");
        // The N key selects Navy in the border colour list; the expected tag shows it as
        // bordercolor.
        QTest::keyClicks(find(dialog, "colorrmki"), QStringLiteral("N"));
        // Going back and forth keeps every value.
        click(dialog, "btnback");
        QCOMPARE(text(dialog, "EditKolStrok"), QStringLiteral("2"));
        QVERIFY(checked(dialog, "center"));
        click(dialog, "btnnext");
        QCOMPARE(text(dialog, "colorrmki"), QStringLiteral("Navy"));
        click(dialog, "btnSTART");
    });
    // Two rows of two cells give four placeholder cells between the caption and the closing tag.
    QCOMPARE(edit().text(),
             lines({"<table align=\"center\" width = \"50\" height = \"50\" border = \"1\" bordercolor = \"Navy\" "
                    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"0\">",
                    "<caption>Цены</caption>", "<tr>", "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>", "<tr>",
                    "<td> &nbsp; </td>", "<td> &nbsp; </td>", "</tr>", "</table>"}));
}

// The rows are built when the table is finished, from the counts as they are then.
void TstElementDialogsA::tableRowsFollowColumnsSetAfterThem()
{
    open("N97", [](QWidget *dialog) {
        // The rows are set to 3 first. The 15 typed for the columns is clamped to 10, and the Down
        // key leaves 9. The markup then has the table tag and the caption, 3 rows of 9 cells plus
        // their tr lines (3 × 11 lines), and the closing tag: 36 lines, of which 27 are cells.
        type(dialog, "EditKolStrok", QStringLiteral("3"));
        type(dialog, "EditKolStol", QStringLiteral("15"));
        QCOMPARE(text(dialog, "EditKolStol"), QStringLiteral("10"));
        QTest::keyClick(find<SpinEdit>(dialog, "EditKolStol")->lineEdit(), Qt::Key_Down);
        click(dialog, "btnnext");
        click(dialog, "btnSTART");
    });
    const QStringList rows = edit().text().split(QStringLiteral("\r\n"));
    QCOMPARE(rows.size(), 2 + 3 * 11 + 1);
    QCOMPARE(rows.count(QStringLiteral("<td> &nbsp; </td>")), 27);
}

void TstElementDialogsA::tableEmptiedWidth()
{
    open("N97", [](QWidget *dialog) {
        // Selecting all and deleting empties the width, which is then written as an empty
        // attribute rather than a number.
        find<SpinEdit>(dialog, "Widtht")->lineEdit()->selectAll();
        QTest::keyClick(find<SpinEdit>(dialog, "Widtht")->lineEdit(), Qt::Key_Delete);
        // The caption text is written between the caption tags exactly as typed, quotes, angle
        // brackets and ampersand included.
        type(dialog, "EditName", QStringLiteral("a \"b\" <c> & d"));
        click(dialog, "btnnext");
        type(dialog, "cellpadding", QStringLiteral("-2"));
        click(dialog, "btnSTART");
    });
    QCOMPARE(edit().text(),
             lines({"<table align=\"left\" width = \"\" height = \"50\" border = \"1\" bordercolor = \"Black\" "
                    "bgcolor = \"White\" cellspasing = \"0\" cellpadding = \"-2\">",
                    "<caption>a \"b\" <c> & d</caption>", "", "</table>"}));
}

void TstElementDialogsA::tableCancelAndCloseInsertNothingAndReopenCleared()
{
    // Changes every field on both pages, so an unwanted carry-over into the next opening would
    // show up in expectOpened.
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
    // The state every opening must show: first page, btnback disabled, left alignment, zero
    // counts, 50 by 50, Black on White, border 1, and spacing and padding 0.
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
    // The table dialog is left once through its first button and once by closing its window, and
    // neither may insert text or mark the document modified.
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
    QVERIFY(!edit().isDocumentModified());
    // Finishing an untouched dialog after two changed, cancelled ones must give exactly the
    // default table, so none of the changes reached its output.
    open("N97", [&](QWidget *dialog) {
        expectOpened(dialog);
        click(dialog, "btnnext");
        click(dialog, "btnSTART");
    });
    QCOMPARE(edit().text(), openedTableTag + QStringLiteral("\r\n<caption></caption>\r\n\r\n</table>"));
}

// Creates the QApplication that the widgets need and runs every private slot, calling init before
// and cleanup after each one.
QTEST_MAIN(TstElementDialogsA)
#include "tst_element_dialogs_a.moc"
