// The timer and image dialogs, launched from the real main window's menu and
// driven by their buttons, their file pickers included.
#include "FormKitDialogCase.h"
#include "markup/dialogs/ImageDialog.h"
#include "markup/dialogs/TimerDialog.h"
#include "widgets/ColorList.h"
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace FormKit;

namespace {

// Runs `action` on the file dialog once one is shown over the open dialog.
void onFileDialog(std::function<void(QFileDialog *)> action, int triesLeft = 500)
{
    // Polls every 10 ms, each time from a new timer shot rather than a deeper call, for a visible
    // QFileDialog as the active modal widget. With 500 tries it gives up after about 5 seconds
    // without running the action.
    QTimer::singleShot(10, qApp, [action, triesLeft] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (files && files->isVisible())
            action(files);
        else if (triesLeft > 0)
            onFileDialog(action, triesLeft - 1);
    });
}

} // namespace

class TestElementDialogsTimerImage : public FormKitDialogCase
{
    Q_OBJECT

private slots:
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
};

void TestElementDialogsTimerImage::timerOkAtOnce()
{
    open("N68", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    // Untouched, the timer dialog writes a MainCard with an empty ontimer and a timer value of 0
    // on three lines.
    QCOMPARE(edit().text(), lines({"<card id=\"MainCard\" ontimer=\"\">", "<timer value=\"0\"/>", "</card>"}));
    QCOMPARE(edit().caretIndex(), edit().characterCount());
    // The caret ends after the insertion and the document counts as modified.
    QVERIFY(edit().isDocumentModified());
}

void TestElementDialogsTimerImage::timerFilledWithPickedPage()
{
    // The picker returns a full path with a space, which lands in ontimer verbatim.
    m_program->forms().markup.timer->picker().replace([] { return QStringLiteral("/srv/wap/next page.wml"); });
    open("N68", [](QWidget *dialog) {
        QCOMPARE(find<QPushButton>(dialog, "bsSkinButton1")->text(), QStringLiteral("Выбрать..."));
        QCOMPARE(find<QPushButton>(dialog, "bsSkinButton3")->text(), QStringLiteral("Отмена"));
        // The result "-12" shows that the delay field keeps the minus sign and the digits and
        // drops the "x".
        type(dialog, "Edit1", QStringLiteral("-1x2"));
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), lines({"<card id=\"MainCard\" ontimer=\"/srv/wap/next page.wml\">",
                                   "<timer value=\"-12\"/>", "</card>"}));

    // A cancelled picker keeps what the field held.
    edit().setWholeText(QString());
    // An empty return stands for a cancelled picker, so the typed "#two" stays in the field.
    m_program->forms().markup.timer->picker().replace([] { return QString(); });
    open("N68", [](QWidget *dialog) {
        type(dialog, "Edit2", QStringLiteral("#two"));
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QVERIFY2(edit().text().startsWith(QStringLiteral("<card id=\"MainCard\" ontimer=\"#two\">")), qPrintable(edit().text()));
}

void TestElementDialogsTimerImage::timerCancelAndCloseInsertNothingAndReopenCleared()
{
    open("N68", [](QWidget *dialog) {
        type(dialog, "Edit1", QStringLiteral("9"));
        type(dialog, "Edit2", QStringLiteral("x.wml"));
        // Here bsSkinButton3 is the cancel button, labelled "Отмена" as checked above.
        click(dialog, "bsSkinButton3");
    });
    // The reopened dialog shows the defaults. It is then closed from the title bar, which inserts
    // nothing either.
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
void TestElementDialogsTimerImage::timerPickerIsAnOpenDialogForWmlFiles()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("next.wml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString title;
    QStringList shownFilters;
    open("N68", [&](QWidget *dialog) {
        onFileDialog([&](QFileDialog *files) {
            title = files->windowTitle();
            // These object names belong to the widgets of Qt's own file dialog. If the combo is
            // not found, shownFilters stays empty and the filter check fails.
            auto *types = files->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; types && i < types->count(); ++i)
                shownFilters << types->itemText(i);
            // ExistingFile mode accepts only a file that exists, hence the file created above.
            QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
            // Typed into the name field as a user would.
            files->setDirectory(folder.path());
            find<QLineEdit>(files, "fileNameEdit")->setText(QStringLiteral("next.wml"));
            static_cast<QDialog *>(files)->accept();  // as the Open button does
            // If accepting left the picker open, it is rejected so the timer dialog does not hang.
            // The path check below then fails.
            if (files->isVisible())
                files->reject();
        });
        // The poll is armed before this click, so it is already running while the picker is open.
        click(dialog, "bsSkinButton1");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(title, QStringLiteral("Открыть"));
    QCOMPARE(shownFilters, QStringList{"WML файлы (*.wml)"});
    QVERIFY2(edit().text().startsWith(QStringLiteral("<card id=\"MainCard\" ontimer=\"") + path + QStringLiteral("\">")),
             qPrintable(edit().text()));
}

void TestElementDialogsTimerImage::enterInAFieldPressesNoButton()
{
    int picked = 0;
    // Counts picker calls, so the test can detect Enter triggering the choose button.
    m_program->forms().markup.timer->picker().replace([&picked] { ++picked; return QString(); });
    bool stayedOpen = false;
    open("N68", [&](QWidget *dialog) {
        QApplication::setActiveWindow(dialog);
        find(dialog, "Edit2")->setFocus();
        // Enter in a text field must neither close the dialog through OK nor open the picker.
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
    // Checked with endsWith because the timer card from the first opening precedes the image tag.
    QVERIFY(edit().text().endsWith(QStringLiteral("<img src=\"\" alt=\"\"/>")));
}

void TestElementDialogsTimerImage::imageOkAtOnce()
{
    open("N67", [](QWidget *dialog) { click(dialog, "bsSkinButton2"); });
    QCOMPARE(edit().text(), QStringLiteral("<img src=\"\" alt=\"\"/>"));
}

void TestElementDialogsTimerImage::imageSources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QString>("snippet");
    QTest::newRow("address untouched") << "RadioButton2" << false << "<img src=\"http://\" alt=\"\"/>";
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
void TestElementDialogsTimerImage::imageSources()
{
    QFETCH(QString, source);
    QFETCH(bool, fill);
    QFETCH(QString, snippet);
    open("N67", [&](QWidget *dialog) {
        if (fill) {
            // Each source is chosen in turn and whichever fields it enables are filled, so every
            // field holds a value before the real choice.
            for (const char *box : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
                QTest::mouseClick(find(dialog, box), Qt::LeftButton, {}, QPoint(5, 8));
                if (enabled(dialog, "Edit1"))
                    type(dialog, "Edit1", QStringLiteral("f.gif"));
                if (enabled(dialog, "Edit2"))
                    type(dialog, "Edit2", QStringLiteral("http://x.ru/a.png"));
                if (enabled(dialog, "Edit4")) {
                    type(dialog, "Edit4", QStringLiteral("pic"));
                    type(dialog, "EditWidth", QStringLiteral("-5"));
                    QTest::keyClick(find<SpinEdit>(dialog, "EditHeight")->lineEdit(), Qt::Key_Up);
                    find<ColorList>(dialog, "EditColor")->setColor(0xFF00FF);
                }
            }
            type(dialog, "Edit3", QString::fromUtf8("Лого"));
        }
        // The chosen source is clicked last, and its fields plus the alternative text decide the
        // tag.
        QTest::mouseClick(find(dialog, source.toLatin1().constData()), Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(checked(dialog, source.toLatin1().constData()));
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), snippet);
}

void TestElementDialogsTimerImage::imageEnablingFollowsTheSource()
{
    const QList<const char *> file{"Edit1", "BitBtn11"};
    const QList<const char *> address{"Edit2"};
    const QList<const char *> own{"Edit4", "EditWidth", "EditHeight", "EditColor"};
    const auto expect = [&](QWidget *dialog, const QList<const char *> &on) {
        for (const auto &group : {file, address, own})
            for (const char *control : group)
                QVERIFY2(enabled(dialog, control) == (group == on), control);
        // The alternative text and the three buttons stay enabled for every source.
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
        // bsSkinButton1 closes without inserting, and the next opening is back on the file source.
        click(dialog, "bsSkinButton1");
    });
    open("N67", [&](QWidget *dialog) { expect(dialog, file); });
}

void TestElementDialogsTimerImage::imagePickerWritesTheFullPath()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("logo.wbmp"));
    ImageDialog &dialog = *m_program->forms().markup.image;
    QCOMPARE(dialog.picker().title(), QStringLiteral("Открыть изображение"));
    // The filter label lists the patterns with semicolons and is followed by the same patterns in
    // parentheses, separated by spaces.
    QCOMPARE(dialog.picker().filters(),
             QStringList{"Изображения (*.jpg;*.gif;*.bmp;*.wbmp) (*.jpg *.wbmp *.gif *.bmp)"});
    // The picker's full path becomes the src attribute unchanged.
    dialog.picker().replace([path] { return path; });
    open("N67", [](QWidget *shown) {
        click(shown, "BitBtn11");
        click(shown, "bsSkinButton2");
    });
    QCOMPARE(edit().text(), QStringLiteral("<img src=\"") + path + QStringLiteral("\" alt=\"\"/>"));
}

void TestElementDialogsTimerImage::imageResetRestoresAndStaysOpen()
{
    bool stayedOpen = false;
    open("N67", [&](QWidget *dialog) {
        type(dialog, "Edit1", QStringLiteral("a.gif"));
        type(dialog, "Edit3", QStringLiteral("alt"));
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        type(dialog, "Edit4", QStringLiteral("n"));
        type(dialog, "EditWidth", QStringLiteral("7"));
        find<ColorList>(dialog, "EditColor")->setColor(0x00FFFF);
        // bsSkinButton3 restores every field, the file source and the enabling, and leaves the
        // dialog open.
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
        // bsSkinButton1 then closes the dialog without inserting anything.
        click(dialog, "bsSkinButton1");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(edit().text(), QString());
}

void TestElementDialogsTimerImage::imageCancelAndCloseInsertNothingAndReopenCleared()
{
    open("N67", [](QWidget *dialog) {
        QTest::mouseClick(find(dialog, "RadioButton3"), Qt::LeftButton, {}, QPoint(5, 8));
        type(dialog, "EditHeight", QStringLiteral("1"));
        find<ColorList>(dialog, "EditColor")->setColor(0xFF0000);
        type(dialog, "Edit3", QStringLiteral("t"));
        click(dialog, "bsSkinButton1");
    });
    // After cancelling, the next opening shows the defaults. Closing it from the title bar inserts
    // nothing either.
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

QTEST_MAIN(TestElementDialogsTimerImage)
#include "tst_element_dialogs_timer_image.moc"
