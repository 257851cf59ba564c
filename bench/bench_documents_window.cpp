// Opening and typing as the user meets them, in a real X window
// (QT_QPA_PLATFORM=xcb under Xvfb; skipped on other platforms), each timed
// until the event loop has nothing left to do.
//
// Run: QT_QPA_PLATFORM=xcb xvfb-run -a bench_documents_window [--benchmark_filter=...]
#include "BenchSupport.h"
#include "DocumentPages.h"
#include "platform/HugePages.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace DocumentPages;

// The window path as the user meets it, in a real X window (QT_QPA_PLATFORM=xcb
// under Xvfb; skipped on other platforms): from the open command until the
// event loop has nothing left to do (the text drawn, the panels updated).
bool onX(benchmark::State &state)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return true;
    state.SkipWithError("needs a real X window: QT_QPA_PLATFORM=xcb under xvfb-run");
    return false;
}

void settle()
{
    QEventLoop loop;
    while (loop.processEvents(QEventLoop::AllEvents)) {
    }
}

void BM_OpenInWindow(benchmark::State &state)
{
    if (!onX(state))
        return;
    const QString path = documentPath(sizeArgument(state), state.range(1));
    Window w(path);
    settle();
    for (auto _ : state) {
        w.main.action(QStringLiteral("N4"))->trigger();
        settle();
    }
    setLabel(state);
}

// Presses the size warning's button once it shows, looking for it a bounded number of times.
void closeWarningSoon(int tries = 50)
{
    QTimer::singleShot(0, [tries] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->buttons().value(0)->click();
        else if (tries > 0)
            closeWarningSoon(tries - 1);
    });
}

// A character typed at the end of the page, the size warning shown and closed
// by its button when the page is above the limit, each timed to the idle loop.
void BM_TypeInWindow(benchmark::State &state)
{
    if (!onX(state))
        return;
    Window w(documentPath(sizeArgument(state), state.range(1)));
    w.open();
    closeWarningSoon();
    Edit *edit = prepareTyping(w, true);
    settle();
    int n = 0;
    for (auto _ : state) {
        closeWarningSoon();
        typeOne(edit, ++n);
        settle();
    }
    setLabel(state);
}

} // namespace

BENCHMARK(BM_OpenInWindow)->Args({50, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_TypeInWindow)->Args({0, 1})->Args({50, 1})->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    HugePages::request(argv);
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
