// The editor's change notifications while QScintilla's per-edit text
// notifications are held back for speed, and its accessible interface while
// no assistive technology listens.
#include "DocumentWindow.h"
#include "TestSupport.h"

#include "editor/DocumentCommands.h"
#include "editor/Edit.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

class TestEditNotifications : public QObject
{
    Q_OBJECT

private:
    TempHome m_home;

private slots:
    // Each kind of edit reports one change, textChanged() follows, and the
    // document length stays exact.
    void oneChangePerEdit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("lines");  // linesChanged() expected
        QTest::newRow("typing") << 0 << QStringLiteral("Жabc\r\nde") << 0;
        QTest::newRow("typing over a selection") << 1 << QStringLiteral("Жc\r\nde") << 0;
        QTest::newRow("Enter") << 2 << QStringLiteral("\r\nabc\r\nde") << 1;
        QTest::newRow("undo by key") << 3 << QStringLiteral("abc\r\nde") << 0;
        QTest::newRow("program insertion") << 4 << QStringLiteral("<b></b>abc\r\nde") << 0;
        QTest::newRow("QScintilla insert") << 5 << QStringLiteral("xabc\r\nde") << 0;
    }
    void oneChangePerEdit()
    {
        QFETCH(int, kind);
        QFETCH(QString, after);
        QFETCH(int, lines);
        DocumentWindow w;
        Edit *edit = w.edit();
        edit->setWholeText(QStringLiteral("abc\r\nde"));
        const long mask = edit->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK);
        if (kind == 3)
            type(edit, QStringLiteral("q"));
        QSignalSpy changed(edit, &Edit::changed);
        QSignalSpy textChanged(edit, &QsciScintilla::textChanged);
        QSignalSpy linesChanged(edit, &QsciScintilla::linesChanged);
        switch (kind) {
        case 0:
            type(edit, QStringLiteral("Ж"));
            break;
        case 1:
            edit->selectRange(0, 2);
            type(edit, QStringLiteral("Ж"));
            break;
        case 2:
            QTest::keyClick(edit, Qt::Key_Return);
            break;
        case 3:
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            break;
        case 4:
            edit->replaceSelection(QStringLiteral("<b></b>"));
            break;
        case 5:
            edit->insert(QStringLiteral("x"));
            break;
        }
        QCOMPARE(edit->text(), after);
        QCOMPARE(changed.count(), 1);
        QVERIFY(textChanged.count() >= 1);
        QCOMPARE(linesChanged.count(), lines);
        QCOMPARE(edit->isDocumentModified(), kind != 3);  // undo returns to the unmodified state
        QCOMPARE(edit->SendScintilla(QsciScintillaBase::SCI_GETMODEVENTMASK), mask);
        const DocumentState &state = w.documents()->state();
        QCOMPARE(state.writtenLength(), state.writtenBytes().size());
    }

    // Replacing the whole text is no edit, but it is a change of text.
    void wholeText()
    {
        DocumentWindow w;
        QSignalSpy changed(w.edit(), &Edit::changed);
        QSignalSpy textChanged(w.edit(), &QsciScintilla::textChanged);
        w.edit()->setWholeText(QStringLiteral("new"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(textChanged.count(), 1);
    }

    // Without an assistive technology the editor's interface is a plain one
    // (QScintilla's would count characters on every caret move).
    void plainAccessibleInterface()
    {
        DocumentWindow w;
        w.main.show();
        QVERIFY(!QAccessible::isActive());
        QAccessibleInterface *plain = QAccessible::queryAccessibleInterface(w.edit());
        QVERIFY(plain);
        QVERIFY(!plain->textInterface());
        QCOMPARE(plain->role(), QAccessible::EditableText);
    }
};

QTEST_MAIN(TestEditNotifications)
#include "tst_edit_notifications.moc"
