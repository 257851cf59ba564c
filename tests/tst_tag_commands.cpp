// InsertAtCaret, PlaceCaret and the fourteen tag commands on the real main window.
#include "TestSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "markup/InsertCommands.h"
#include "markup/Insertion.h"
#include "window/MainWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Each test function gets its own program and temporary home from init(), so commands and edits
// never carry over from one test to the next.
class TstTagCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertReplacesTheSelectionAsOneUndoStep();
    void insertWritesWhileReadOnly();
    void placeCaretCountsLineBreaksAsTwo();
    void commands_data();
    void commands();
    void pairReplacesASelectionWithoutWrapping();
    void pairAfterTheLineEndLandsBetweenTheTags();
    void pairOverAColumnBlockLandsOnItsFirstRow();
    void newCardSpansThreeLines();
    void commandsInsertWhileReadOnly();
    void toolbarButtonsMatchTheirMenuItems_data();
    void toolbarButtonsMatchTheirMenuItems();
    void dateAloneAtMidnight();
    void dateAndTimeOtherwise();

private:
    // Both helpers go through m_main, so they can be used only between init() and cleanup().
    Edit &edit() { return *m_main->editor(); }
    // Triggers the action found by name; the tests pass menu item names and toolbar button names
    // alike.
    void run(const QString &command) { m_main->action(command)->trigger(); }

    // Held by pointer so init() can build a new one for each test and cleanup() can drop it after
    // the program.
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<Composition> m_program;
    // Points into m_program and is cleared together with it in cleanup().
    MainWindow *m_main = nullptr;
};

void TstTagCommands::init()
{
    // The home is made first so the program is built inside it.
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    // Empties the document so every test starts from a known text.
    edit().setWholeText(QString());
}

void TstTagCommands::cleanup()
{
    // The program goes before the home, so its teardown still runs while the temporary home
    // exists.
    m_program.reset();
    m_main = nullptr;
    m_home.reset();
}

void TstTagCommands::insertReplacesTheSelectionAsOneUndoStep()
{
    // Range 4 to 7 selects "two"; the inserted text is six characters because CR LF counts two, so
    // the caret lands at 4 + 6 = 10 and the document has three lines.
    edit().setWholeText(QStringLiteral("one two\r\nthree"));
    edit().selectRange(4, 7);
    QSignalSpy changes(&edit(), &Edit::changed);
    InsertAtCaret(edit(), QStringLiteral("<a>\r\nb"));
    QCOMPARE(edit().text(), QStringLiteral("one <a>\r\nb\r\nthree"));
    QCOMPARE(edit().caretIndex(), 10);
    QCOMPARE(edit().selectionStartIndex(), edit().selectionEndIndex());
    QCOMPARE(edit().lines(), 3);
    QVERIFY(edit().isDocumentModified());
    // One changed signal, and one undo that also clears the modified flag, show the replacement is
    // a single step.
    QCOMPARE(changes.count(), 1);
    edit().undo();
    QCOMPARE(edit().text(), QStringLiteral("one two\r\nthree"));
    QVERIFY(!edit().isDocumentModified());
}

void TstTagCommands::insertWritesWhileReadOnly()
{
    edit().setWholeText(QStringLiteral("ab"));
    edit().setReadOnly(true);
    edit().setCaretIndex(1);
    // Insertion ignores the read-only flag and leaves it set; the caret goes to 1 + 5 = 6.
    InsertAtCaret(edit(), QStringLiteral("<br/>"));
    QCOMPARE(edit().text(), QStringLiteral("a<br/>b"));
    QCOMPARE(edit().caretIndex(), 6);
    QVERIFY(edit().isReadOnly());
    QVERIFY(edit().isDocumentModified());
}

void TstTagCommands::placeCaretCountsLineBreaksAsTwo()
{
    edit().setWholeText(QStringLiteral("ab\r\nc\r\n"));
    edit().selectRange(0, 3);
    // The calls (5, 0) and (1, 1) both land at index 5, since the first line with its CR LF takes
    // four characters; the earlier selection is collapsed onto the caret.
    PlaceCaret(edit(), 5, 0);
    QCOMPARE(edit().caretIndex(), 5);
    QCOMPARE(edit().selectionStartIndex(), 5);
    QCOMPARE(edit().selectionEndIndex(), 5);
    PlaceCaret(edit(), 1, 1);
    QCOMPARE(edit().caretIndex(), 5);
}

