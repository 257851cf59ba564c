// "Проверка WML 1.2" on the real main window and editor: the menu item's
// place, the problem panel docked under the editor, the caret jump, the
// marks, the re-check after typing, the encoding the document will be saved
// in, and the size limit kept in the settings file.
#include "TestSupport.h"
#include "app/Composition.h"
#include "check/CheckCommands.h"
#include "check/WmlCheckPanel.h"
#include "document/DocumentCommands.h"
#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Runs "Проверка WML 1.2" against a deck loaded into a real Composition's main window and reads
// the results through the panel's problem list, size label and limit box, and through the editor's
// indicators and caret. The start-up deck holds exactly two problems, the entity at 5:11 and the
// <img> without alt at 6:4, and most tests wait for that count before going on. init builds a
// fresh program under a temporary home for each test, and cleanup destroys it before that home, so
// settings are written while the folder still exists.
const QString kDeck = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
    "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"http://www.wapforum.org/DTD/wml12.dtd\">\r\n"
    "<wml>\r\n<card id=\"a\">\r\n<p>Привет &copy;</p>\r\n<p><img src=\"a\"/></p>\r\n</card>\r\n</wml>");

// Whether the editor's squiggle indicator `indicator` covers byte `position`.
bool marked(Edit &edit, int indicator, long position)
{
    // SCI_INDICATORALLONFOR returns a bit mask of every indicator present at the position, so bit
    // `indicator` answers for one indicator alone.
    const auto mask = edit.SendScintilla(QsciScintilla::SCI_INDICATORALLONFOR, position);
    return (mask >> indicator) & 1;
}

} // namespace

class TstWmlCheckWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void menuItemFollowsTheServiceItemsAfterASeparator();
    void listsProblemsAndMarksThem();
    void choosingAProblemPutsTheCaretThere();
    void typingChecksAgainAfterAPause();
    void theCommandShowsAndHidesThePanel();
    void declarationAgainstTheSavingEncoding();
    void sizeLimitSetInThePanelIsKept();
    void completionListWhileTyping();

private:
    // The main window's editor, which init fills with kDeck.
    Edit &edit() { return *m_main->editor(); }
    QTreeWidget *list() { return m_program->checks().window()->problemList(); }
    void open();

    // Declared before m_program and reset after it, so the program's settings can still be written
    // into this home when the program goes.
    std::unique_ptr<TestSupport::TempHome> m_home;
    std::unique_ptr<Composition> m_program;
    MainWindow *m_main = nullptr;
};

void TstWmlCheckWindow::init()
{
    m_home = std::make_unique<TestSupport::TempHome>();
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
    m_main->show();
    // Every test except the settings one starts from this text, which stays unchanged until a test
    // edits it.
    edit().setWholeText(kDeck);
}

void TstWmlCheckWindow::cleanup()
{
    m_program.reset();
    m_main = nullptr;
    m_home.reset();
}

void TstWmlCheckWindow::open()
{
    m_main->action(QStringLiteral("wmlCheck"))->trigger();
    // The check may finish after trigger returns, so this waits for the list rather than reading
    // it at once.
    QTRY_COMPARE(list()->topLevelItemCount(), 2);
}

void TstWmlCheckWindow::menuItemFollowsTheServiceItemsAfterASeparator()
{
    QAction *item = m_main->action(QStringLiteral("wmlCheck"));
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Проверка WML 1.2"));
    // The first associated object is taken as the menu that holds the action; with none, the list
    // is empty, indexOf gives -1 and the next check fails.
    const QList<QAction *> service = item->associatedObjects().isEmpty()
        ? QList<QAction *>()
        : qobject_cast<QMenu *>(item->associatedObjects().constFirst())->actions();
    // After the specified items (the phone's item follows it).
    const qsizetype at = service.indexOf(item);
    QVERIFY(at >= 2);
    QVERIFY(service[at - 1]->isSeparator());
    // The item two places up must have this object name, with the separator between them.
    QCOMPARE(service[at - 2]->objectName(), QStringLiteral("N28"));
}

