#include "phone/core/AgentState.h"

#include "phone/core/NoticeScreens.h"

#include <QFileInfo>

// What a go would send where the phone has no deck to show: to the network,
// to a local server's program or query, to a file that is not there.
namespace phone {

namespace {

bool isPost(const Deck &deck, int node)
{
    return node >= 0 && deck.attribute(node, "method").toLower() == u"post";
}

} // namespace

// The request a go to the network would send: GET carries the fields in its query.
Request PhoneAgent::State::request(const Deck &deck, int node, const QString &url) const
{
    Request request;
    const bool post = isPost(deck, node);
    request.method = post ? QStringLiteral("POST") : QStringLiteral("GET");
    request.address = url;
    for (const Assignment &field : evaluate(deck, node, "postfield"))
        request.fields.append({field.name, field.value});
    if (post)
        return request;
    // The query stops at the longest text the phone keeps: each value is
    // escaped only as far as there is room for it.
    QChar separator = url.contains(u'?') ? u'&' : u'?';
    for (const auto &[name, value] : std::as_const(request.fields)) {
        const qsizetype room = kLongestValue - request.address.size();
        if (room <= 0)
            break;
        request.address += separator + urlEscape(cutText(name, room)) + u'=' + urlEscape(cutText(value, room));
        separator = u'&';
    }
    request.address = cutText(request.address, kLongestValue);
    return request;
}

// A local address shows a deck when it names a file that is there, no
// program of a server, and asks nothing in a query.
bool PhoneAgent::State::showsDeck(const Address &address) const
{
    if (isWmlScript(address.path) || isServerScript(address.path) || !address.query.isNull())
        return false;
    return samePath(address.path, path) || QFileInfo::exists(address.path);
}

void PhoneAgent::State::showLocalRequest(const Address &address, const DeckPtr &from, int node)
{
    if (isWmlScript(address.path))
        return showNotice(wmlScriptScreen(address.path, urlUnescape(address.fragment)));
    const QString url = address.query.isNull() ? address.path : address.path + u'?' + address.query;
    // A server's program or a query is asked whether or not a file of that name is here.
    const bool missing = !isServerScript(address.path) && address.query.isNull() && !QFileInfo::exists(address.path);
    showNotice(requestScreen(request(*from, node, url), QStringLiteral("Запрос"),
                             missing ? QStringLiteral("Файла нет") : QStringLiteral("Программа сервера")));
}

// The go as the log tells it: method, address, and the fields it sends.
void PhoneAgent::State::noteGo(const Deck &deck, int node, const QString &url)
{
    const bool post = isPost(deck, node);
    QStringList fields;
    for (const Assignment &field : evaluate(deck, node, "postfield"))
        fields << field.name + u'=' + field.value;
    QString event = QStringLiteral("go %1 %2").arg(post ? QStringLiteral("POST") : QStringLiteral("GET"), url);
    if (!fields.isEmpty())
        event += QStringLiteral(" [%1]").arg(fields.join(QStringLiteral(", ")));
    noteEvent(event);
}

} // namespace phone
