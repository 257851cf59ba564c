/*
 * Turns an address written in a deck into an Address. resolveAddress splits off the fragment,
 * sends any scheme other than file to the network, and resolves file paths against the deck's own
 * path. It then uses samePath to tell the deck itself from another file. The suffix tests sort
 * local files into server programs, WMLScript and the rest.
 */
#include "phone/core/Address.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace phone {

bool samePath(const QString &a, const QString &b)
{
    // An empty path never matches, so a deck never saved is never taken for the target file.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo x(a), y(b);
    // QFileInfo's own comparison calls two missing files the same.
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    // When either file is missing, the paths are compared as cleaned absolute text, so
    // "x/../d.wml" and "d.wml" in the same directory match.
    return QDir::cleanPath(x.absoluteFilePath()) == QDir::cleanPath(y.absoluteFilePath());
}

Address resolveAddress(const QString &deckPath, const QString &href)
{
    Address result;
    const qsizetype hash = href.indexOf(u'#');
    const QString address = hash < 0 ? href : href.left(hash);
    // Only the first "#" splits: "d.wml#a#b" gives the fragment "a#b".
    result.fragment = hash < 0 ? QString() : href.mid(hash + 1);
    if (address.trimmed().isEmpty()) {
        result.kind = Address::Kind::SameDeck;
        return result;
    }
    const QUrl reference(address.trimmed());
    if (!reference.scheme().isEmpty() && reference.scheme() != u"file") {
        result.kind = Address::Kind::Network;
        result.url = reference.toString();
        return result;
    }
    QString path;
    // A relative reference is resolved against the deck's file: with the deck at "/x/d.wml",
    // "e.wml" becomes "/x/e.wml".
    if (reference.scheme() == u"file")
        path = reference.toLocalFile();
    else if (QDir::isAbsolutePath(reference.path()))
        path = reference.path();
    else if (!deckPath.isEmpty())
        path = QUrl::fromLocalFile(deckPath).resolved(reference).toLocalFile();
    // With no deck path, a relative address leaves the kind Unresolved.
    if (path.isEmpty())
        return result;
    path = QDir::cleanPath(path);
    result.path = path;
    result.query = reference.query(QUrl::FullyEncoded);
    // Checking hasQuery keeps "d.wml?" (an empty but non-null query) apart from no "?" at all,
    // which callers test with isNull.
    if (!reference.hasQuery())
        result.query = QString();
    // With a query the address asks a server, even for this deck's own file.
    const bool same = samePath(path, deckPath) && result.query.isNull();
    result.kind = same ? Address::Kind::SameDeck : Address::Kind::File;
    return result;
}

bool isServerScript(const QString &path)
{
    static const QStringList kPrograms{QStringLiteral("php"), QStringLiteral("php3"), QStringLiteral("php4"),
                                       QStringLiteral("asp"), QStringLiteral("aspx"), QStringLiteral("jsp"),
                                       QStringLiteral("cgi"), QStringLiteral("pl"),   QStringLiteral("py")};
    return kPrograms.contains(QFileInfo(path).suffix().toLower());
}

bool isWmlScript(const QString &path)
{
    return QFileInfo(path).suffix().compare(u"wmls", Qt::CaseInsensitive) == 0;
}

} // namespace phone
