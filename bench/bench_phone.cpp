// The phone's speed goal: a 1 MB deck shows its first card in under 50 ms,
// from the editor's text to the screen model.
#include "phone/core/PhoneAgent.h"

#include <benchmark/benchmark.h>

namespace {

// A deck of about `size` bytes: linked cards of Cyrillic text with
// variables, fields and a template, as a large real deck has.
QString deckOf(qsizetype size)
{
    QString deck = QStringLiteral("<?xml version=\"1.0\"?>\r\n"
                                  "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                  "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n<wml>\r\n"
                                  "<template><do type=\"prev\" label=\"Назад\"><prev/></do></template>\r\n");
    qsizetype bytes = deck.toUtf8().size();
    for (int i = 0; bytes < size; ++i) {
        const QString card = QStringLiteral("<card id=\"c%1\" title=\"Карточка %1\"><p>Текст <b>номер</b> %1 "
                               "<a href=\"#c%2\">дальше</a> $(v) &amp;<br/><input name=\"n%1\" format=\"*N\"/>"
                               "<anchor>назад<prev/></anchor></p></card>\r\n")
                                 .arg(i)
                                 .arg(i + 1);
        bytes += card.toUtf8().size();
        deck += card;
    }
    return deck + QStringLiteral("<card id=\"end\"><p>конец</p></card>\r\n</wml>");
}

void BM_PhoneFirstCard(benchmark::State &state)
{
    const QString deck = deckOf(1024 * 1024);
    state.counters["deck_bytes"] = double(deck.toUtf8().size());
    for (auto _ : state) {
        phone::PhoneAgent agent;
        agent.start(deck, QString());
        benchmark::DoNotOptimize(agent.screen().lines.size());
    }
}
BENCHMARK(BM_PhoneFirstCard)->Unit(benchmark::kMillisecond);

// A link to the next card and back on the same deck: what key presses cost.
void BM_PhoneFollowLink(benchmark::State &state)
{
    phone::PhoneAgent agent;
    agent.start(deckOf(1024 * 1024), QString());
    for (auto _ : state) {
        agent.select();
        agent.back();
        benchmark::DoNotOptimize(agent.screen().title.size());
    }
}
BENCHMARK(BM_PhoneFollowLink)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
