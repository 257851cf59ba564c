// The WML check's speed goals: a 10 MB deck in under a second, and 1,000
// small decks (compiled too) in under five seconds.
#include "check/core/WmlCheck.h"
#include "wml/core/Skeletons.h"
// The WML check's speed goals: a 10 MB deck in under a second, 1,000 small
// decks (compiled too) in under five seconds, and one tag of 300,000
// attributes (3.5 MB) in under a second.
#include "wml/core/Skeletons.h"
#include "check/core/WmlCheck.h"

#include "HostileDecks.h"

#include <benchmark/benchmark.h>

namespace {

const QByteArray kProlog = "<?xml version=\"1.0\"?>\r\n"
                           "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                           "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n";

// A valid deck of about `size` bytes: linked cards of Cyrillic text.
QByteArray deckOf(qsizetype size)
{
    QByteArray deck = kProlog + "<wml>\r\n";
    for (int i = 0; deck.size() < size; ++i) {
        deck += QStringLiteral("<card id=\"c%1\" title=\"Карточка %1\"><p>Текст номер %1 <a href=\"#c%2\">дальше</a> "
                               "$(v) &amp;<br/><anchor>назад<prev/></anchor></p></card>\r\n")
                    .arg(i)
                    .arg(i + 1)
                    .toUtf8();
    }
    deck += "<card id=\"c" + QByteArray::number(deck.count("<card")) + "\"><p>конец</p></card>\r\n</wml>";
    return deck;
}

void BM_CheckTenMegabyteDeck(benchmark::State &state)
{
    const QByteArray deck = deckOf(10 * 1024 * 1024);
    for (auto _ : state) {
        const WmlCheck::Report report = WmlCheck::check(deck);
        benchmark::DoNotOptimize(report.problems.size());
    }
}
BENCHMARK(BM_CheckTenMegabyteDeck)->Unit(benchmark::kMillisecond);

void BM_CheckThousandSmallDecks(benchmark::State &state)
{
    QList<QByteArray> decks;
    for (int i = 0; i < 1000; ++i)
        decks.append(i % 2 ? Skeletons::defaultDocument().toUtf8() : deckOf(1000 + i));
    for (auto _ : state) {
        for (const QByteArray &deck : decks) {
            const WmlCheck::Report report = WmlCheck::check(deck);
            benchmark::DoNotOptimize(report.deckBytes);
        }
    }
}
BENCHMARK(BM_CheckThousandSmallDecks)->Unit(benchmark::kMillisecond);

// Each attribute's name is looked up among those before it: in a hash set
// once the tag has more than a few.
void BM_CheckOneTagOfManyAttributes(benchmark::State &state)
{
    const QByteArray tag = "<x" + HostileDecks::attributes(300000).toUtf8();
    const QByteArray deck = kProlog + "<wml><card id=\"a\"><p>" + tag + " a0=\"1\"/></p></card></wml>";
    for (auto _ : state) {
        const WmlCheck::Report report = WmlCheck::check(deck);
        benchmark::DoNotOptimize(report.problems.size());
    }
    state.counters["deck_bytes"] = double(deck.size());
}
BENCHMARK(BM_CheckOneTagOfManyAttributes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
