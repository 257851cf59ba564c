// The hyperlink dialog, opened from the real main window's menu and its
// toolbar twin and driven by its buttons, its file picker included.
#include "ElementDialogCase.h"
#include "editor/Edit.h"
#include "markup/dialogs/HyperlinkDialog.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ElementDialog;

namespace {

// The controls that belong to one link kind each. enabled(dialog, linkTargets) yields those
// currently enabled, for comparison with the expected subset.
const QStringList linkTargets{QStringLiteral("EditSite"), QStringLiteral("EditFiles"), QStringLiteral("BitBtn11"),
                              QStringLiteral("EditCard"), QStringLiteral("EditEM1"),   QStringLiteral("EditEM2")};
// The text fields, read back in this order and compared position by position with
// linkInitialTexts.
const QStringList linkEdits{QStringLiteral("EditSite"), QStringLiteral("EditFiles"), QStringLiteral("EditCard"),
                            QStringLiteral("EditEM1"),  QStringLiteral("EditEM2"),   QStringLiteral("EditText")};
const QStringList linkInitialTexts{QStringLiteral("http://"), {}, QStringLiteral("#"), {}, {}, {}};

// What every opening of the hyperlink dialog shows: the kind "site" and the initial texts.
void expectLinkStart(QWidget *dialog)
{
    QVERIFY(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
    // At opening only the site field is enabled among the kind-specific controls. The link text
    // field stays enabled for every kind.
    QCOMPARE(enabled(dialog, linkTargets), QStringList{"EditSite"});
    QVERIFY(edit(dialog, "EditText")->isEnabled());
    QCOMPARE(texts(dialog, linkEdits), linkInitialTexts);
}

} // namespace

class TestElementDialogsLinks : public ElementDialogCase
{
    Q_OBJECT

private slots:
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
};

void TestElementDialogsLinks::hyperlinkOkAtOnce()
{
    m_main->editor()->setWholeText(QStringLiteral("see here"));
    // Selects "here", characters 4 up to 8, which the inserted link replaces.
    m_main->editor()->selectRange(4, 8);
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    // The selected word does not become the link text. With EditText empty the anchor is empty,
    // and the caret moves to the end.
    QCOMPARE(text(), QStringLiteral("see <a href=\"http://\"></a>"));
    QCOMPARE(m_main->editor()->caretIndex(), text().size());
    // A single undo restores the selected word, so the insertion is one undo step.
    m_main->editor()->undo();
    QCOMPARE(text(), QStringLiteral("see here"));
}

void TestElementDialogsLinks::hyperlinkKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    QTest::newRow("site") << "RadioButton1" << "<a href=\"http://wap.ru/Новости\">Читать</a>";
    QTest::newRow("card") << "RadioButton3" << "<a href=\"#card2\">Читать</a>";
    // The e-mail kind joins EditEM1 and EditEM2 with "@" after "mailto:".
    QTest::newRow("e-mail") << "RadioButton4" << "<a href=\"mailto:почта@wap.ru\">Читать</a>";
}

// The fields of every kind are filled; only the chosen kind's reach the link.
void TestElementDialogsLinks::hyperlinkKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        click(dialog, "RadioButton1");
        type(dialog, "EditSite", "wap.ru/Новости");
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "card2");
        click(dialog, "RadioButton4");
        type(dialog, "EditEM1", "почта");
        type(dialog, "EditEM2", "wap.ru");
        type(dialog, "EditText", "Читать");
        // The kind is chosen after all fields are filled, so only its own fields decide the
        // address.
        click(dialog, kind);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), expected);
}

void TestElementDialogsLinks::hyperlinkEnabling_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("site") << "RadioButton1" << QStringList{"EditSite"};
    QTest::newRow("file") << "RadioButton2" << QStringList{"EditFiles", "BitBtn11"};
    QTest::newRow("card") << "RadioButton3" << QStringList{"EditCard"};
    QTest::newRow("e-mail") << "RadioButton4" << QStringList{"EditEM1", "EditEM2"};
}

void TestElementDialogsLinks::hyperlinkEnabling()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, targets);
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        // Two other kinds are chosen first, so each row starts from a state that differs from the
        // opening one.
        click(dialog, "RadioButton4");
        click(dialog, "RadioButton2");
        click(dialog, kind);
        QCOMPARE(enabled(dialog, linkTargets), targets);
        QVERIFY(edit(dialog, "EditText")->isEnabled());
        dialog->close();
    });
}

