// The phone's screen, headless: how a screen model is drawn (styles, links
// and the focused one, fields, tables, pictures, scrolling).
#include "DocumentWindow.h"
#include "phone/PhoneScreenView.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

using namespace phone;

namespace {

// Builds a text item carrying the given style bits; kind, focus and the other fields keep whatever
// Item starts with.
Item text(const QString &words, unsigned style = Plain)
{
    Item item;
    item.text = words;
    item.style = style;
    return item;
}

// Built on text(), so a link is Plain; focus is the index the view writes into the anchor as
// "f:<focus>", which drawsLinksWithTheFocusedOneMarked checks.
Item link(const QString &words, int focus)
{
    Item item = text(words);
    item.kind = Item::Kind::Link;
    item.focus = focus;
    return item;
}

Line line(QList<Item> items)
{
    Line l;
    l.items = std::move(items);
    return l;
}

// Focusables are only resized to `links` default entries so their count matches the links and
// fields in the lines; focused -1 means none is focused. For example, card(title, lines, 3, 1)
// gives three focusables with the second one focused.
Screen card(const QString &title, QList<Line> lines, int links = 0, int focused = -1)
{
    Screen screen;
    screen.state = Screen::State::Card;
    screen.title = title;
    screen.lines = std::move(lines);
    screen.focusables.resize(links);
    screen.focused = focused;
    return screen;
}

// The character format where `words` start in the screen's document.
QTextCharFormat formatOf(const QTextBrowser *view, const QString &words)
{
    // find() returns a cursor selecting the first match, or a null cursor when there is none; then
    // a default format is returned, so the checks compare against default values.
    QTextCursor cursor = view->document()->find(words);
    if (cursor.isNull())
        return {};
    // charFormat() reports the character before the cursor, so stepping one past the match start
    // reads the first character of `words`, not the one before it.
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

// Fills a picture of the given size with one colour and saves it into memory in the named format,
// so each row gets real bytes of a known size.
QByteArray encoded(const char *format, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// The height of the caret drawn just inside `words`.
int heightOf(const QTextBrowser *view, const QString &words)
{
    // Unlike formatOf there is no null check here, so `words` must be on the screen.
    QTextCursor cursor = view->document()->find(words);
    cursor.setPosition(cursor.selectionStart() + 1);
    // The caret rectangle takes the height of the line's font, so bigger text gives a taller
    // rectangle.
    return view->cursorRect(cursor).height();
}

} // namespace

class TstPhoneScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsStyledRuns_data();
    void drawsStyledRuns();
    void drawsLinksWithTheFocusedOneMarked();
    void drawsTablesAndTheTitle();
    void drawsPicturesOrTheirAltText_data();
    void drawsPicturesOrTheirAltText();
    void scrollsToTheFocusedLink();

private:
    // One view serves every test; each showScreen call replaces the screen the previous test drew.
    PhoneScreenView m_view;
};

void TstPhoneScreen::initTestCase()
{
    // The view is shown and exposed first because caret heights, visibility and scrolling need a
    // laid-out window.
    m_view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_view));
}

void TstPhoneScreen::drawsStyledRuns_data()
{
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("size");  // against plain text: -1 smaller, 0 same, 1 bigger
    QTest::newRow("plain") << unsigned(Plain) << false << false << false << 0;
    QTest::newRow("bold") << unsigned(Bold) << true << false << false << 0;
    QTest::newRow("strong") << unsigned(Strong) << true << false << false << 0;
    QTest::newRow("italic") << unsigned(Italic) << false << true << false << 0;
    QTest::newRow("em") << unsigned(Emphasis) << false << true << false << 0;
    QTest::newRow("underline") << unsigned(Underline) << false << false << true << 0;
    QTest::newRow("big") << unsigned(Big) << false << false << false << 1;
    QTest::newRow("small") << unsigned(Small) << false << false << false << -1;
    QTest::newRow("big bold italic") << unsigned(Big | Bold | Italic) << true << true << false << 1;
}

