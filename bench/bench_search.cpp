// Find next across a 50 MB page to an occurrence near its end, and replace
// all of 100,000 occurrences in a 10 MB page, each through the real window's
// find or replace window and its buttons, the editor redrawn afterwards.
// Peak memory of the replace-all comes from a child run of this program with
// --peak-replace-all=<file>.
//
// Run: bench_search [--benchmark_filter=...]
#include "BenchSupport.h"
#include "app/Composition.h"
#include "editor/Edit.h"
#include "find/FindCommands.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cstring>

namespace {

constexpr qsizetype megabyte = 1024 * 1024;

// Lines of Russian WML, `lines` of them, the n-th holding `word(n)`.
template<typename Word>
QByteArray page(int lines, Word word)
{
    QByteArray text;
    text.reserve(lines * qsizetype(128));
    for (int n = 0; n < lines; ++n)
        text += "<p>Съешь же ещё этих мягких французских булок, да выпей " + word(n) + ".</p>\r\n";
    return text;
}

struct Window {
    Composition program;
    MainWindow &main = program.window();
    Edit *edit = main.editor();

    explicit Window(const QByteArray &text)
    {
        main.show();
        edit->setWholeUtf8(text);
        QCoreApplication::processEvents();
    }
    SearchDialog *dialog(bool replace, const QString &pattern, bool matchCase)
    {
        main.action(replace ? QStringLiteral("N31") : QStringLiteral("N30"))->trigger();
        FindCommands &finding = program.finding();
        SearchDialog *dialog = replace ? finding.replaceDialog() : finding.findDialog();
        dialog->findChild<QLineEdit *>(QStringLiteral("searchText"))->setText(pattern);
        dialog->findChild<QCheckBox *>(QStringLiteral("matchCase"))->setChecked(matchCase);
        return dialog;
    }
    void press(SearchDialog *dialog, const char *button)
    {
        dialog->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        edit->viewport()->repaint();
    }
};

// About 50 MB of text; the only occurrence is on the last line.
void BM_FindNextNearTheEnd(benchmark::State &state)
{
    const int lines = int(50 * megabyte / 112);
    Window w(page(lines, [lines](int n) { return QByteArray(n == lines - 1 ? "ИСКОМОГО чаю" : "чаю"); }));
    // Either case finds the word in lower case; matching case needs it as written.
    const bool matchCase = state.range(0);
    SearchDialog *dialog = w.dialog(false, QString::fromUtf8(matchCase ? "ИСКОМОГО" : "искомого"), matchCase);
    for (auto _ : state) {
        state.PauseTiming();
        w.edit->setCaretIndex(0);
        state.ResumeTiming();
        w.press(dialog, "findNext");
    }
    if (w.edit->selectedText() != QString::fromUtf8("ИСКОМОГО"))
        state.SkipWithError("the occurrence was not selected");
    state.SetLabel(state.range(0) ? "matching case" : "either case");
    state.SetBytesProcessed(state.iterations() * w.edit->utf8View().size());
}

QByteArray replacePage()
{
    return page(100000, [](int) { return QByteArray("Чаю"); });
}

// 100,000 occurrences in about 10 MB, each replaced by a longer word.
void BM_ReplaceAll(benchmark::State &state)
{
    const QByteArray text = replacePage();
    Window w(text);
    SearchDialog *dialog = w.dialog(true, QString::fromUtf8("чаю"), false);
    dialog->findChild<QLineEdit *>(QStringLiteral("replaceText"))->setText(QString::fromUtf8("кофе с молоком"));
    for (auto _ : state) {
        state.PauseTiming();
        w.edit->setWholeUtf8(text);
        state.ResumeTiming();
        w.press(dialog, "replaceAll");
    }
    if (w.edit->utf8View().size() != text.size() + 100000 * qsizetype(std::strlen("кофе с молоком") - std::strlen("Чаю")))
        state.SkipWithError("not every occurrence was replaced");
    state.SetLabel(QStringLiteral("%1 MB").arg(text.size() / double(megabyte), 0, 'f', 1).toStdString());
}

// Peak resident memory of a fresh process that loads the page and replaces all.
void BM_ReplaceAllPeakMemory(benchmark::State &state)
{
    measureChildPeak(state, QStringLiteral("--peak-replace-all="));
}

int peakReplaceAllRun(const QString &report)
{
    Window w(QByteArray{});
    const double start = maxResidentMegabytes();
    w.edit->setWholeUtf8(replacePage());
    SearchDialog *dialog = w.dialog(true, QString::fromUtf8("чаю"), false);
    dialog->findChild<QLineEdit *>(QStringLiteral("replaceText"))->setText(QString::fromUtf8("кофе с молоком"));
    w.press(dialog, "replaceAll");
    return writePeakReport(report, start);
}

} // namespace

BENCHMARK(BM_FindNextNearTheEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReplaceAllPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 2 && std::strncmp(argv[1], "--peak-replace-all=", 19) == 0)
        return peakReplaceAllRun(QString::fromLocal8Bit(argv[1] + 19));
    return runBenchmarks(argc, argv);
}
