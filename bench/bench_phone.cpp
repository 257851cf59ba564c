// The phone's speed goals: a 1 MB deck shows its first card in under 50 ms,
// from the editor's text to the screen model; each hostile deck of the tests
// runs in bounded time and memory; and a step tried on the interface thread
// gives up within a few milliseconds of work.
#include "phone/core/PhoneAgent.h"
#include "phone/core/PhoneRunner.h"

#include "HostileDecks.h"
#include "PhoneDecks.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PhoneFirstCard(benchmark::State &state)
{
    const QString deck = largeDeck(1024 * 1024);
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
    agent.start(largeDeck(1024 * 1024), QString());
    for (auto _ : state) {
        agent.select();
        agent.back();
        benchmark::DoNotOptimize(agent.screen().title.size());
    }
}
BENCHMARK(BM_PhoneFollowLink)->Unit(benchmark::kMicrosecond);

QString fixture(const char *name) { return HostileDecks::file(QLatin1String(name)); }

QString oneTag(int attributes)
{
    return QStringLiteral("<wml><card id=\"a\"><p><b%1>x</b></p></card></wml>").arg(HostileDecks::attributes(attributes));
}

// A card full of what costs the most a unit of work: fields, each with its
// attributes looked up and its variable set.
QString manyFields()
{
    return QStringLiteral("<wml><card id=\"a\"><p>%1</p></card></wml>")
        .arg(QStringLiteral("<input name=\"n\" title=\"t\" format=\"*M\" value=\"v\"/>").repeated(20000));
}

QString manyLines()
{
    return QStringLiteral("<wml><card id=\"a\"><p>%1</p></card></wml>").arg(QStringLiteral("<br/>").repeated(100000));
}

// The hostile decks: the agent's whole run of each, as the worker does it
// (0: the timer loop, 40 rounds; 1: twenty gos doubling a variable; 2: one
// tag of 100,000 attributes; 3: 20,000 fields; 4: 100,000 lines).
void BM_PhoneHostileDeck(benchmark::State &state)
{
    const QString decks[] = {fixture("timer-quadruples.wml"), fixture("go-chain-doubles.wml"), oneTag(100000),
                             manyFields(), manyLines()};
    const QString &deck = decks[state.range(0)];
    const int ticks = state.range(0) == 0 ? 40 : 0;
    qint64 work = 0;
    for (auto _ : state) {
        phone::PhoneAgent agent;
        agent.start(deck, QString());
        work = agent.lastWork();
        for (int i = 0; i < ticks; ++i) {
            agent.tick(1);
            work = std::max(work, agent.lastWork());
        }
        benchmark::DoNotOptimize(agent.screen().lines.size());
    }
    state.counters["most_work_a_step"] = double(work);
}
BENCHMARK(BM_PhoneHostileDeck)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What the interface thread spends on a step before it hands it to the
// worker: the trial runs to its budget of work and gives up. The same decks.
void BM_PhoneTrialGivesUp(benchmark::State &state)
{
    const QString decks[] = {fixture("timer-quadruples.wml"), fixture("go-chain-doubles.wml"), oneTag(100000),
                             manyFields(), manyLines()};
    const QString &deck = decks[state.range(0)];
    phone::PhoneAgent agent;
    agent.setWorkLimit({phone::PhoneRunner::kTrialWork, true, nullptr});
    bool gaveUp = false;
    for (auto _ : state) {
        agent.start(deck, QString());
        gaveUp = agent.stopped().has_value();
    }
    state.SetLabel(gaveUp ? "handed to the worker" : "done in the trial");
}
BENCHMARK(BM_PhoneTrialGivesUp)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
