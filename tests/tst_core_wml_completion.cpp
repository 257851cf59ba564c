// The completion's words at each kind of place, from the WML table and the
// deck's own version.
#include "wml/core/WmlCompletion.h"
#include "wml/core/WmlReference.h"

#include <QTest>

namespace {

// The prolog names WML 1.2 in its DOCTYPE, and versionOf reads the deck's version from there. Rows
// for other versions copy it and replace "1.2", which touches only the DOCTYPE because the XML
// declaration says "1.0".
const QByteArray kProlog = "<?xml version=\"1.0\"?>\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" \"x\">\n";

} // namespace

class TestWmlCompletion : public QObject
{
    Q_OBJECT

private slots:
    void wordsAtEachPlace_data();
    void wordsAtEachPlace();
    void referenceHasEveryElement();
};

void TestWmlCompletion::wordsAtEachPlace_data()
{
    QTest::addColumn<QByteArray>("deck");  // "|" is the caret
    QTest::addColumn<QString>("words");
    // How many characters of the word stand before the caret, for example 1 for "<i|" and 2 for
    // "ti|". The words offered are the ones that continue them.
    QTest::addColumn<int>("typed");
    const auto row = [](const char *name, const QByteArray &deck, const char *words, int typed) {
        QTest::newRow(name) << deck << QString::fromLatin1(words) << typed;
    };
    row("root", kProlog + "<|", "wml", 0);
    row("in the deck", kProlog + "<wml><|", "card,head,template", 0);
    row("in a card after a paragraph", kProlog + "<wml><card id=\"a\"><p>x<br/></p><|",
        "do,onevent,p,pre,timer", 0);
    // The copy is needed because replace changes its array in place and kProlog is const.
    row("in a card of WML 1.1", QByteArray(kProlog).replace("1.2", "1.1") + "<wml><card><|", "do,onevent,p,timer", 0);
    row("typed on", kProlog + "<wml><card><p><b>x</b><i|", "i,img,input", 1);
    row("entities after nothing typed", kProlog + "<wml><card><p>a &|", "amp,apos,gt,lt,nbsp,quot,shy", 0);
    row("attributes not yet written", kProlog + "<wml><card><p><a href=\"#x\" |",
        "accesskey,class,id,title,xml:lang", 0);
    row("an attribute typed on", kProlog + "<wml><card><p><a href=\"#x\" ti|", "title", 2);
    row("go in WML 1.3", QByteArray(kProlog).replace("1.2", "1.3") + "<wml><card><do type=\"a\"><go href=\"#x\" c|",
        "cache-control,class", 1);
    row("enumerated values", kProlog + "<wml><card><p align=\"|", "center,left,right", 0);
    row("boolean values", kProlog + "<wml><card ordered=\"t|", "true", 1);
    // A value of free text has nothing to offer, so an empty list is expected here. The typed
    // count is then left unchecked.
    row("free text value", kProlog + "<wml><card title=\"|", "", 0);
    row("a value just closed", kProlog + "<wml><card title=\"x\"|", "", 0);
    row("entities", kProlog + "<wml><card><p>a &n|", "nbsp", 1);
    row("variables the deck sets", kProlog + "<wml><card><p><input name=\"q\"/><select name=\"s\" iname=\"i\">"
                                             "<option>x</option></select><setvar name=\"v\" value=\"1\"/>$(|",
        "i,q,s,v", 0);
    row("text", kProlog + "<wml><card><p>plain |", "", 0);
    row("an end tag", kProlog + "<wml><card></|", "", 0);
}

void TestWmlCompletion::wordsAtEachPlace()
{
    QFETCH(QByteArray, deck);
    QFETCH(QString, words);
    QFETCH(int, typed);
    // The caret is the byte offset of the marker. After the marker is removed, that same offset
    // falls between the characters on either side of it.
    const qsizetype caret = deck.indexOf('|');
    deck.remove(caret, 1);
    const std::string_view text(deck.constData(), std::size_t(deck.size()));
    // The version passed in comes from the same text, so the deck's DOCTYPE decides which elements
    // and attributes are offered.
    const WmlCompletion::Choices choices = WmlCompletion::at(text, caret, WmlCompletion::versionOf(text));
    // Words are compared joined by commas, in the order shown in the rows.
    QCOMPARE(choices.words.join(u','), words);
    if (!words.isEmpty())
        QCOMPARE(choices.typed, typed);
}

// The reference describes every element of the table, with its versions.
void TestWmlCompletion::referenceHasEveryElement()
{
    const QString html = WmlReference::html();
    // Each element in the table must have an h2 heading whose id is its name. A failure reports
    // that name.
    for (const WmlSchema::Element &e : WmlSchema::elements())
        QVERIFY2(html.contains(QStringLiteral("<h2 id=\"%1\">").arg(QLatin1String(e.name.data(), qsizetype(e.name.size())))),
                 e.name.data());
    QVERIFY(html.contains(QStringLiteral("с WML 1.3")));  // go's cache-control
    QVERIFY(html.contains(QStringLiteral("Где стоит:")));
}

QTEST_APPLESS_MAIN(TestWmlCompletion)
#include "tst_core_wml_completion.moc"