void TstPhoneScreen::drawsStyledRuns()
{
    QFETCH(unsigned, style);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, size);
    // Plain and styled text are drawn on one screen, so the styled run is measured against plain
    // text in the same document.
    m_view.showScreen(card(QStringLiteral("Стили"), {line({text(QStringLiteral("обычный"))}), line({text(QStringLiteral("особый"), style)})}));
    const QTextCharFormat styled = formatOf(m_view.text(), QStringLiteral("особый"));
    // Any weight at or above Bold counts as bold.
    QCOMPARE(styled.fontWeight() >= QFont::Bold, bold);
    QCOMPARE(styled.fontItalic(), italic);
    QCOMPARE(styled.fontUnderline(), underline);
    // The height of the line drawn tells big and small text from plain.
    const int plainHeight = heightOf(m_view.text(), QStringLiteral("обычный"));
    const int styledHeight = heightOf(m_view.text(), QStringLiteral("особый"));
    // This gives the sign of the difference: heights of 20 against 16 give 1 - 0 = 1, equal
    // heights give 0, and smaller gives -1.
    QCOMPARE((styledHeight > plainHeight) - (styledHeight < plainHeight), size);
    // Each line becomes its own paragraph, and styles add no characters.
    QCOMPARE(m_view.text()->toPlainText(), QStringLiteral("обычный\nособый"));
}

void TstPhoneScreen::drawsLinksWithTheFocusedOneMarked()
{
    // An input field is focusable too, numbered 2 after the two links.
    Item field;
    field.kind = Item::Kind::Input;
    field.text = QStringLiteral("Иван");
    field.focus = 2;
    // Three focusables with index 1 focused, so Погода is the marked one.
    m_view.showScreen(card(QStringLiteral("Меню"),
                           {line({link(QStringLiteral("Новости"), 0)}), line({link(QStringLiteral("Погода"), 1)}),
                            line({text(QStringLiteral("Имя: ")), field})},
                           3, 1));
    // A field is drawn as its text in square brackets.
    QCOMPARE(m_view.text()->toPlainText(), QStringLiteral("Новости\nПогода\nИмя: [Иван]"));
    const QTextCharFormat news = formatOf(m_view.text(), QStringLiteral("Новости"));
    const QTextCharFormat weather = formatOf(m_view.text(), QStringLiteral("Погода"));
    const QTextCharFormat name = formatOf(m_view.text(), QStringLiteral("Иван"));
    QCOMPARE(news.anchorHref(), QStringLiteral("f:0"));
    QCOMPARE(weather.anchorHref(), QStringLiteral("f:1"));
    QCOMPARE(name.anchorHref(), QStringLiteral("f:2"));
    QVERIFY(news.fontUnderline());
    // Only the focused one is drawn on a dark bar in light letters.
    QCOMPARE(weather.background().color(), QColor(0x0b3ea8));
    QCOMPARE(weather.foreground().color(), QColor(Qt::white));
    QCOMPARE(news.background().style(), Qt::NoBrush);
    // The unfocused field keeps a white background, unlike the focused link's dark bar.
    QCOMPARE(name.background().color(), QColor(Qt::white));

    // A click on a link or field tells which one.
    QSignalSpy clicked(&m_view, &PhoneScreenView::focusableClicked);
    // Emitting the browser's signal stands for a click; the view reads the index back from "f:2"
    // and passes it on through focusableClicked.
    emit m_view.text()->anchorClicked(QUrl(QStringLiteral("f:2")));
    QCOMPARE(clicked.value(0).value(0).toInt(), 2);
}

void TstPhoneScreen::drawsTablesAndTheTitle()
{
    Line head = line({text(QStringLiteral("Город"), Bold), text(QStringLiteral("°C"), Bold)});
    Line row = line({text(QStringLiteral("Омск")), text(QStringLiteral("-20"))});
    // Both rows are marked as two-column table rows, with each item placed in its own cell.
    for (Line *l : {&head, &row}) {
        l->tableRow = true;
        l->columns = 2;
        l->items[1].cell = 1;
        l->items[0].cell = 0;
    }
    // The title holds & and <, which must be shown literally and not read as markup.
    m_view.showScreen(card(QStringLiteral("Погода & <ветер>"), {line({text(QStringLiteral("Сегодня"))}), head, row}));
    QCOMPARE(m_view.titleBar()->text(), QStringLiteral("Погода & <ветер>"));
    QTextCursor cursor = m_view.text()->document()->find(QStringLiteral("Омск"));
    // currentTable() is non-null only when the cursor is inside a table, so finding Омск there
    // shows the rows were drawn as a table.
    QTextTable *table = cursor.currentTable();
    QVERIFY(table);
    QCOMPARE(table->rows(), 2);
    QCOMPARE(table->columns(), 2);
    // The text of a cell is the selection from its first to its last cursor position.
    const auto cellText = [table](int r, int c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor from = cell.firstCursorPosition();
        from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return from.selectedText();
    };
    QCOMPARE(cellText(0, 0), QStringLiteral("Город"));
    QCOMPARE(cellText(1, 1), QStringLiteral("-20"));
    // What assistive technology reads: the title as the screen's name, the card as its text.
    QCOMPARE(m_view.text()->accessibleName(), QStringLiteral("Погода & <ветер>"));
    QVERIFY(m_view.text()->accessibleDescription().contains(QStringLiteral("Омск")));
}

