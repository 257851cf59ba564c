// Encodings without a window: the UTF-8 test, Windows-1251, the lossless
// reading of files labelled UTF-8, line breaks and the size texts.
#include "document/core/DocumentState.h"
#include "text/core/Encoding.h"
#include "text/core/FileScan.h"
#include "text/core/SizeFormat.h"
#include "text/core/TextDecoder.h"
#include "text/core/TextEncoder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Each int is narrowed to one char, so test rows can give bytes above 127 as plain numbers such as
// 0xC0 or 192.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Expected ANSI bytes are made by the converter under test, going from the QString through UTF-8
// to Windows-1251.
QByteArray cp1251(const QString &text)
{
    return Encoding::utf8ToCp1251(text.toUtf8());
}

// Feeds `data` in pieces cut at random places.
QByteArray decodeInPieces(const QByteArray &data, TextEncoding encoding, QRandomGenerator &random,
                          ByteRanges *fileBytes = nullptr)
{
    TextDecoder decoder(encoding);
    QByteArray out;
    qsizetype at = 0;
    while (at < data.size()) {
        // bounded(1, 6) draws 1 to 5, and qMin clips the last piece so sliced never reaches past
        // the end; with 7 bytes and draws 4 then 5 the pieces are 4 and 3 bytes.
        const qsizetype size = qMin<qsizetype>(data.size() - at, random.bounded(1, 6));
        out += decoder.feed(QByteArrayView(data).sliced(at, size));
        at += size;
    }
    // finish comes after the last piece so that anything the decoder still holds, such as a
    // sequence cut at the end of the data, is added to the output.
    out += decoder.finish();
    // The ranges are read after finish, so they also cover bytes released by it.
    if (fileBytes)
        *fileBytes = decoder.fileBytes();
    return out;
}

} // namespace