void TstTagCommands::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<int>("caretInSnippet");

    // caretInSnippet is where the caret ends, counted from the snippet's start: for a pair it is
    // the opening tag's length, such as 3 for <b> or 16 for the left-aligned paragraph, while the
    // card, the line break and the indent leave it at the snippet's end, 46 for the card.
    QTest::newRow("Новая карта") << "N40" << "<card id=\"NewCard\" title=\"NewCard\">\r\n\r\n</card>" << 46;
    QTest::newRow("Жирный") << "N43" << "<b></b>" << 3;
    QTest::newRow("Курсив") << "N44" << "<em></em>" << 4;
    QTest::newRow("Подчеркнутый") << "N45" << "<u></u>" << 3;
    QTest::newRow("Зачеркнутый") << "N96" << "<strike></strike>" << 8;
    QTest::newRow("Большой") << "N47" << "<big></big>" << 5;
    QTest::newRow("Маленький") << "N48" << "<small></small>" << 7;
    QTest::newRow("По левому краю") << "N51" << "<p align=\"left\"></p>" << 16;
    QTest::newRow("По центру") << "N52" << "<p align=\"center\"></p>" << 18;
    QTest::newRow("По правому краю") << "N53" << "<p align=\"right\"></p>" << 17;
    QTest::newRow("Параграф") << "N55" << "<p></p>" << 3;
    QTest::newRow("Разрыв строки") << "N56" << "<br/>" << 5;
    QTest::newRow("Отступ") << "N57" << "&nbsp;" << 6;
}

// In an empty document and on the empty third line of a three-line one.
void TstTagCommands::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, snippet);
    QFETCH(int, caretInSnippet);

    run(command);
    QCOMPARE(edit().text(), snippet);
    QCOMPARE(edit().caretIndex(), caretInSnippet);

    const QString document = QStringLiteral("ab\r\nc\r\n");
    edit().setWholeText(document);
    // Index 7 is the end of the text, on the empty third line after the second CR LF.
    edit().setCaretIndex(7);
    run(command);
    QCOMPARE(edit().text(), document + snippet);
    QCOMPARE(edit().caretIndex(), 7 + caretInSnippet);
    QCOMPARE(edit().selectionStartIndex(), edit().selectionEndIndex());
    // caretLine is 1-based, so the empty third line is 3, plus one for each CR LF inside the
    // snippet.
    QCOMPARE(edit().caretLine(), 3 + int(snippet.count(QStringLiteral("\r\n"))));
}

void TstTagCommands::pairReplacesASelectionWithoutWrapping()
{
    edit().setWholeText(QStringLiteral("say hello there"));
    // Anchor 9 and caret 4 select "hello" from its end; the pair replaces it instead of wrapping
    // it, leaving the caret at 4 + 3 = 7, and one undo restores the word.
    edit().selectRange(9, 4);  // "hello", selected backwards
    run(QStringLiteral("N43"));
    QCOMPARE(edit().text(), QStringLiteral("say <b></b> there"));
    QCOMPARE(edit().caretIndex(), 7);
    edit().undo();
    QCOMPARE(edit().text(), QStringLiteral("say hello there"));
}

// The caret stands in virtual space past the end of the first line.
void TstTagCommands::pairAfterTheLineEndLandsBetweenTheTags()
{
    edit().setWholeText(QStringLiteral("ab\r\ncd"));
    edit().setCaretIndex(2);
    // From index 2, the end of "ab", three Right presses move into virtual space up to 1-based
    // column 6.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&edit(), Qt::Key_Right);
    QCOMPARE(edit().caretColumn(), 6);
    run(QStringLiteral("N44"));
    // Spaces fill up to the caret, as typing there would.
    QCOMPARE(edit().text(), QStringLiteral("ab   <em></em>\r\ncd"));
    // Three spaces plus <em> put the caret at 2 + 3 + 4 = 9.
    QCOMPARE(edit().caretIndex(), 9);
}

// A column block drawn upwards from its bottom-right corner: the pair replaces
// the block at its first row, with the caret between the tags.
void TstTagCommands::pairOverAColumnBlockLandsOnItsFirstRow()
{
    edit().setWholeText(QStringLiteral("abcd\r\nefgh\r\nijkl"));
    // Turns a line and column into a document position for the rectangular-selection messages.
    const auto at = [this](int line, int column) {
        return edit().SendScintilla(QsciScintillaBase::SCI_FINDCOLUMN, line, column);
    };
    edit().SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, at(2, 3));
    edit().SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, at(0, 1));
    run(QStringLiteral("N43"));
    // The whole block is removed, the pair is written on the top row only, and the caret ends
    // between the tags at 1 + 3 = 4.
    QCOMPARE(edit().text(), QStringLiteral("a<b></b>d\r\neh\r\nil"));
    QCOMPARE(edit().caretIndex(), 4);
    edit().undo();
    QCOMPARE(edit().text(), QStringLiteral("abcd\r\nefgh\r\nijkl"));
}

