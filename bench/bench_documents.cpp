// Documents of 1, 10 and 50 MB of Cyrillic WML, in Windows-1251 and UTF-8:
// opening until the text is editable, saving, one typed character with every
// status update, peak memory (in a separate process) and CPU use while idle.
//
// Run: bench_documents [--benchmark_filter=...]; the same in a real window:
// bench_documents_window.
// The peak-memory figures come from child runs of this program with
// --peak-memory=<file>, each opening and saving one document.
#include "BenchSupport.h"
#include "DocumentPages.h"
#include "document/Recovery.h"
#include "document/StatusMonitor.h"
#include "platform/HugePages.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstring>
#include <ctime>

namespace {

using namespace DocumentPages;

void BM_Open(benchmark::State &state)
{
    const QString path = documentPath(sizeArgument(state), state.range(1));
    Window w(path);
    for (auto _ : state)
        w.open();
    setLabel(state);
    state.SetBytesProcessed(state.iterations() * sizeArgument(state));
}

void BM_Save(benchmark::State &state)
{
    const QString path = documentPath(sizeArgument(state), state.range(1));
    const QByteArray original = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    Window w(path);
    w.open();
    for (auto _ : state)
        w.save();
    setLabel(state);
    state.SetBytesProcessed(state.iterations() * sizeArgument(state));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    if (f.readAll() != original)
        state.SkipWithError("the saved file differs from the one read");
}

// One character typed in the middle of the text with every panel updated.
// Above 64 KB each edit also brings the modal size warning, which waits for
// the user: BM_TypeCharacter leaves it out, BM_TypeCharacterWithWarning shows
// it and closes it at once.
void typing(benchmark::State &state, const QString &path, bool warning, bool atEnd = false)
{
    Window w(path);
    w.open();
    QTimer closer;
    if (warning) {
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
        closer.start(0);
    } else {
        QObject::disconnect(w.main.editor(), &Edit::changed, w.program.documents().statusMonitor(), nullptr);
    }
    Edit *edit = prepareTyping(w, atEnd);
    int n = 0;
    for (auto _ : state)
        typeOne(edit, ++n);
}

void BM_TypeCharacter(benchmark::State &state)
{
    typing(state, documentPath(sizeArgument(state), state.range(1)), false);
    setLabel(state);
}

void BM_TypeCharacterWithWarning(benchmark::State &state)
{
    typing(state, documentPath(sizeArgument(state), state.range(1)), true);
    setLabel(state);
}

// A page that is one long line (minified WML): opening it, and one character
// typed at its end, where the caret column is largest.
void BM_OpenLongLine(benchmark::State &state)
{
    Window w(singleLinePath(sizeArgument(state)));
    for (auto _ : state)
        w.open();
    state.SetBytesProcessed(state.iterations() * sizeArgument(state));
}

void BM_TypeLongLine(benchmark::State &state)
{
    typing(state, singleLinePath(sizeArgument(state)), false, true);
}

// As the user meets it: past the size limit every edit shows the size warning.
void BM_TypeLongLineWithWarning(benchmark::State &state)
{
    typing(state, singleLinePath(sizeArgument(state)), true, true);
}

// A screen reader listening: every accessibility event reaches it, and it
// reads what a reader reads (the inserted or removed text, the line at the caret).
void screenReader(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    if (!text)
        return;
    int start = 0, end = 0;
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        benchmark::DoNotOptimize(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end));
        break;
    case QAccessible::TextInserted:
        benchmark::DoNotOptimize(static_cast<QAccessibleTextInsertEvent *>(event)->textInserted().size());
        break;
    case QAccessible::TextRemoved:
        benchmark::DoNotOptimize(static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved().size());
        break;
    default:
        break;
    }
}

// Assistive technology on for the life of the object: the platform's
// accessibility bridge must be active (an X display, an accessibility bus and
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1); the reader above takes the events.
struct ReaderListening {
    explicit ReaderListening(benchmark::State &state)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QAccessible::isActive() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        if (!QAccessible::isActive())
            state.SkipWithError("no accessibility bridge: see the README for the command");
        m_previous = QAccessible::installUpdateHandler(screenReader);
    }
    ~ReaderListening() { QAccessible::installUpdateHandler(m_previous); }
    bool active() const { return QAccessible::isActive(); }
    QAccessible::UpdateHandler m_previous = nullptr;
};

