// XML colouring: the scanner's token kinds byte for byte, and what the real
// editor shows at sample positions (colour, italics).
#include "editor/Edit.h"
#include "editor/XmlLexer.h"
#include "editor/core/XmlScanner.h"

#include <QTest>

class TstXmlColouring : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void editorStyles_data();
    void editorStyles();
    void stylingInPiecesMatchesStylingAtOnce();
    void longLinesAreCutIntoPieces();
    void aChosenFontKeepsTheItalicStyles();
};

namespace {

// One letter per token kind, so an expected line can be written under its text.
constexpr char letters[] = "TEANVWRPCMDS";

// Scans `text` a line at a time, as the editor does, and spells the kinds out.
QByteArray spell(const QByteArray &text)
{
    QByteArray tokens(text.size(), '\0');
    XmlScanner::State state = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype newline = text.indexOf('\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        state = XmlScanner::scan(QByteArrayView(text).sliced(start, end - start), state, tokens.data() + start);
        start = end;
    }
    for (char &token : tokens)
        token = letters[int(token)];
    return tokens;
}

} // namespace

void TstXmlColouring::tokens_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kinds");

    // T text, E element, A attribute, N namespace attribute, V value, W namespace value,
    // R entity reference, P processing instruction, C CDATA, M comment, D declaration, S symbol.
    QTest::newRow("element and attribute")
        << QByteArray("<a href=\"x\">t</a>")
        << QByteArray("SETAAAASVVVSTSSES");
    QTest::newRow("empty element, single quotes")
        << QByteArray("<br class='c'/>")
        << QByteArray("SEETAAAAASVVVSS");
    QTest::newRow("namespace attributes")
        << QByteArray("<x xmlns='u' xmlns:w=\"v\" id='i'>")
        << QByteArray("SETNNNNNSWWWTNNNNNNNSWWWTAASVVVS");
    QTest::newRow("entity references")
        << QByteArray("a&amp;b&#160;&x")
        << QByteArray("TRRRRRTRRRRRRTT");
    QTest::newRow("processing instruction")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<wml>")
        << QByteArray("PPPPPPPPPPPPPPPPPPPPPTTSEEES");
    QTest::newRow("CDATA over two lines")
        << QByteArray("<![CDATA[a<b\r\n]]>t")
        << QByteArray("CCCCCCCCCCCCCCCCCT");
    QTest::newRow("comment over two lines")
        << QByteArray("<!-- a\n> -->t")
        << QByteArray("MMMMMMMMMMMMT");
    QTest::newRow("document type with quotes and subset")
        << QByteArray("<!DOCTYPE wml \"a>b\" [\n<!ENTITY e 'x'>\n]><p>")
        << QByteArray("DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDSES");
    QTest::newRow("tag over two lines")
        << QByteArray("<card\r\n  id=\"c\"\r\n>")
        << QByteArray("SEEEETTTTAASVVVTTS");
    QTest::newRow("value over two lines")
        << QByteArray("<a t=\"x\ny\">")
        << QByteArray("SETASVVVVVS");
    QTest::newRow("a lone < and an unclosed tag")
        << QByteArray("a < b <i <b>")
        << QByteArray("TTTTTTSETSES");
    QTest::newRow("Cyrillic text and names")
        << QByteArray("<\xd0\xb0>\xd1\x8f</\xd0\xb0>")
        << QByteArray("SEESTTSSEES");
}

void TstXmlColouring::tokens()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kinds);
    QCOMPARE(spell(text), kinds);
}

void TstXmlColouring::editorStyles_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("italic");

    const QColor maroon(0x80, 0, 0), navy(0, 0, 0x80), olive(0x80, 0x80, 0), gray(0x80, 0x80, 0x80);
    // Each sample is found in the document below and its first character examined.
    QTest::newRow("processing instruction") << "<?xml" << QColor(Qt::blue) << false;
    QTest::newRow("document type") << "<!DOCTYPE" << QApplication::palette().color(QPalette::Link) << true;
    QTest::newRow("tag delimiter") << "<wml" << QColor(Qt::blue) << false;
    QTest::newRow("element name") << "wml xmlns" << maroon << false;
    QTest::newRow("namespace attribute") << "xmlns:x" << QColor(Qt::red) << false;
    QTest::newRow("namespace value") << "'urn'" << QColor(Qt::red) << false;
    QTest::newRow("attribute name") << "id=" << maroon << false;
    QTest::newRow("equals sign") << "=\"c\"" << QColor(Qt::blue) << false;
    QTest::newRow("attribute value") << "\"c\"" << navy << false;
    QTest::newRow("closing delimiter") << "/>" << QColor(Qt::blue) << false;
    QTest::newRow("entity reference") << "&nbsp;" << olive << false;
    QTest::newRow("CDATA section") << "<![CDATA[" << olive << true;
    QTest::newRow("comment") << "<!--" << gray << false;
    QTest::newRow("text") << "Hello" << QColor(Qt::black) << false;
}

