// Documents of 1, 10 and 50 MB of Cyrillic WML, in Windows-1251 and UTF-8:
// opening until the text is editable, saving, one typed character with every
// status update, peak memory (in a separate process) and CPU use while idle.
//
// Run: bench_documents [--benchmark_filter=...]
// The peak-memory figures come from child runs of this program with
// --peak-memory=<file>, each opening and saving one document.
#include "editor/DocumentCommands.h"
#include "editor/Edit.h"
#include "editor/StatusMonitor.h"
#include "app/Composition.h"
#include "editor/TMain.h"
#include "editor/core/Encoding.h"
#include "platform/DocumentFilePicker.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstring>
#include <memory>

namespace {

constexpr qint64 megabyte = 1024 * 1024;

// Answers the open dialog with one file, always.
class FixedPicker : public DocumentFilePicker
{
public:
    explicit FixedPicker(QString path) : m_path(std::move(path)) {}
    QString openFile(QWidget *) override { return m_path; }
    QString saveFile(QWidget *) override { return m_path; }

private:
    QString m_path;
};

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A WML page of cards with Russian paragraphs, `size` bytes in the chosen encoding.
QString documentPath(qint64 size, bool utf8)
{
    const QString path = folder().filePath(QStringLiteral("page-%1-%2.wml").arg(size).arg(utf8 ? "utf8" : "cp1251"));
    if (QFile::exists(path))
        return path;
    const auto encode = [utf8](const QString &text) {
        const QByteArray u = text.toUtf8();
        return utf8 ? u : Encoding::utf8ToCp1251(u);
    };
    const QByteArray head = encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                  "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                                  "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n<wml>\r\n"));
    const QByteArray tail = encode(QStringLiteral("</wml>"));
    const QByteArray paragraph =
        encode(QStringLiteral("<p>Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация "
                              "южных губерний даст мощный толчок подъёму сельского хозяйства.</p>\r\n"));
    QByteArray data = head;
    data.reserve(size + megabyte);
    for (int card = 1; data.size() < size - tail.size(); ++card) {
        data += encode(QStringLiteral("<card id=\"c%1\" title=\"Страница %1\">\r\n").arg(card));
        for (int i = 0; i < 20; ++i)
            data += paragraph;
        data += "</card>\r\n";
    }
    data.truncate(size - tail.size());
    // Cut back to a whole line.
    data.truncate(data.lastIndexOf("\r\n") + 2);
    data += tail;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

struct Window {
    Composition program;
    TMain &main = program.window();
    explicit Window(const QString &path)
    {
        program.documents().setFilePicker(std::make_unique<FixedPicker>(path));
        main.show();
        QCoreApplication::processEvents();
    }
    // Open, then draw the first screen: the text is now editable.
    void open()
    {
        main.action(QStringLiteral("N4"))->trigger();
        QCoreApplication::processEvents();
        main.editor()->viewport()->repaint();
    }
    void save() { main.action(QStringLiteral("N5"))->trigger(); }
};

qint64 sizeArgument(const benchmark::State &state)
{
    return state.range(0) == 0 ? 1024 : state.range(0) * megabyte;
}

void setLabel(benchmark::State &state)
{
    state.SetLabel(state.range(1) ? "UTF-8" : "Windows-1251");
}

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

// Types one character in the middle of the text and lets the status panels follow.
void typeOne(Edit *edit, int n)
{
    const QString ch = (n % 2) ? QStringLiteral("ж") : QStringLiteral("z");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    QCoreApplication::processEvents();
}

Edit *prepareTyping(Window &w)
{
    Edit *edit = w.main.editor();
    edit->setFocus();
    edit->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, edit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
    QCoreApplication::processEvents();
    typeOne(edit, 0);  // the first edit in a region sets up the editor's structures there
    return edit;
}

// One character typed in the middle of the text with every panel updated.
// Above 64 KB each edit also brings the modal size warning, which waits for
// the user: BM_TypeCharacter leaves it out, BM_TypeCharacterWithWarning shows
// it and closes it at once.
void typing(benchmark::State &state, bool warning)
{
    const QString path = documentPath(sizeArgument(state), state.range(1));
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
    Edit *edit = prepareTyping(w);
    int n = 0;
    for (auto _ : state)
        typeOne(edit, ++n);
    setLabel(state);
}

void BM_TypeCharacter(benchmark::State &state)
{
    typing(state, false);
}

void BM_TypeCharacterWithWarning(benchmark::State &state)
{
    typing(state, true);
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
BENCHMARK(BM_PeakMemory)->Apply(sizes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IdleCpu)->Args({0, 0})->Args({50, 0})->Args({50, 1})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--peak-memory=", 14) == 0)
        return peakMemoryRun(QString::fromLocal8Bit(argv[1] + 14), QString::fromLocal8Bit(argv[2]));
    return runBenchmarks(argc, argv);
}
