// The phone window's speed goal: it opens in well under 100 ms, from nothing
// to the first card painted (window, screen, keys and the deck started).
#include "BenchSupport.h"
#include "phone/PhoneWindow.h"

#include <QApplication>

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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