namespace {

const QString colouringSample = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n"
    "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"wml12.dtd\">\r\n"
    "<wml xmlns:x='urn'>\r\n"
    "<card id=\"c\"><br/>Hello&nbsp;<![CDATA[x<y]]><!-- note --></card>\r\n"
    "<!-- over\r\ntwo lines --><a\r\n href='x\r\ny'/><![CDATA[\r\n]]>\r\n"
    "</wml>");

QColor colorOf(int rgb)
{
    // Scintilla keeps colours as 0xBBGGRR.
    return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff);
}

// The sample as minified pages come: one line, long enough to be cut in pieces.
QString oneLongLine()
{
    QString line = colouringSample;
    line.remove(QStringLiteral("\r\n"));
    return line.repeated(1 + int(XmlScanner::longLine / line.size()));
}

} // namespace

void TstXmlColouring::editorStyles()
{
    QFETCH(QString, sample);
    QFETCH(QColor, color);
    QFETCH(bool, italic);

    // As written, and as one long line, whose runs are cut into twin styles.
    for (const QString &text : {colouringSample, oneLongLine()}) {
        Edit edit;
        edit.setWholeText(text);
        edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        for (const qsizetype found : {text.indexOf(sample), text.lastIndexOf(sample)}) {
            const int at = edit.positionFromIndex(int(found));
            const int style = int(edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
            QCOMPARE(colorOf(int(edit.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style))), color);
            QCOMPARE(colorOf(int(edit.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, style))), QColor(Qt::white));
            QCOMPARE(edit.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, style) != 0, italic);
        }
    }
}

// The editor styles what it shows, from a line start to a point that may lie
// inside a line; carrying on later must give the same result.
void TstXmlColouring::stylingInPiecesMatchesStylingAtOnce()
{
    const auto styles = [](Edit &edit) {
        QByteArray all;
        const int length = int(edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        for (int at = 0; at < length; ++at)
            all += char(edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at));
        return all;
    };
    for (const QString &text : {colouringSample, oneLongLine()}) {
        Edit whole;
        whole.setWholeText(text);
        whole.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        const QByteArray expected = styles(whole);

        for (int step : {1, 7, 40, 1000}) {
            Edit pieces;
            pieces.setWholeText(text);
            const int length = int(pieces.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
            for (int end = step; end < length + step; end += step)
                pieces.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, std::min(end, length));
            QCOMPARE(styles(pieces), expected);
        }
    }
}

// The pieces of a long line: short enough for the editor to remember, cut
// between characters, drawn as their tokens, and placed by the text so that
// an edit leaves the pieces after it as they were.
void TstXmlColouring::longLinesAreCutIntoPieces()
{
    using namespace XmlScanner;
    const QByteArray words = QStringLiteral("Съешь же ещё этих мягких французских булок, да выпей чаю. ").toUtf8();
    const QByteArray text = "<p title='" + QByteArray(100, 'v') + "'>" + words.repeated(3) + "</p>";
    const auto cut = [](const QByteArray &line) {
        QByteArray tokens(line.size(), '\0');
        scan(line, 0, tokens.data());
        const QByteArray plain = tokens;
        cutRuns(line, tokens.data());
        for (qsizetype at = 0; at < line.size(); ++at)
            if (tokens[at] != plain[at] && tokens[at] != plain[at] + twinOffset)
                return QByteArray("changed the token at ") + QByteArray::number(at);
        return tokens;
    };
    const QByteArray tokens = cut(text);
    for (qsizetype start = 0, at = 1; at <= text.size(); ++at) {
        if (at < text.size() && tokens[at] == tokens[at - 1])
            continue;
        QVERIFY2(at - start <= longestPiece, qPrintable(QStringLiteral("piece at %1").arg(start)));
        QVERIFY2(at == text.size() || (text[at] & 0xC0) != 0x80, "cut inside a character");
        start = at;
    }
    // A letter typed into the first word of the text: every piece from the
    // next space on has the same text and style, one byte further on.
    const qsizetype typed = text.indexOf("Съешь") + 2;
    const QByteArray edited = cut(QByteArray(text).insert(typed, 'x'));
    const qsizetype after = text.indexOf(' ', typed) + 1;
    QCOMPARE(edited.mid(after + 1), tokens.mid(after));

    // The editor cuts a long line, and only a long one.
    const auto hasTwins = [](const QString &text) {
        Edit edit;
        edit.setWholeText(text);
        edit.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
        const int length = int(edit.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        for (int at = 0; at < length; ++at)
            if (edit.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at) >= twinOffset)
                return true;
        return false;
    };
    QVERIFY(hasTwins(oneLongLine()));
    QVERIFY(!hasTwins(colouringSample));
}

void TstXmlColouring::aChosenFontKeepsTheItalicStyles()
{
    Edit edit;
    auto *lexer = qobject_cast<XmlLexer *>(edit.lexer());
    QVERIFY(lexer);
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(14);
    lexer->setFont(chosen);
    QVERIFY(lexer->font(XmlScanner::CData).italic());
    QVERIFY(lexer->font(XmlScanner::DocType).italic());
    QVERIFY(!lexer->font(XmlScanner::Element).italic());
    QCOMPARE(lexer->font(XmlScanner::Comment).pointSize(), 14);
}

QTEST_MAIN(TstXmlColouring)
#include "tst_xml_colouring.moc"
