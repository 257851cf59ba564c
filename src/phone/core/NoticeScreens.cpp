#include "phone/core/NoticeScreens.h"

#include <QFileInfo>

namespace phone {

namespace {

Line lineOf(const QString &text, unsigned style = Plain)
{
    Line line;
    Item item;
    item.text = text;
    item.style = style;
    line.items.append(item);
    return line;
}

} // namespace

Screen problemScreen(const QString &message, int line, const QString &file)
{
    Screen screen;
    screen.state = Screen::State::Problem;
    screen.title = QStringLiteral("Ошибка в колоде");
    screen.problemLine = line;
    if (!file.isEmpty())
        screen.lines.append(lineOf(QFileInfo(file).fileName(), Bold));
    if (line > 0)
        screen.lines.append(lineOf(QStringLiteral("Строка %1:").arg(line), Bold));
    screen.lines.append(lineOf(message));
    return screen;
}

Screen noNetworkScreen(const Request &request)
{
    Screen screen;
    screen.state = Screen::State::NoNetwork;
    screen.title = QStringLiteral("Нет сети");
    screen.request = request;
    screen.lines.append(lineOf(QStringLiteral("нет сети"), Bold));
    screen.lines.append(lineOf(QStringLiteral("Телефон отправил бы запрос:")));
    screen.lines.append(lineOf(request.method + u' ' + request.address));
    if (request.method == u"POST") {
        for (const auto &[name, value] : request.fields)
            screen.lines.append(lineOf(name + u'=' + value));
    }
    return screen;
}

Screen emptyScreen()
{
    Screen screen;
    screen.state = Screen::State::Empty;
    screen.lines.append(lineOf(QStringLiteral("В колоде нет ни одной карточки")));
    return screen;
}

void addBackKey(Screen &screen)
{
    screen.softKeys.append({QStringLiteral("prev"), QStringLiteral("Назад"), false});
    screen.canGoBack = true;
}

} // namespace phone