// Runs with QTEST_APPLESS_MAIN, so nothing here may need a QApplication or a widget.
class TestEncoding : public QObject
{
    Q_OBJECT

private slots:
    // By these rows the check is about structure, not strict Unicode: empty and pure ASCII count
    // as not UTF-8, lead bytes 248 to 255 pass with enough continuation bytes, and over-long forms
    // and surrogates pass too. Only a lone continuation byte, a lead followed by too few
    // continuations, or a sequence cut at the end fails.
    void isUtf8Text_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("ascii only") << QByteArray("<p>Text</p>\r\n") << false;
        QTest::newRow("Cyrillic in 1251") << cp1251(QStringLiteral("Привет")) << false;
        QTest::newRow("Cyrillic in UTF-8") << QStringLiteral("Привет").toUtf8() << true;
        // The last letter takes two bytes in UTF-8, so chopped(1) leaves its lead byte with no
        // continuation at the end.
        QTest::newRow("last sequence cut short") << QStringLiteral("Привет").toUtf8().chopped(1) << false;
        QTest::newRow("lone continuation byte") << bytes({'a', 0x80, 'b'}) << false;
        QTest::newRow("five-byte form") << bytes({248, 128, 128, 128, 128}) << true;
        QTest::newRow("six-byte form") << bytes({252, 128, 128, 128, 128, 128}) << true;
        QTest::newRow("byte 254 takes six") << bytes({254, 128, 128, 128, 128, 128, 128}) << true;
        QTest::newRow("byte 255 takes seven") << bytes({255, 128, 128, 128, 128, 128, 128, 128}) << true;
        // Same lead as the row above but one continuation short, so the sequence is cut at the end
        // and the answer flips to false.
        QTest::newRow("byte 255 with six") << bytes({255, 128, 128, 128, 128, 128, 128}) << false;
        QTest::newRow("over-long form") << bytes({0xC0, 0x80}) << true;
        QTest::newRow("surrogate") << bytes({0xED, 0xA0, 0x80}) << true;
        QTest::newRow("lead without continuation") << bytes({0xD0, 'a'}) << false;
    }
    void isUtf8Text()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, utf8);
        QCOMPARE(Encoding::isUtf8Text(text), utf8);
        // Fed a byte at a time, the answer is the same.
        Encoding::Utf8Check check;
        for (char c : std::as_const(text))
            check.feed(QByteArrayView(&c, 1));
        QCOMPARE(check.result(), utf8);
    }

    void cp1251RoundTripsEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QByteArray utf8 = Encoding::cp1251ToUtf8(all);
        QCOMPARE(QString::fromUtf8(utf8).size(), 256);  // one character per byte
        // Starting at -1 lets the compare with 0 show that utf8ToCp1251 wrote the count.
        qsizetype replaced = -1;
        QCOMPARE(Encoding::utf8ToCp1251(utf8, &replaced), all);
        QCOMPARE(replaced, 0);
        // Every one of the 256 bytes maps to its own character and back with nothing replaced, so
        // the mapping has no gaps.
        QVERIFY(Encoding::fitsCp1251(utf8));
        // 0x98 is the byte Windows-1251 leaves unassigned; it becomes U+0098, which is what keeps
        // the round trip above whole.
        QCOMPARE(QString::fromUtf8(Encoding::cp1251ToUtf8(bytes({0x98}))), QString(QChar(0x98)));
        // Each byte in the list maps to the character at the same place in the literal.
        QCOMPARE(QString::fromUtf8(Encoding::cp1251ToUtf8(bytes({0xC0, 0xFF, 0xA8, 0xB8, 0xB9, 0x88}))),
                 QStringLiteral("АяЁё№€"));
    }

    void charactersOutsideCp1251()
    {
        const QByteArray text = QStringLiteral("Да ✓ 😀 Ω").toUtf8();
        QVERIFY(!Encoding::fitsCp1251(text));
        qsizetype replaced = 0;
        // Each of the three characters becomes one '?', the emoji too although it is four bytes in
        // UTF-8, so the count is of characters, not bytes.
        QCOMPARE(Encoding::utf8ToCp1251(text, &replaced), cp1251(QStringLiteral("Да ? ? ?")));
        QCOMPARE(replaced, 3);
        QCOMPARE(QString::fromUtf8(Encoding::restrictToCp1251(text, &replaced)), QStringLiteral("Да ? ? ?"));
        // replaced still held 3 before restrictToCp1251; getting 3 again and not 6 shows the count
        // is assigned, not added to.
        QCOMPARE(replaced, 3);
    }

    // A file labelled UTF-8 comes back byte for byte, whatever it holds.
    void utf8FilesKeepEveryByte_data()
    {
        // The rows hold forms a strict UTF-8 decoder would reject or cut; none of them holds CR or
        // LF, so the CrLf style passed to the encoder changes nothing.
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("strict") << QStringLiteral("Привет, мир ✓ 😀").toUtf8();
        QTest::newRow("five-byte form") << bytes({248, 128, 128, 128, 128});
        QTest::newRow("over-long NUL") << bytes({'a', 0xC0, 0x80, 'b'});
        QTest::newRow("surrogate pair (CESU-8)") << bytes({0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80});
        QTest::newRow("seven-byte form") << bytes({255, 128, 128, 128, 128, 128, 128, 128});
        // These are the UTF-8 forms of U+F780 and U+F7FF, the ends of the range that escapes use
        // (byte 0xC0 becomes U+F7C0 in the test below); a file already holding such characters
        // must still come back byte for byte.
        QTest::newRow("escape range itself") << bytes({0xEF, 0x9E, 0x80, 0xEF, 0x9F, 0xBF});
        QTest::newRow("cut at the end") << bytes({'x', 0xE2, 0x9C});
        QTest::newRow("NUL") << bytes({'a', 0, 0xD0, 0x9F, 0});
    }
    void utf8FilesKeepEveryByte()
    {
        QFETCH(QByteArray, file);
        const QByteArray editor = Encoding::utf8FileToEditor(file);
        // A round trip through QString changes nothing only if the editor text has no sequence Qt
        // would have to replace.
        QVERIFY(QString::fromUtf8(editor).toUtf8() == editor);  // well-formed for the editor
        QCOMPARE(Encoding::editorToUtf8File(editor), file);
        ByteRanges fileBytes;
        // The one-shot decoder must give the same editor text as utf8FileToEditor, and its ranges
        // let the encoder turn exactly those escapes back into the file's bytes.
        QCOMPARE(TextDecoder::decode(file, TextEncoding::Utf8, &fileBytes), editor);
        QCOMPARE(TextEncoder::encode(editor, TextEncoding::Utf8, LineBreak::CrLf, fileBytes), file);
    }

    // Only escapes that came from the file turn back into bytes; the same
    // characters typed, pasted or inserted are written as themselves in UTF-8
    // and count among the characters ANSI lacks.
    void typedEscapeCharactersStayCharacters()
    {
        const QByteArray typed = QString(QChar(0xF7C0)).toUtf8();  // the escape of byte 0xC0
        const QByteArray file = bytes({'a', 0xC0, 0xC1, 'b'});
        ByteRanges fileBytes;
        const QByteArray editor = TextDecoder::decode(file, TextEncoding::Utf8, &fileBytes);
        QCOMPARE(editor, QByteArray("a") + typed + QString(QChar(0xF7C1)).toUtf8() + "b");
        // Offsets are in editor bytes: 'a' sits at 0 and the two three-byte escapes fill 1 up to
        // 7, so the range is half-open.
        QCOMPARE(fileBytes, (ByteRanges{{1, 7}}));
        // Typed before, between and after the file's bytes.
        QByteArray edited = editor;
        // Inserting from the back keeps the earlier offsets valid: 8 is the end of the 8-byte
        // text, 4 lies between the two escapes, 0 is the start. Each insertion adds 3 bytes, so
        // the first escape moves from 1..4 to 4..7 and the second from 4..7 to 10..13.
        edited.insert(8, typed);
        edited.insert(4, typed);
        edited.insert(0, typed);
        const ByteRanges moved{{4, 7}, {10, 13}};
        QCOMPARE(TextEncoder::encode(edited, TextEncoding::Utf8, LineBreak::CrLf, moved),
                 typed + "a" + bytes({0xC0}) + typed + bytes({0xC1}) + "b" + typed);
        // With no ranges given, the character is written as its own three UTF-8 bytes.
        QCOMPARE(TextEncoder::encode(typed, TextEncoding::Utf8, LineBreak::CrLf), typed);
        QVERIFY(!Encoding::fitsCp1251(typed));
        qsizetype replaced = 0;
        // In ANSI the typed escape is one character the code page lacks, so it becomes a single
        // '?'.
        QCOMPARE(TextEncoder::encode(typed + "x", TextEncoding::Ansi, LineBreak::CrLf, {}, &replaced), QByteArray("?x"));
        QCOMPARE(replaced, 1);
        // What was written as a character reads back as that character, never as a byte.
        const QByteArray written = TextEncoder::encode(typed, TextEncoding::Utf8, LineBreak::CrLf);
        QVERIFY(Encoding::isUtf8Text(written));
        ByteRanges again;
        // again holds whatever ranges the decoder reports for the written text; passing them back
        // must still reproduce the three bytes, not a single 0xC0.
        TextDecoder::decode(written, TextEncoding::Utf8, &again);
        QCOMPARE(TextEncoder::encode(TextDecoder::decode(written, TextEncoding::Utf8), TextEncoding::Utf8,
                                     LineBreak::CrLf, again),
                 written);
    }

    void randomBytesSurviveInPieces()
    {
        // A fixed seed gives the same 200 rounds on every run, so a failure can be repeated.
        QRandomGenerator random(1251);
        for (int round = 0; round < 200; ++round) {
            QByteArray file(random.bounded(0, 64), Qt::Uninitialized);
            for (char &c : file)
                c = static_cast<char>(random.bounded(0, 256));
            file.replace('\r', "").replace('\n', "");  // line breaks are checked separately
            for (TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8}) {
                ByteRanges fileBytes;
                const QByteArray whole = TextDecoder::decode(file, encoding, &fileBytes);
                ByteRanges piecesFileBytes;
                QCOMPARE(decodeInPieces(file, encoding, random, &piecesFileBytes), whole);
                QCOMPARE(piecesFileBytes, fileBytes);
                // Any byte comes back: in ANSI each byte is a character, in UTF-8 the bytes that
                // are not valid come back through fileBytes.
                QCOMPARE(TextEncoder::encode(whole, encoding, LineBreak::CrLf, fileBytes), file);
            }
        }
    }

    // Long texts take the word-at-a-time paths; pieces of one byte never do.
    // Both must give the same scan and the same editor text.
    void longTextsInPiecesOrWhole()
    {
        QRandomGenerator random(8);
        // The first six parts are ASCII, well-formed UTF-8 and the three line breaks; the rest add
        // a lone lead, a lone continuation, multibyte characters, a character from the escape
        // range and 0xFF.
        const QList<QByteArray> parts = {"<card id=\"a\">", "plain ascii text ", QStringLiteral("Привет, мир ").toUtf8(),
                                         "\r\n", "\n", "\r", bytes({0xD0}), bytes({0x80}), bytes({0xE2, 0x82, 0xAC}),
                                         bytes({0xF0, 0x9F, 0x98, 0x80}), bytes({0xEF, 0x9E, 0x80}), bytes({0xFF})};
        for (int round = 0; round < 300; ++round) {
            QByteArray file;
            // Some rounds keep to well-formed UTF-8, the others take any part.
            const qsizetype choices = round % 2 ? parts.size() : 6;
            // The bound is drawn again on each pass, so lengths vary and the last part can run
            // past the drawn length.
            while (file.size() < random.bounded(0, 200))
                file += parts[random.bounded(choices)];
            FileScan whole;
            whole.feed(file);
            FileScan bytewise;
            for (const char c : std::as_const(file))
                bytewise.feed(QByteArrayView(&c, 1));
            // Fed whole or a byte at a time, the scan must agree on encoding, line break style and
            // editor size, and its choice of UTF-8 must match isUtf8Text.
            QCOMPARE(bytewise.encoding(), whole.encoding());
            QCOMPARE(int(bytewise.lineBreak()), int(whole.lineBreak()));
            QCOMPARE(bytewise.editorSize(), whole.editorSize());
            QCOMPARE(whole.encoding() == TextEncoding::Utf8, Encoding::isUtf8Text(file));
            for (TextEncoding encoding : {TextEncoding::Ansi, TextEncoding::Utf8}) {
                ByteRanges fileBytes;
                const QByteArray editor = TextDecoder::decode(file, encoding, &fileBytes);
                TextDecoder single(encoding);
                QByteArray bytewiseEditor;
                for (const char c : std::as_const(file))
                    bytewiseEditor += single.feed(QByteArrayView(&c, 1));
                bytewiseEditor += single.finish();
                QCOMPARE(bytewiseEditor, editor);
                QCOMPARE(single.fileBytes(), fileBytes);
                // The predicted size is only compared when the text was decoded with the encoding
                // the scan chose and no file bytes were escaped.
                if (encoding == whole.encoding() && fileBytes.empty())
                    QCOMPARE(whole.editorSize(), editor.size());
            }
        }
    }

    // The editor always holds CR LF; style is what the scan reports and written is what encoding
    // back in that style gives. A CR followed by CR LF counts as two breaks, and mixed breaks
    // report and write CR LF.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("editor");
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("written");
        // Styles are kept as int so the column needs no metatype for LineBreak; LineBreak(style)
        // converts back.
        const int crlf = int(LineBreak::CrLf), lf = int(LineBreak::Lf), cr = int(LineBreak::Cr);
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << QByteArray("a\r\nb") << crlf << QByteArray("a\r\nb");
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n") << lf << QByteArray("a\nb\n");
        QTest::newRow("CR only") << QByteArray("a\rb\r\r") << QByteArray("a\r\nb\r\n\r\n") << cr << QByteArray("a\rb\r\r");
        QTest::newRow("no break") << QByteArray("ab") << QByteArray("ab") << crlf << QByteArray("ab");
        QTest::newRow("mixed become CR LF") << QByteArray("a\nb\rc\r\nd") << QByteArray("a\r\nb\r\nc\r\nd") << crlf
                                            << QByteArray("a\r\nb\r\nc\r\nd");
        QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb") << crlf
                                       << QByteArray("a\r\n\r\nb");
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, editor);
        QFETCH(int, style);
        QFETCH(QByteArray, written);
        FileScan scan;
        scan.feed(file);
        QCOMPARE(int(scan.lineBreak()), style);
        // Each lone LF or CR grows by one byte in the editor, so "a\nb\n" (4 bytes) predicts 6.
        QCOMPARE(scan.editorSize(), editor.size());
        QRandomGenerator random(7);
        // Random pieces can end one piece with a CR and start the next with its LF; the result
        // must still equal the editor text of the whole file.
        QCOMPARE(decodeInPieces(file, TextEncoding::Ansi, random), editor);
        QCOMPARE(TextEncoder::encode(editor, TextEncoding::Ansi, LineBreak(style)), written);
    }

    void editorSizeIsExactForCp1251()
    {
        // The file holds Cyrillic letters, № and €, a lone LF, CR LF, byte 0x98, a NUL and a CR at
        // the very end, each growing differently in UTF-8: a letter to 2 bytes, № and € to 3, 0x98
        // to 2, a lone break to CR LF.
        const QByteArray file = cp1251(QStringLiteral("Текст №1\nЁлка €\r\n")) + bytes({0x98, 0, '\r'});
        FileScan scan;
        // The cut after 5 bytes falls right after the five one-byte letters of the first word, so
        // the scan must carry its count across feed calls.
        scan.feed(file.left(5));
        scan.feed(file.mid(5));
        QCOMPARE(scan.encoding(), TextEncoding::Ansi);
        QCOMPARE(scan.editorSize(), TextDecoder::decode(file, TextEncoding::Ansi).size());
    }

    // From the rows: three significant digits, trailing zeros dropped, and exponent form once the
    // rounded value reaches 1000. 10000 / 1024 = 9.765… gives 9,77; 10235 / 1024 = 9.995… rounds
    // to 10; 999.6 * 1024 truncates to 1023590 bytes, which is 999.599… and rounds to 1000,
    // written 1E3; 50 MB is 51200 kb, written 5,12E4.
    void kilobytes_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << QStringLiteral("0");
        QTest::newRow("1024") << qint64(1024) << QStringLiteral("1");
        QTest::newRow("1536") << qint64(1536) << QStringLiteral("1,5");
        QTest::newRow("10000") << qint64(10000) << QStringLiteral("9,77");
        QTest::newRow("65485") << qint64(65485) << QStringLiteral("64");
        QTest::newRow("rounds up to 10") << qint64(10235) << QStringLiteral("10");
        QTest::newRow("999 kb") << qint64(999 * 1024) << QStringLiteral("999");
        QTest::newRow("rounds up to 1000") << qint64(999.6 * 1024) << QStringLiteral("1E3");
        QTest::newRow("50 MB") << qint64(50) * 1024 * 1024 << QStringLiteral("5,12E4");
    }
    void kilobytes()
    {
        QFETCH(qint64, length);
        QFETCH(QString, text);
        QCOMPARE(SizeFormat::kilobytes(length, QStringLiteral(",")), text);
    }

    // Below 1024 the count is shown in bytes; from 1024 on it goes through the kilobyte text, with
    // the separator passed in, so "." gives 1.5.
    void panelText()
    {
        const QString comma = QStringLiteral(",");
        QCOMPARE(SizeFormat::panelText(0, comma), QStringLiteral("Размер файла: 0 байт"));
        QCOMPARE(SizeFormat::panelText(1023, comma), QStringLiteral("Размер файла: 1023 байт"));
        QCOMPARE(SizeFormat::panelText(1024, comma), QStringLiteral("Размер файла: 1 кб"));
        QCOMPARE(SizeFormat::panelText(1536, QStringLiteral(".")), QStringLiteral("Размер файла: 1.5 кб"));
    }

    // The length as written: a Cyrillic letter counts 1 in ANSI and 2 in UTF-8,
    // an escaped byte counts 1, a line break 2; kept up to date by edits that
    // are announced before they happen, as the editor announces them.
    void writtenLength()
    {
        // "Да\r\nok" is 8 UTF-8 bytes and the two escapes add 3 each, so the editor holds 14 bytes
        // with the escapes at 8 up to 14.
        QByteArray editor = QStringLiteral("Да\r\nok").toUtf8() + Encoding::utf8FileToEditor(bytes({0xC0, 0x80}));
        DocumentState state;
        // Both callbacks hold editor by reference, so the state reads the current text after each
        // change the lambdas below make.
        state.setTextSource([&editor] { return QByteArrayView(editor); },
                            [&editor](qint64 at, qint64 length) { return QByteArrayView(editor).sliced(at, length); });
        state.recount();
        QCOMPARE(state.writtenLength(), 2 + 2 + 2 + 2);
        state.setEncoding(TextEncoding::Utf8);
        // In UTF-8 the two letters take 4 bytes, giving 4 + 2 + 2 + 2 = 10.
        QCOMPARE(state.writtenLength(), 4 + 2 + 2 + 2);
        // Marking 8 up to 14 as file bytes turns the two escapes back into 0xC0 and 0x80.
        QCOMPARE(state.writtenBytes({{8, 14}}), QStringLiteral("Да\r\nok").toUtf8() + bytes({0xC0, 0x80}));

        const QByteArray word = QStringLiteral("мир").toUtf8();
        // The announcement comes before the change, so for a deletion the text being removed is
        // still in editor when textDeleting is called.
        const auto insert = [&](qsizetype at, const QByteArray &text) {
            state.textInserting(at, text.size());
            editor.insert(at, text);
        };
        const auto remove = [&](qsizetype at, qsizetype length) {
            state.textDeleting(at, length);
            editor.remove(at, length);
        };
        insert(editor.size(), word);
        insert(0, word);  // the first insertion is counted before this one
        // Each "мир" writes 6 bytes in UTF-8, so 10 + 6 + 6 = 22.
        QCOMPARE(state.writtenLength(), 10 + 12);
        state.setEncoding(TextEncoding::Ansi);
        // In ANSI each word writes 3 bytes: 8 + 3 + 3 = 14.
        QCOMPARE(state.writtenLength(), 8 + 6);
        QCOMPARE(state.writtenLength(), state.writtenBytes().size());
        remove(0, word.size());
        insert(2, QByteArray("xy"));
        // After dropping the first word, adding "xy" and dropping the last word, only "xy" is
        // added in ANSI: 8 + 2 = 10.
        remove(editor.size() - word.size(), word.size());
        QCOMPARE(state.writtenLength(), 8 + 2);
        remove(0, editor.size());
        QCOMPARE(state.writtenLength(), 0);
    }
};

QTEST_APPLESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
