// The element dialogs' fields take text of any length, and the event dialog's
// captions and notes stand clear of each other.
#include "markup/dialogs/EventDialog.h"
#include "markup/dialogs/HyperlinkDialog.h"
#include "markup/dialogs/ImageDialog.h"
#include "markup/dialogs/InputFieldDialog.h"
#include "markup/dialogs/SelectDialog.h"
#include "markup/dialogs/SoftKeyDialog.h"
#include "markup/dialogs/TableDialog.h"
#include "markup/dialogs/TimerDialog.h"
#include "widgets/SpinEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

// Checks that the line edits in each element dialog keep 40,000 characters, that long content
// typed into the event dialog reaches its markup, and that the event dialog's visible controls lie
// inside it without overlapping.
class TstDialogFields : public QObject
{
    Q_OBJECT

private slots:
    void fieldsTakeAnyLength_data();
    void fieldsTakeAnyLength();
    void longContentReachesTheMarkup();
    void eventDialogCaptionsAndNotesDoNotOverlap();
};

namespace {

using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

// Rows hold a factory rather than a dialog, so each data row builds its own dialog when the test
// runs.
template<typename Dialog>
MakeDialog maker()
{
    return [] { return std::make_unique<Dialog>(); };
}

// Qt cuts a line edit at 32,767 characters unless told otherwise.
const QString longText(40000, QLatin1Char('x'));

// Gives a readable name for a failure message: a label's own text, or the object name of any other
// control.
QString describe(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return control->objectName();
}

} // namespace

// Needed so that a QTest column can hold the factory type.
Q_DECLARE_METATYPE(MakeDialog)

void TstDialogFields::fieldsTakeAnyLength_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("hyperlink") << maker<HyperlinkDialog>();
    QTest::newRow("input field") << maker<InputFieldDialog>();
    QTest::newRow("soft-key button") << maker<SoftKeyDialog>();
    QTest::newRow("timer") << maker<TimerDialog>();
    QTest::newRow("event") << maker<EventDialog>();
    QTest::newRow("image") << maker<ImageDialog>();
    QTest::newRow("table") << maker<TableDialog>();
    QTest::newRow("drop-down menu") << maker<SelectDialog>();
}

void TstDialogFields::fieldsTakeAnyLength()
{
    QFETCH(MakeDialog, make);
    const std::unique_ptr<QDialog> dialog = make();
    int fields = 0;
    // Every line edit of the dialog is filled, except those inside a SpinEdit. A field that cuts
    // the text at its maximum length fails the comparison.
    for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
        if (qobject_cast<SpinEdit *>(field->parentWidget()))
            continue;  // numbers within bounds
        ++fields;
        field->setText(longText);
        QVERIFY2(field->text() == longText, qPrintable(field->objectName()));
    }
    // Guards against a dialog whose fields were never found, which would pass without checking
    // anything.
    QVERIFY(fields > 0);
}

void TstDialogFields::longContentReachesTheMarkup()
{
    EventDialog dialog;
    auto *content = dialog.findChild<QLineEdit *>(QStringLiteral("Editonenterforward"));
    QVERIFY(content);
    // The text is typed as insert into the focused field, not set, so the dialog sees it as the
    // user's input before its markup is read.
    content->setFocus();
    content->insert(longText);
    QVERIFY(dialog.markup().contains(longText));
}

void TstDialogFields::eventDialogCaptionsAndNotesDoNotOverlap()
{
    EventDialog dialog;
    // Shown and exposed first, so that layout has given each control its final geometry.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QList<QWidget *> controls;
    // Only the dialog's direct, visible children are compared. Each pair is checked once, with j
    // starting after i.
    for (QWidget *child : dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            controls << child;
    // A lower bound, so that a dialog with too few visible controls cannot pass trivially.
    QVERIFY(controls.size() >= 11);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect place = controls[i]->geometry();
        QVERIFY2(dialog.rect().contains(place), qPrintable(describe(controls[i])));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!place.intersects(controls[j]->geometry()),
                     qPrintable(describe(controls[i]) + QStringLiteral(" / ") + describe(controls[j])));
    }
    // The radio boxes keep their designed places.
    const struct {
        const char *name;
        int top;
    } boxes[] = {{"RadioButton2", 4}, {"RadioButton1", 52}, {"RadioButton4", 100}, {"RadioButton3", 148}};
    for (const auto &box : boxes) {
        auto *radio = dialog.findChild<QRadioButton *>(QString::fromLatin1(box.name));
        QVERIFY(radio);
        QCOMPARE(radio->pos(), QPoint(8, box.top));
    }
}

// QTEST_MAIN rather than the appless form, because the dialogs need an application object.
QTEST_MAIN(TstDialogFields)
#include "tst_dialog_fields.moc"
