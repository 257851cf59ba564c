// "Проверка кода на ошибки" on about 50 MB of Cyrillic WML, chosen from the
// real window's menu: both brackets counted in the editor's own buffer, the
// dialog shown and closed at once. Measured with the text as loaded and
// after an edit in the middle, which leaves the editor's gap there for the
// count to close.
//
// Run: bench_tools [--benchmark_filter=...]
#include "BenchSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

constexpr qsizetype megabyte = 1024 * 1024;

QByteArray page(qsizetype size)
{
    const QByteArray line = "<p>Съешь же ещё этих мягких французских булок, да выпей чаю.</p>\r\n";
    QByteArray text;
    text.reserve(size + line.size());
    while (text.size() < size)
        text += line;
    return text;
}

void BM_CodeCheck(benchmark::State &state)
{
    Composition program;
    MainWindow &main = program.window();
    Edit *edit = main.editor();
    main.show();
    edit->setWholeUtf8(page(50 * megabyte));
    QCoreApplication::processEvents();
    const long middle = static_cast<long>(edit->utf8View().size() / 2);
    QAction *check = main.action(QStringLiteral("N28"));
    // Closes the dialog, and the size warning an edit of so large a page
    // brings, as soon as their own event loops run.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    closer.start(0);
    for (auto _ : state) {
        if (state.range(0)) {
            state.PauseTiming();
            edit->SendScintilla(QsciScintillaBase::SCI_INSERTTEXT, middle, "x");
            edit->SendScintilla(QsciScintillaBase::SCI_DELETERANGE, middle, 1L);
            state.ResumeTiming();
        }
        check->trigger();
    }
    state.SetLabel(state.range(0) ? "after an edit in the middle" : "as loaded");
    state.SetBytesProcessed(state.iterations() * edit->utf8View().size());
}

} // namespace

BENCHMARK(BM_CodeCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copy of the edited page goes to a home of its own, not the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