void TstTagCommands::newCardSpansThreeLines()
{
    edit().setWholeText(QStringLiteral("x"));
    edit().setCaretIndex(1);
    run(QStringLiteral("N40"));
    QCOMPARE(edit().lines(), 3);
    QCOMPARE(edit().text(0), QStringLiteral("x<card id=\"NewCard\" title=\"NewCard\">\r\n"));
    QCOMPARE(edit().text(1), QStringLiteral("\r\n"));
    QCOMPARE(edit().text(2), QStringLiteral("</card>"));
    QCOMPARE(edit().caretLine(), 3);
    QCOMPARE(edit().caretColumn(), 8);
}

void TstTagCommands::commandsInsertWhileReadOnly()
{
    edit().setReadOnly(true);
    // The thirteen commands of the table above plus N60; each must add characters to the read-only
    // document.
    for (const char *command : {"N40", "N43", "N44", "N45", "N96", "N47", "N48", "N51", "N52", "N53", "N55", "N56",
                                "N57", "N60"}) {
        const int before = edit().characterCount();
        run(QString::fromLatin1(command));
        QVERIFY2(edit().characterCount() > before, command);
    }
    QVERIFY(edit().isReadOnly());
}

void TstTagCommands::toolbarButtonsMatchTheirMenuItems_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("item");
    // Each toolbar button is paired with the menu item it must behave like.
    const QList<QPair<const char *, const char *>> twins{
        {"bsSkinSpeedButton18", "N40"}, {"bsSkinSpeedButton19", "N43"}, {"bsSkinSpeedButton20", "N44"},
        {"bsSkinSpeedButton21", "N45"}, {"bsSkinSpeedButton40", "N96"}, {"bsSkinSpeedButton22", "N47"},
        {"bsSkinSpeedButton23", "N48"}, {"bsSkinSpeedButton24", "N51"}, {"bsSkinSpeedButton25", "N52"},
        {"bsSkinSpeedButton26", "N53"}, {"bsSkinSpeedButton27", "N55"}, {"bsSkinSpeedButton28", "N56"},
        {"bsSkinSpeedButton29", "N57"}, {"bsSkinSpeedButton31", "N60"}};
    for (const auto &[button, item] : twins)
        QTest::newRow(button) << QString::fromLatin1(button) << QString::fromLatin1(item);
}

void TstTagCommands::toolbarButtonsMatchTheirMenuItems()
{
    QFETCH(QString, button);
    QFETCH(QString, item);
    // A fixed clock makes the date command produce the same text on both runs.
    m_main->findChild<InsertCommands *>()->setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)); });

    const auto outcome = [this](const QString &command) {
        // The same text and the same backward selection of "c" (anchor 5, caret 4) come before
        // each run, so only the command differs.
        edit().setWholeText(QStringLiteral("ab\r\ncd"));
        edit().selectRange(5, 4);
        run(command);
        return std::make_pair(edit().text(), edit().caretIndex());
    };
    QCOMPARE(outcome(button), outcome(item));
}

void TstTagCommands::dateAloneAtMidnight()
{
    const QDate day(2024, 12, 31);
    m_main->findChild<InsertCommands *>()->setClock([day] { return QDateTime(day, QTime(0, 0)); });
    run(QStringLiteral("N60"));
    // At midnight only the date is written, in the system locale's short format, between <p> and
    // </p>.
    QCOMPARE(edit().text(), QStringLiteral("<p>") + QLocale::system().toString(day, QLocale::ShortFormat)
                                + QStringLiteral("</p>"));
}

void TstTagCommands::dateAndTimeOtherwise()
{
    const QDate day(2024, 12, 31);
    m_main->findChild<InsertCommands *>()->setClock([day] { return QDateTime(day, QTime(23, 59, 58)); });
    run(QStringLiteral("N60"));
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    // At any other time the date is followed by a space and the time; checking only 59:58 leaves
    // the hour's form to the locale.
    QVERIFY2(edit().text().startsWith(QStringLiteral("<p>") + date + QLatin1Char(' ')), qPrintable(edit().text()));
    QVERIFY2(edit().text().contains(QStringLiteral("59:58")), qPrintable(edit().text()));
    QVERIFY(edit().text().endsWith(QStringLiteral("</p>")));
    // The caret ends after </p>, the last character.
    QCOMPARE(edit().caretIndex(), edit().characterCount());
}

QTEST_MAIN(TstTagCommands)
#include "tst_tag_commands.moc"
