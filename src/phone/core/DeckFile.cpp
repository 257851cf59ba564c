#include "phone/core/DeckFile.h"

#include "text/core/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace phone {

namespace {

// The declaration comes first, after a byte-order mark at most.
constexpr qsizetype kLongestDeclaration = 256;

// Open's way: the encoding detected, or the one given.
std::optional<DeckText> readAsDocument(const QString &path, std::optional<TextEncoding> encoding)
{
    QByteArray text;
    qsizetype tooLarge = 0;  // the size of a file that grew past the limit since it was measured
    const TextFile::ReadResult read = TextFile::read(
        path,
        [&](qsizetype size) {
            if (size > kLargestDeck)
                tooLarge = size;
            else
                text.reserve(size);
        },
        [&](QByteArrayView piece) {
            if (tooLarge || text.size() + piece.size() > kLargestDeck) {
                tooLarge = std::max(tooLarge, text.size() + piece.size());
                return false;
            }
            text.append(piece);
            return true;
        },
        encoding);
    if (tooLarge)
        return DeckText::tooLargeOf(tooLarge);
    if (!read.ok)
        return std::nullopt;
    return DeckText::fromUtf8(text);
}

// Any other encoding the declaration names, through Qt's decoders; nothing
// when Qt knows no such name (Open's way is taken then).
std::optional<std::optional<DeckText>> readDeclared(const QString &path, const QString &encoding)
{
    QStringDecoder decoder(encoding.toLatin1().constData());
    if (!decoder.isValid())
        return std::nullopt;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::optional<DeckText>();
    const QByteArray bytes = file.read(kLargestDeck + 1);
    if (bytes.size() > kLargestDeck)
        return std::optional<DeckText>(DeckText::tooLargeOf(std::max(bytes.size(), qsizetype(file.size()))));
    const QString text = decoder(bytes);
    return std::optional<DeckText>(DeckText::fromUtf8(text.toUtf8()));
}

} // namespace

QString declaredEncoding(QByteArrayView head)
{
    static const QRegularExpression kDeclaration(
        QStringLiteral("^<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z][A-Za-z0-9._-]*)[\"']"));
    const QString start = QString::fromLatin1(head.first(std::min(head.size(), kLongestDeclaration)));
    const QString utf8Bom = QString::fromLatin1("\xEF\xBB\xBF");
    const QRegularExpressionMatch match =
        kDeclaration.match(start.startsWith(utf8Bom) ? start.mid(utf8Bom.size()) : start);
    return match.hasMatch() ? match.captured(1) : QString();
}

std::optional<DeckText> readFromDisk(const QString &path)
{
    // Measured before it is read: a file of hundreds of megabytes is refused unread.
    const QFileInfo info(path);
    if (info.isFile() && info.size() > kLargestDeck)
        return DeckText::tooLargeOf(info.size());
    QFile file(path);
    const QString encoding =
        info.isFile() && file.open(QIODevice::ReadOnly) ? declaredEncoding(file.read(kLongestDeclaration)) : QString();
    file.close();
    const QString name = encoding.toLower();
    if (name.isEmpty())
        return readAsDocument(path, {});
    if (name == u"utf-8" || name == u"utf8")
        return readAsDocument(path, TextEncoding::Utf8);
    if (name == u"windows-1251" || name == u"cp1251" || name == u"x-cp1251")
        return readAsDocument(path, TextEncoding::Ansi);  // the text layer's own table
    if (const auto read = readDeclared(path, encoding))
        return *read;
    return readAsDocument(path, {});
}

} // namespace phone
