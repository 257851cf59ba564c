// The completion's speed goal: the list for any place of a 1 MB deck within
// 20 ms, the deck's version read and the places the slowest ones (the last
// "<" of the deck, whose parent lies at its start; "$(" with every variable
// of the deck to gather).
#include "wml/core/WmlCompletion.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray deckOfOneMegabyte()
{
    QByteArray deck = "<?xml version=\"1.0\"?>\r\n<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                      "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n<wml>\r\n";
    for (int i = 0; deck.size() < 1024 * 1024; ++i) {
        deck += QStringLiteral("<card id=\"c%1\" title=\"Карточка %1\"><p>Текст %1 <input name=\"v%1\"/> "
                               "<a href=\"#c%2\">дальше</a> $(v%1)<br/></p></card>\r\n")
                    .arg(i)
                    .arg(i + 1)
                    .toUtf8();
    }
    return deck;
}

void complete(benchmark::State &state, const QByteArray &typed)
{
    const QByteArray deck = deckOfOneMegabyte() + typed;
    const std::string_view text(deck.constData(), std::size_t(deck.size()));
    for (auto _ : state) {
        const WmlCompletion::Choices choices = WmlCompletion::at(text, qsizetype(text.size()), WmlCompletion::versionOf(text));
        benchmark::DoNotOptimize(choices.words.size());
    }
}

void BM_ElementsAtTheEndOfAMegabyteDeck(benchmark::State &state) { complete(state, "<"); }
void BM_VariablesOfAMegabyteDeck(benchmark::State &state) { complete(state, "<card id=\"z\"><p>$("); }
void BM_AttributesInAMegabyteDeck(benchmark::State &state) { complete(state, "<card id=\"z\"><p><input "); }

} // namespace

BENCHMARK(BM_ElementsAtTheEndOfAMegabyteDeck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VariablesOfAMegabyteDeck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AttributesInAMegabyteDeck)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
