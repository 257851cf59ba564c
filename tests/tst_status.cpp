// The status panels and the size warning, driven by the editor's own events.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "document/StatusMonitor.h"
#include "document/core/DocumentState.h"
#include "editor/Edit.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

// Compared whole against the message box text, so any change to the wording has to be made here as
// well.
const QString tooBig = QStringLiteral("Файл слишком большого размера! Следует прекратить работу!");

QString sizeText(const QString &figure)
{
    return QStringLiteral("Размер файла: ") + figure;
}

// The whole text replaced, then the pending measurement made.
void setText(DocumentWindow &w, const QString &text)
{
    w.edit()->setWholeText(text);
    QCoreApplication::processEvents();
}

} // namespace

class TestStatus : public QObject
{
    Q_OBJECT

private:
    // Constructed with the test object, so it is in place before any DocumentWindow below is made
    // and lasts through every test function.
    TempHome m_home;

private slots:
    void caretPanel_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << 1 << 0 << 0 << "   1:   1";
        QTest::newRow("line 12, column 5") << 20 << 11 << 4 << "  12:   5";
        QTest::newRow("line 12345") << 12345 << 12344 << 0 << "12345:   1";
    }
    void caretPanel()
    {
        QFETCH(int, lines);
        QFETCH(int, line);
        QFETCH(int, index);
        QFETCH(QString, shown);
        DocumentWindow w;
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("абвгдежз");
        // Lines are joined with CR LF, the break the document uses, so the editor holds exactly
        // lines lines.
        w.edit()->setWholeText(text.join(QStringLiteral("\r\n")));
        w.edit()->setCursorPosition(line, index);
        QCOMPARE(w.panel(0), shown);
    }

    // Keys move the caret and the panel follows at once, past the line's end too.
    void caretPanelFollowsKeys()
    {
        DocumentWindow w;
        w.edit()->setWholeText(QStringLiteral("ab\r\nЖжЖж"));
        QCOMPARE(w.panel(0), QStringLiteral("   1:   1"));
        QTest::keyClick(w.edit(), Qt::Key_Down);
        QCOMPARE(w.panel(0), QStringLiteral("   2:   1"));
        QTest::keyClick(w.edit(), Qt::Key_End);
        // End after four Cyrillic letters gives column 5, so the column counts characters, not
        // their bytes.
        QCOMPARE(w.panel(0), QStringLiteral("   2:   5"));
        QTest::keyClick(w.edit(), Qt::Key_Right);
        QTest::keyClick(w.edit(), Qt::Key_Right);
        // Two Right presses past the line end reach column 7, so virtual space beyond the text is
        // counted too.
        QCOMPARE(w.panel(0), QStringLiteral("   2:   7"));
    }

    // In a shown window the caret panel follows a typed character before the
    // window repaints, so the repaint draws the panel too and one paint will do.
    void caretPanelFollowsTypingBeforeThePaint()
    {
        DocumentWindow w;
        w.main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.main));
        w.edit()->setFocus();
        QTest::keyClick(w.edit(), Qt::Key_Z);
        QCOMPARE(w.panel(0), QStringLiteral("   1:   2"));
        QTest::keyClick(w.edit(), Qt::Key_Return);
        QCOMPARE(w.panel(0), QStringLiteral("   2:   1"));
    }

    void sizePanel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");
        // The decimal point is taken from the system locale, so the kilobyte rows match whatever
        // locale runs the test.
        const QString point = QLocale::system().decimalPoint();
        // Below 1024 the figure is in bytes; 1024 is "1 кб" and 1536 / 1024 = 1.5; CR LF counts
        // two, so "abc\r\ndefg" is 3 + 2 + 4 = 9; 1000 letters Ж take 1000 bytes in the
        // single-byte encoding but 2000 in UTF-8, and 2000 / 1024 = 1.953 is shown as 1.95.
        QTest::newRow("empty") << QString() << false << sizeText("0 байт");
        QTest::newRow("1023") << QString(1023, u'a') << false << sizeText("1023 байт");
        QTest::newRow("1024") << QString(1024, u'a') << false << sizeText("1 кб");
        QTest::newRow("1536") << QString(1536, u'a') << false << sizeText("1" + point + "5 кб");
        QTest::newRow("two lines") << QStringLiteral("abc\r\ndefg") << false << sizeText("9 байт");
        QTest::newRow("Cyrillic in ANSI") << QString(1000, u'Ж') << false << sizeText("1000 байт");
        QTest::newRow("Cyrillic in UTF-8") << QString(1000, u'Ж') << true << sizeText("1" + point + "95 кб");
    }
    void sizePanel()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        DocumentWindow w;
        setText(w, text);
        // The UTF-8 rows run UTF81 after the text is set, so the size is measured again in the new
        // encoding.
        if (utf8)
            w.run("UTF81");
        // Lets the remeasuring that the encoding change leaves pending finish before the panel is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(w.panel(3), shown);
    }

    // A file with LF breaks has the length of its text with CR LF.
    void sizeOfAnLfFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lf.wml"));
        // Eight bytes on disk; the panel's 9 shows the single LF counted as CR LF.
        writeFile(file, "abc\ndefg");
        DocumentWindow w;
        w.open(file);
        QCoreApplication::processEvents();
        QCOMPARE(w.panel(3), sizeText("9 байт"));
    }

    // The length follows every kind of edit, in the document's encoding.
    void sizeFollowsEdits()
    {
        DocumentWindow w;
        setText(w, QStringLiteral("ab"));
        const DocumentState &state = w.documents()->state();
        type(w.edit(), QStringLiteral("Жж"));
        QTest::keyClick(w.edit(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // "ab", "Жж" and the CR LF from Return are 2 + 2 + 2 bytes in the single-byte encoding;
        // after UTF81 each Ж takes two bytes, giving 8.
        QCOMPARE(state.writtenLength(), 2 + 2 + 2);
        QCOMPARE(w.panel(3), sizeText("6 байт"));
        w.run("UTF81");
        QCOMPARE(w.panel(3), sizeText("8 байт"));
        type(w.edit(), QStringLiteral("✓"));
        w.edit()->selectAll();
        w.edit()->copy();
        w.edit()->setCursorPosition(0, 0);
        w.edit()->paste();
        w.edit()->undo();
        w.edit()->redo();
        w.edit()->setSelection(0, 1, 0, 3);
        w.edit()->removeSelectedText();
        QCoreApplication::processEvents();
        // After copy, paste, undo, redo and a removal, the running length must still equal the
        // size of the fully encoded text.
        QCOMPARE(state.writtenLength(), state.writtenBytes().size());
        QCOMPARE(w.panel(3), sizeText(QString::number(state.writtenLength()) + " байт"));
        w.run("ANSI1");
        // The same must hold after switching back with ANSI1.
        QCOMPARE(state.writtenLength(), state.writtenBytes().size());
    }

    // The warning goes by the length measured before the edit.
    void sizeWarning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("warnings");  // after the first and the second edit
        const QStringList none{QString(), QString()};
        // An edit warns when the length before it is 65486 or more: 65485 plus one x is quiet and
        // the second x starts from 65486; 32743 letters Ж are 32743 bytes single-byte but 65486 in
        // UTF-8, so only the UTF-8 row warns on both edits.
        QTest::newRow("65485 then one more") << QString(65485, u'a') << false << QStringList{QString(), tooBig};
        QTest::newRow("65486") << QString(65486, u'a') << false << QStringList{tooBig, tooBig};
        QTest::newRow("Cyrillic, ANSI") << QString(32743, u'Ж') << false << none;
        QTest::newRow("Cyrillic, UTF-8") << QString(32743, u'Ж') << true << QStringList{tooBig, tooBig};
        QTest::newRow("100000") << QString(100000, u'a') << false << QStringList{tooBig, tooBig};
    }
    void sizeWarning()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QFETCH(QStringList, warnings);
        DocumentWindow w;
        {
            BoxScript boxes;
            setText(w, text);
            if (utf8)
                w.run("UTF81");
            QCoreApplication::processEvents();
            // Each BoxScript sees only the boxes shown during its own scope, so this one covers
            // setting the text and the encoding change alone.
            QVERIFY(boxes.seen().isEmpty());  // replacing the text alone never warns
        }
        for (const QString &expected : warnings) {
            // A fresh BoxScript for each edit answers the warning with OK and keeps each edit's
            // boxes apart from the other's.
            BoxScript boxes({QStringLiteral("OK")});
            type(w.edit(), QStringLiteral("x"));
            QCoreApplication::processEvents();
            QCOMPARE(boxes.texts(), expected.isEmpty() ? QStringList() : QStringList{expected});
            if (!expected.isEmpty())
                QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena"));
        }
        // Both typed x characters remain at the start, so answering the warning did not take the
        // edits back.
        QVERIFY(w.edit()->text().startsWith(QStringLiteral("xx")));  // the edits stay
    }

    void layoutPanel()
    {
        DocumentWindow w;
        // Either value is accepted, so the test does not depend on which one the machine is set
        // to.
        QVERIFY(w.panel(1) == QStringLiteral("En") || w.panel(1) == QStringLiteral("Ru"));
    }
};

QTEST_MAIN(TestStatus)
#include "tst_status.moc"