// Opening and typing (in the middle, with every status update) as above, with a screen reader listening.
void BM_OpenWithReader(benchmark::State &state)
{
    ReaderListening reader(state);
    if (reader.active())
        BM_Open(state);
}

void BM_TypeCharacterWithReader(benchmark::State &state)
{
    ReaderListening reader(state);
    if (reader.active())
        BM_TypeCharacter(state);
}

// What the recovery timer takes from the interface thread with unsaved
// changes: the copy of the text; a worker encodes and writes it (waited for
// outside the timing).
void BM_RecoveryTick(benchmark::State &state)
{
    qputenv("XDG_STATE_HOME", QFile::encodeName(folder().filePath(QStringLiteral("state"))));
    Window w(documentPath(sizeArgument(state), state.range(1)));
    w.open();
    QObject::disconnect(w.main.editor(), &Edit::changed, w.program.documents().statusMonitor(), nullptr);
    Edit *edit = prepareTyping(w);
    Recovery *recovery = w.program.documents().recovery();
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec + now.tv_nsec / 1e9;
    };
    double cpu = 0;
    for (auto _ : state) {
        typeOne(edit, int(state.iterations()) + 1);
        QElapsedTimer wall;
        wall.start();
        const double before = threadSeconds();
        recovery->tick();
        cpu = threadSeconds() - before;
        state.SetIterationTime(wall.nsecsElapsed() / 1e9);
        recovery->finishWriting();
    }
    state.counters["tick_cpu_ms"] = cpu * 1000;
    setLabel(state);
}

// CPU time used while the program sits idle with the document open (the
// caret blinking, the keyboard-layout check), after a second to settle.
void BM_IdleCpu(benchmark::State &state)
{
    const QString path = documentPath(sizeArgument(state), state.range(1));
    Window w(path);
    w.open();
    const auto cpuSeconds = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    const auto idle = [](int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle(1000);
    double percent = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double before = cpuSeconds();
        idle(10000);
        percent = 100.0 * (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
    }
    state.counters["cpu_percent"] = percent;
    setLabel(state);
}

// Peak resident memory of a fresh process that opens and saves the document.
void BM_PeakMemory(benchmark::State &state)
{
    const QString path = documentPath(sizeArgument(state), state.range(1));
    measureChildPeak(state, QStringLiteral("--peak-memory="), {path});
    setLabel(state);
}

// The child run: open a document, type a character in its middle and take it
// back (the first edit there), save it, then write "start peak" in megabytes.
int peakMemoryRun(const QString &report, const QString &path)
{
    Window w(path);
    const double start = maxResidentMegabytes();
    w.open();
    QObject::disconnect(w.main.editor(), &Edit::changed, w.program.documents().statusMonitor(), nullptr);
    Edit *edit = prepareTyping(w);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &backspace);
    QCoreApplication::processEvents();
    w.save();
    return writePeakReport(report, start);
}

void sizes(benchmark::internal::Benchmark *b)
{
    for (int utf8 : {0, 1})
        for (int mb : {1, 10, 50})
            b->Args({mb, utf8});
}

} // namespace

BENCHMARK(BM_Open)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Save)->Apply(sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_TypeCharacter)->Args({0, 0})->Args({0, 1})->Apply(sizes)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypeCharacterWithWarning)->Args({50, 0})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_OpenLongLine)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypeLongLine)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypeLongLineWithWarning)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenWithReader)->Args({1, 1})->Args({50, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_TypeCharacterWithReader)->Args({1, 1})->Args({50, 1})->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RecoveryTick)->Args({50, 1})->Iterations(6)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PeakMemory)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdleCpu)->Args({0, 0})->Args({50, 0})->Args({50, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Memory as the program gets it.
    HugePages::request(argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--peak-memory=", 14) == 0)
        return peakMemoryRun(QString::fromLocal8Bit(argv[1] + 14), QString::fromLocal8Bit(argv[2]));
    return runBenchmarks(argc, argv);
}