void TstWmlCheckWindow::listsProblemsAndMarksThem()
{
    open();
    WmlCheckPanel *window = m_program->checks().window();
    QVERIFY(window->isVisible());
    // Docked under the editor, not a window over the text.
    QVERIFY(!window->isFloating());
    QCOMPARE(m_main->dockWidgetArea(window), Qt::BottomDockWidgetArea);
    // The panel's top edge, in main-window coordinates, must be at or below the editor's bottom
    // edge mapped into the same coordinates.
    QVERIFY(window->geometry().top() >= edit().mapTo(m_main, QPoint(0, edit().height())).y());
    QVERIFY2(window->sizeLabel()->text().startsWith(QStringLiteral("Правила WML 1.2; ошибок: 2")),
             qPrintable(window->sizeLabel()->text()));
    QCOMPARE(list()->topLevelItem(0)->text(0), QStringLiteral("Ошибка"));
    // Columns count characters from 1: "<p>" is 3 and "Привет " is 7, so the '&' is at index 10,
    // which is column 11.
    QCOMPARE(list()->topLevelItem(0)->text(1), QStringLiteral("5:11"));
    // "<p>" takes 3 characters, so the '<' of "<img" is column 4.
    QCOMPARE(list()->topLevelItem(1)->text(1), QStringLiteral("6:4"));
    QCOMPARE(list()->topLevelItem(1)->text(2), QStringLiteral("У элемента <img> нет обязательного атрибута alt"));
    QVERIFY2(window->sizeLabel()->text().contains(QStringLiteral("размер колоды после компиляции")),
             qPrintable(window->sizeLabel()->text()));
    // A byte offset, because the marks are read at byte positions: each letter of "Привет" takes
    // two bytes in UTF-8, so a UTF-16 index would fall short of the '&'.
    const long entity = long(kDeck.left(kDeck.indexOf(u'&')).toUtf8().size());
    QVERIFY(marked(edit(), 9, entity));
    // The mark must start exactly at the '&', not one byte before it.
    QVERIFY(!marked(edit(), 9, entity - 1));
    // Closing the list takes the marks away.
    window->close();
    QVERIFY(!marked(edit(), 9, entity));
}

void TstWmlCheckWindow::choosingAProblemPutsTheCaretThere()
{
    open();
    list()->setCurrentItem(list()->topLevelItem(1));
    list()->setFocus();
    // Return on the current item is one way to choose a problem; itemActivated emitted directly
    // below is the other, and each must move the caret to the line and column shown.
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(edit().caretLine(), 6);
    QCOMPARE(edit().caretColumn(), 4);
    list()->setCurrentItem(list()->topLevelItem(0));
    emit list()->itemActivated(list()->topLevelItem(0), 0);
    QCOMPARE(edit().caretLine(), 5);
    QCOMPARE(edit().caretColumn(), 11);
}

void TstWmlCheckWindow::typingChecksAgainAfterAPause()
{
    open();
    // Put the caret after "<img" and type the missing attribute.
    edit().setCaretIndex(int(kDeck.indexOf(QStringLiteral("<img")) + 4));
    edit().setFocus();
    QTest::keyClicks(&edit(), QStringLiteral(" alt=\"a\""));
    // No check is started by hand, so the count drops to 1 only if typing starts a check of its
    // own; the entity problem at 5:11 remains.
    QTRY_COMPARE(list()->topLevelItemCount(), 1);
    QCOMPARE(list()->topLevelItem(0)->text(1), QStringLiteral("5:11"));
}

void TstWmlCheckWindow::theCommandShowsAndHidesThePanel()
{
    open();
    WmlCheckPanel *panel = m_program->checks().window();
    // The panel is given a different height before it is hidden, and it must still come back
    // docked at the bottom.
    panel->resize(panel->width(), 250);
    QAction *command = m_main->action(QStringLiteral("wmlCheck"));
    command->trigger();
    QVERIFY(!panel->isVisible());
    command->trigger();
    QVERIFY(panel->isVisible());
    QCOMPARE(m_main->dockWidgetArea(panel), Qt::BottomDockWidgetArea);
    QTRY_COMPARE(list()->topLevelItemCount(), 2);
}

void TstWmlCheckWindow::declarationAgainstTheSavingEncoding()
{
    // The start-up text declares UTF-8; the new document is ANSI and holds Cyrillic.
    QString deck = kDeck;
    deck.replace(QStringLiteral(" encoding=\"windows-1251\""), QStringLiteral(" encoding=\"UTF-8\""));
    edit().setWholeText(deck);
    // The document's own encoding stays ANSI even though the text now declares UTF-8.
    QCOMPARE(m_program->documents().state().encoding(), TextEncoding::Ansi);
    m_main->action(QStringLiteral("wmlCheck"))->trigger();
    QTRY_COMPARE(list()->topLevelItemCount(), 3);
    // In `<?xml version="1.0" encoding="UTF-8"?>` the 'U' of the value is at index 30, so the
    // problem points at column 31, the declared encoding.
    QCOMPARE(list()->topLevelItem(0)->text(1), QStringLiteral("1:31"));
    QVERIFY2(list()->topLevelItem(0)->text(2).startsWith(QStringLiteral("Документ будет сохранён в ANSI")),
             qPrintable(list()->topLevelItem(0)->text(2)));
}