void TstPhoneScreen::drawsPicturesOrTheirAltText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");  // empty: the alt text stands in
    // A 1 x 1 GIF and a 16 x 2 WBMP (type 0: header, width, height, one bit a pixel).
    const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");
    QTest::newRow("wbmp") << "logo.wbmp" << QByteArray::fromHex("00001002ffff0000") << QSize(16, 2);
    QTest::newRow("gif") << "logo.gif" << gif << QSize(1, 1);
    QTest::newRow("png") << "logo.png" << encoded("PNG", QSize(30, 20)) << QSize(30, 20);
    QTest::newRow("jpeg") << "logo.jpg" << encoded("JPEG", QSize(24, 12)) << QSize(24, 12);
    QTest::newRow("wide png fits the screen") << "wide.png" << encoded("PNG", QSize(336, 40)) << QSize(168, 20);
    // With no file name, the path none.png is never written, so the picture is missing.
    QTest::newRow("missing") << "" << QByteArray() << QSize();
    QTest::newRow("not a picture") << "bad.png" << QByteArray("not a picture") << QSize();
    // No deck makes the window decode a huge picture.
    QTest::newRow("more pixels a side than a phone has") << "tall.png" << encoded("PNG", QSize(2, 2000)) << QSize();
    QByteArray large = gif;
    large.append(300 * 1024, '\0');  // a GIF reader stops at its trailer
    QTest::newRow("a file larger than a phone's picture") << "large.gif" << large << QSize();
}

void TstPhoneScreen::drawsPicturesOrTheirAltText()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QTemporaryDir folder;
    // A fresh folder for each row keeps one row's file from being read by another.
    const QString path = folder.filePath(file.isEmpty() ? QStringLiteral("none.png") : file);
    if (!file.isEmpty())
        TestSupport::writeFile(path, bytes);
    Item image = text(QStringLiteral("Логотип"));
    image.kind = Item::Kind::Image;
    image.imagePath = path;
    m_view.showScreen(card(QStringLiteral("Картинка"), {line({image})}));
    const QString shown = m_view.text()->toPlainText();
    // An empty expected size means only the alt text may appear.
    if (size.isEmpty()) {
        QCOMPARE(shown, QStringLiteral("Логотип"));
        return;
    }
    // A drawn picture is a single object replacement character in the plain text.
    QCOMPARE(shown, QString(QChar::ObjectReplacementCharacter));
    QTextCursor cursor(m_view.text()->document());
    // Moving past that character lets charFormat() read the picture's own format.
    cursor.movePosition(QTextCursor::NextCharacter);
    const QString name = cursor.charFormat().toImageFormat().name();
    // The picture is looked up under its format's name, and its size is checked after any scaling.
    // For example, the 336 x 40 row expects 168 x 20, with both sides halved together.
    const QImage drawn = m_view.text()->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QCOMPARE(drawn.size(), size);
}

void TstPhoneScreen::scrollsToTheFocusedLink()
{
    QList<Line> lines;
    // Thirty links, one per line, each with a focus index equal to its line number.
    for (int i = 0; i < 30; ++i)
        lines.append(line({link(QStringLiteral("Пункт %1").arg(i), i)}));
    m_view.showScreen(card(QStringLiteral("Длинная"), lines, 30, 0));
    QScrollBar *bar = m_view.text()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    // isFocusableShown tells whether that item lies inside the visible part of the view.
    QVERIFY(m_view.isFocusableShown(0));
    QVERIFY(!m_view.isFocusableShown(29));

    // The same card with the last link focused must scroll it into view, which pushes the first
    // one out.
    m_view.showScreen(card(QStringLiteral("Длинная"), lines, 30, 29));
    QVERIFY(bar->value() > 0);
    QVERIFY(m_view.isFocusableShown(29));
    QVERIFY(!m_view.isFocusableShown(0));
    // scrollLine() returns false once it cannot move. At most five steps are taken, so the bar has
    // to be close to its maximum already.
    for (int step = 0; step < 5 && m_view.scrollLine(1); ++step) {
    }
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!m_view.scrollLine(1));
    QVERIFY(m_view.scrollLine(-1));

    // Another card starts at its top.
    m_view.showScreen(card(QStringLiteral("Другая"), lines, 30, -1));
    QCOMPARE(bar->value(), 0);
}

QTEST_MAIN(TstPhoneScreen)
#include "tst_phone_screen.moc"
