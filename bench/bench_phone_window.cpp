// The phone window's speed goal: it opens in well under 100 ms, from nothing
// to the first card painted (window, screen, keys and the deck started).
#include "BenchSupport.h"
#include "phone/PhoneWindow.h"
// The phone window's speed goals: it opens in well under 100 ms, from nothing
// to the first card painted (window, screen, keys and the deck started); a
// screen at the phone's limit is laid out and painted well within 100 ms;
// a typing pause with a hostile deck costs the interface thread a few
// milliseconds, the rest being the worker's; and a keystroke in an input or
// a keypad key on a 1 MB deck costs under 5 ms of CPU.
#include "app/Composition.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"
#include "phone/PhoneCommands.h"
#include "phone/PhoneScreenView.h"
#include "phone/PhoneWindow.h"

#include "HostileDecks.h"
#include "PhoneDecks.h"
#include "phone/PhoneEntry.h"
#include "phone/PhoneKeypad.h"

#include <QKeyEvent>
#include <QPushButton>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBrowser>

namespace {

const QString kDeck = QStringLiteral(
    "<?xml version=\"1.0\"?>\r\n<wml>\r\n"
    "<template><do type=\"prev\"><prev/></do></template>\r\n"
    "<card id=\"a\" title=\"Главная\">\r\n"
    "<do type=\"accept\" label=\"Далее\"><go href=\"#b\"/></do>\r\n"
    "<p>Привет, <b>мир</b>! <a href=\"#b\">Дальше</a><br/>Имя: <input name=\"n\" format=\"*M\"/></p>\r\n"
    "<table columns=\"2\"><tr><td>Омск</td><td>-20</td></tr><tr><td>Сочи</td><td>+12</td></tr></table>\r\n"
    "</card>\r\n"
    "<card id=\"b\" title=\"Вторая\"><p>Здравствуйте, $(n)</p></card>\r\n"
    "</wml>");

void BM_OpenPhoneWindow(benchmark::State &state)
{
    for (auto _ : state) {
        PhoneWindow phone;
        phone.startDeck(kDeck, QString());
        phone.show();
        phone.repaint();
        benchmark::DoNotOptimize(phone.agent().screen().lines.size());
    }
}
BENCHMARK(BM_OpenPhoneWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

QString inCard(const QString &body) { return QStringLiteral("<wml><card id=\"a\"><p>%1</p></card></wml>").arg(body); }

// Cards that fill a screen to its limit in each way: 0 one word, 1 words,
// 2 empty lines, 3 fields, 4 table cells, 5 links, 6 runs of changing style.
QString fullCard(int kind)
{
    const QString word = QString(70000, u'ж');
    switch (kind) {
    case 0: return inCard(word);
    case 1: return inCard(QStringLiteral("слово ").repeated(12000));
    case 2: return inCard(QStringLiteral("<br/>").repeated(70000));
    case 3: return inCard(QStringLiteral("<input name=\"n%1\"/>").repeated(20000));
    case 4: return inCard(QStringLiteral("<table columns=\"16\"><tr>%1</tr></table>")
                              .arg(QStringLiteral("<td>ячейка</td>").repeated(16)).repeated(600));
    case 5: return inCard(QStringLiteral("<a href=\"#a\">ссылка</a> ").repeated(20000));
    default: return inCard(QStringLiteral("<b>жир</b><i>курсив</i>").repeated(20000));
    }
}

// The window's share of showing such a screen: the rich text built, laid
// out in full and painted.
void BM_ShowFullScreen(benchmark::State &state)
{
    phone::PhoneAgent agent;
    agent.start(fullCard(int(state.range(0))), QString());
    const phone::Screen full = agent.screen();
    PhoneScreenView view;
    view.show();
    for (auto _ : state) {
        view.showScreen({});
        view.showScreen(full);
        benchmark::DoNotOptimize(view.text()->document()->size());
        view.repaint();
    }
    state.counters["characters"] = double(view.text()->toPlainText().size());
}
BENCHMARK(BM_ShowFullScreen)->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// A typing pause with a hostile deck in the editor (0: twenty gos doubling a
// variable; 1: one tag of 100,000 attributes): the time the interface thread
// spends in it, the trial included; the worker's run is waited for untimed.
void BM_TypingPauseWithAHostileDeck(benchmark::State &state)
{
    const QString deck = state.range(0) == 0 ? HostileDecks::file(QStringLiteral("go-chain-doubles.wml"))
                                             : inCard(QStringLiteral("<b%1>x</b>").arg(HostileDecks::attributes(100000)));
    Composition program;
    program.window().editor()->setWholeText(deck);
    program.window().show();
    program.window().action(QStringLiteral("phoneEmulator"))->trigger();
    PhoneWindow *phone = program.phone().window();
    const auto settle = [&] {
        while (phone->runner().busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    };
    settle();
    QElapsedTimer worker;
    qint64 workerMs = 0;
    for (auto _ : state) {
        program.phone().followDocument();
        state.PauseTiming();
        worker.start();
        settle();
        workerMs = worker.elapsed();
        state.ResumeTiming();
    }
    state.counters["worker_ms"] = double(workerMs);
}
BENCHMARK(BM_TypingPauseWithAHostileDeck)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A phone on the first card of a 1 MB deck, its input being typed in.
struct TypingPhone {
    PhoneWindow phone;
    TypingPhone()
    {
        phone.startDeck(largeDeck(1024 * 1024), QString());
        phone.show();
        while (phone.runner().busy())  // so large a deck is read on the worker
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        phone.moveDown();  // from the link to the input
        phone.activate();
    }
    void key(int key, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&phone, &press);
        phone.repaint();
    }
};

// A character typed from the keyboard into the input and taken out again,
// each drawn: two keystrokes per iteration. Goal: under 5 ms of CPU each.
void BM_KeystrokeInAnInput(benchmark::State &state)
{
    TypingPhone typing;
    if (!typing.phone.entry()->active())
        return state.SkipWithError("no input being typed in");
    for (auto _ : state) {
        typing.key(Qt::Key_5, QStringLiteral("5"));
        typing.key(Qt::Key_Backspace, QStringLiteral("\b"));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_KeystrokeInAnInput)->Unit(benchmark::kMillisecond);

// A keypad key pressed: multi-tap in the input (the digits mode of its
// format), then C; and on the card, a key looked up among the accesskeys.
// Goal: under 5 ms of CPU each.
void BM_KeypadPress(benchmark::State &state)
{
    TypingPhone typing;
    QPushButton *two = typing.phone.keypad()->button(u'2');
    const bool onCard = state.range(0) == 1;
    if (!typing.phone.entry()->active())
        return state.SkipWithError("no input being typed in");
    if (onCard)
        typing.key(Qt::Key_Escape, QString());
    for (auto _ : state) {
        two->click();
        if (!onCard)
            typing.key(Qt::Key_Backspace, QStringLiteral("\b"));
        typing.phone.repaint();
    }
    state.SetLabel(onCard ? "on the card" : "in an input");
}
BENCHMARK(BM_KeypadPress)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's recovery copy goes to a home of its own, not the user's.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        qputenv(name, home.path().toUtf8());
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