void TstWmlCheckWindow::sizeLimitSetInThePanelIsKept()
{
    // The program from init is destroyed so that a new one can be built with an explicit settings
    // file.
    m_program.reset();
    const QString settings = m_home->path() + QStringLiteral("/config.ini");
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A comment line, an existing key and a second section, which the program must keep byte
        // for byte when it writes.
        file.write("; kept as it is\n[Global]\nAssotiation=0\n[Other]\nx=1\n");
    }
    m_program = std::make_unique<Composition>(QString(), settings);
    m_main = &m_program->window();
    m_main->resize(900, 700);
    m_main->show();
    edit().setWholeText(kDeck);
    open();
    QSpinBox *limit = m_program->checks().window()->limitBox();
    // With no limit in the file, the box starts at 1400.
    QCOMPARE(limit->value(), 1400);
    limit->setValue(20);
    // At 20 bytes the compiled deck is too large, which adds a third problem that heads the list.
    QTRY_VERIFY(list()->topLevelItemCount() == 3);
    QCOMPARE(list()->topLevelItem(0)->text(2).left(32), QStringLiteral("Колода после компиляции занимает"));
    WmlCheckPanel *panel = m_program->checks().window();
    m_main->resize(900, 700);
    // The panel is given a height that the settings file must then record.
    m_main->resizeDocks({panel}, {260}, Qt::Vertical);
    QTRY_VERIFY(qAbs(panel->height() - 260) < 10);
    const int height = panel->height();
    m_program.reset();
    QFile file(settings);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both keys are written into [Global] after the key already there, the panel entry as "bottom"
    // followed by its height, and everything else is left as it was. The file is read only after
    // the program is destroyed.
    QCOMPARE(file.readAll(), QByteArray("; kept as it is\n[Global]\nAssotiation=0\nMaxDeckBytes=20\nWmlCheckPanel=bottom ")
                                 + QByteArray::number(height) + "\n[Other]\nx=1\n");
    // The next run takes both back: the limit, the panel's place and size.
    m_program = std::make_unique<Composition>(QString(), settings);
    m_main = &m_program->window();
    m_main->resize(900, 700);
    m_main->show();
    // The new program reads the limit back from the file before the panel is opened.
    QCOMPARE(m_program->checks().deckLimit(), 20);
    m_main->action(QStringLiteral("wmlCheck"))->trigger();
    QVERIFY(m_program->checks().window()->isVisible());
    QCOMPARE(m_main->dockWidgetArea(m_program->checks().window()), Qt::BottomDockWidgetArea);
    // The restored height is compared with a tolerance of 10 pixels, as the resize above is.
    QTRY_VERIFY2(qAbs(m_program->checks().window()->height() - height) < 10,
                 qPrintable(QString::number(m_program->checks().window()->height())));
}

// Scintilla's list offers the table's words: Tab takes one, typing narrows,
// Escape closes, and nothing is put in unasked.
void TstWmlCheckWindow::completionListWhileTyping()
{
    const int start = int(kDeck.indexOf(QStringLiteral("<p>Привет")));
    edit().setCaretIndex(start);
    edit().setFocus();
    QTest::keyClicks(&edit(), QStringLiteral("<"));
    // Typing '<' alone opens the list of element names.
    QVERIFY(edit().completionsShown());
    QTest::keyClicks(&edit(), QStringLiteral("ti"));
    QTest::keyClick(&edit(), Qt::Key_Tab);
    QVERIFY(!edit().completionsShown());
    // Reads twelve characters from where typing began, to see what has been put into the text so
    // far.
    const auto typedSoFar = [&] { return edit().text().mid(start, 12); };
    QCOMPARE(typedSoFar().left(6), QStringLiteral("<timer"));
    QTest::keyClicks(&edit(), QStringLiteral(" "));
    QVERIFY(edit().completionsShown());
    QTest::keyClicks(&edit(), QStringLiteral("va"));
    QTest::keyClick(&edit(), Qt::Key_Escape);
    QVERIFY(!edit().completionsShown());
    // Escape closes the list and leaves only the typed "va", with nothing completed.
    QCOMPARE(typedSoFar().left(9), QStringLiteral("<timer va"));
    QTest::keyClicks(&edit(), QStringLiteral("lue=\""));
    QVERIFY(!edit().completionsShown());  // a value of any text: nothing to offer
    // Enter takes the word too.
    QTest::keyClicks(&edit(), QStringLiteral("5\" "));
    // After the closing quote and a space, the list offers attribute names again.
    QVERIFY(edit().completionsShown());
    QTest::keyClicks(&edit(), QStringLiteral("na"));
    QTest::keyClick(&edit(), Qt::Key_Return);
    // Return took "name" from the list, just as Tab took "timer" above.
    QCOMPARE(edit().text().mid(start, 21), QStringLiteral("<timer value=\"5\" name"));
}

QTEST_MAIN(TstWmlCheckWindow)
#include "tst_wml_check_window.moc"