// A typed address gives way to the chosen file; cancelling the picker keeps the field.
void TestElementDialogsLinks::hyperlinkFilePicker()
{
    HyperlinkDialog *dialog = m_program->forms().markup.link;
    // The first pick returns a path with a space in it. The second returns an empty string,
    // standing for a cancelled picker.
    QStringList answers{QStringLiteral("/home/user/wap/ring tone.mid"), QString()};
    // The dialog's file picker calls this function instead of showing a file dialog. Each call
    // consumes one answer.
    dialog->picker().replace([&answers] { return answers.takeFirst(); });
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        type(dialog, "EditSite", "typed.ru");
        click(dialog, "RadioButton2");
        click(dialog, "BitBtn11");
        QCOMPARE(edit(dialog, "EditFiles")->text(), QStringLiteral("/home/user/wap/ring tone.mid"));
        click(dialog, "BitBtn11");
        // The cancelled second pick leaves the previously chosen path in place.
        QCOMPARE(edit(dialog, "EditFiles")->text(), QStringLiteral("/home/user/wap/ring tone.mid"));
        type(dialog, "EditText", "Мелодия");
        click(dialog, "bsSkinButton2");
    });
    // Restores the default picker so later tests get the real file dialog. The empty answers list
    // shows the picker was called exactly twice.
    dialog->picker().replace({});
    QVERIFY(answers.isEmpty());
    // The typed site address is ignored because the file kind was chosen.
    QCOMPARE(text(), QStringLiteral("<a href=\"/home/user/wap/ring tone.mid\">Мелодия</a>"));
}

void TestElementDialogsLinks::hyperlinkRealFileDialog()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("index.wml"));
    // An existing file is created so the real picker has a file to select.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QString title;
    QStringList filters;
    QString preselected;
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        // Checks that no file dialog exists before the picker button is first used.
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
                picker->selectFile(path);
                static_cast<QDialog *>(picker)->accept();
            });
        });
        click(dialog, "BitBtn11");
        click(dialog, "bsSkinButton2");
    });
    // The real picker opens with this title and the four file-type filters below.
    QCOMPARE(title, QStringLiteral("Открыть"));
    QCOMPARE(filters, (QStringList{"WML файлы (*.wml)", "Мелодии (*.mid *.mmf)", "Java файлы (*.jar *.jad)",
                                   "Sis файлы (*.sis)"}));
    // The first filter is the one preselected.
    QCOMPARE(preselected, filters.value(0));
    // The picked file's full path goes into href unchanged.
    QCOMPARE(text(), QStringLiteral("<a href=\"%1\"></a>").arg(path));
}

void TestElementDialogsLinks::hyperlinkCancelAndNextOpening_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("Отмена") << false;
    QTest::newRow("title bar close") << true;
}

void TestElementDialogsLinks::hyperlinkCancelAndNextOpening()
{
    QFETCH(bool, titleBar);
    m_main->editor()->setWholeText(QStringLiteral("keep"));
    open(QStringLiteral("N64"), [&](QDialog *dialog) {
        type(dialog, "EditSite", "x.ru");
        type(dialog, "EditText", "t");
        click(dialog, "RadioButton2");
        if (titleBar)
            dialog->close();
        else
            click(dialog, "bsSkinButton1");
    });
    QCOMPARE(text(), QStringLiteral("keep"));
    // Cancelling or closing leaves the document text and its modified flag untouched.
    QVERIFY(!m_main->editor()->isDocumentModified());
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        dialog->close();
    });
}

void TestElementDialogsLinks::hyperlinkReset()
{
    open(QStringLiteral("N64"), [](QDialog *dialog) {
        type(dialog, "EditSite", "a");
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "b");
        click(dialog, "RadioButton4");
        type(dialog, "EditEM1", "c");
        type(dialog, "EditEM2", "d");
        type(dialog, "EditText", "e");
        // bsSkinButton3 returns every field and the kind to the opening state without closing the
        // dialog. A following OK then writes the default link.
        click(dialog, "bsSkinButton3");
        QVERIFY(dialog->isVisible());
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"http://\"></a>"));
}

void TestElementDialogsLinks::hyperlinkToolbarTwin()
{
    // The toolbar button bsSkinSpeedButton33 opens the same dialog object, TGipers, as the menu
    // command.
    open(QStringLiteral("bsSkinSpeedButton33"), [](QDialog *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TGipers"));
        click(dialog, "RadioButton3");
        type(dialog, "EditCard", "top");
        type(dialog, "EditText", "Вверх");
        click(dialog, "bsSkinButton2");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"#top\">Вверх</a>"));
    // A second toolbar opening starts from the opening state again, and cancelling it leaves the
    // earlier link unchanged.
    open(QStringLiteral("bsSkinSpeedButton33"), [](QDialog *dialog) {
        expectLinkStart(dialog);
        click(dialog, "bsSkinButton1");
    });
    QCOMPARE(text(), QStringLiteral("<a href=\"#top\">Вверх</a>"));
}

QTEST_MAIN(TestElementDialogsLinks)
#include "tst_element_dialogs_links.moc"
