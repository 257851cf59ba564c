/*
 * Builds the screens that are not cards as plain lists of one-item lines, each tagged with the
 * state that tells the agent what kind of screen it is. requestScreen fills its lines against a
 * character budget and adds a notice when the request does not fit. The WMLScript and too-large
 * screens are both built through problemScreen.
 */
#include "phone/core/NoticeScreens.h"

#include "phone/core/Limits.h"
#include "phone/core/Variables.h"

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
    // Only the file name, without its directories, heads the screen.
    if (!file.isEmpty())
        screen.lines.append(lineOf(QFileInfo(file).fileName(), Bold));
    if (line > 0)
        screen.lines.append(lineOf(QStringLiteral("Строка %1:").arg(line), Bold));
    screen.lines.append(lineOf(message));
    return screen;
}

Screen noNetworkScreen(const Request &request)
{
    return requestScreen(request, QStringLiteral("Нет сети"), QStringLiteral("нет сети"));
}

Screen requestScreen(const Request &request, const QString &title, const QString &why)
{
    Screen screen;
    screen.state = Screen::State::NoNetwork;
    screen.title = title;
    screen.request = request;
    screen.lines.append(lineOf(why, Bold));
    screen.lines.append(lineOf(QStringLiteral("Телефон отправил бы запрос:")));
    // Each line spends its length plus one from room. Once a line comes back cut, or room reaches
    // zero, the notice is added and nothing more is listed.
    qsizetype room = kLargestScreen;
    // False once the screen is full.
    const auto add = [&](const QString &text) {
        const QString shown = cutText(text, room);
        screen.lines.append(lineOf(shown));
        room -= shown.size() + 1;
        if (shown.size() == text.size() && room > 0)
            return true;
        screen.notices.append(QStringLiteral("Запрос показан не весь: телефон показывает не больше %1 знаков")
                                  .arg(kLargestScreen));
        return false;
    };
    // Only a POST lists its fields, one name=value line each, after the method line has fitted.
    if (!add(request.method + u' ' + request.address) || request.method != u"POST")
        return screen;
    for (const auto &[name, value] : request.fields) {
        if (!add(name + u'=' + value))
            break;
    }
    return screen;
}

Screen wmlScriptScreen(const QString &file, const QString &call)
{
    Screen screen = problemScreen(QStringLiteral("WMLScript не поддерживается"), 0, file);
    screen.title = QStringLiteral("WMLScript");
    if (!call.isEmpty())
        screen.lines.append(lineOf(QStringLiteral("Вызов: ") + cutText(call, kLongestValue)));
    return screen;
}

Screen tooLargeScreen(qsizetype bytes, const QString &file)
{
    // Sizes round up: 1500 bytes show as (1500+1023)/1024 = 2 KB, against a limit of 2048 KB.
    return problemScreen(QStringLiteral("Колода слишком велика: %1 КБ. Телефон берёт колоды не больше %2 КБ")
                             .arg((bytes + 1023) / 1024)
                             .arg(kLargestDeck / 1024),
                         0, file);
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
