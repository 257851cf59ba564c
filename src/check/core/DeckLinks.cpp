/*
 * Checks a deck's relative links against the local folder. Each address that is not a fragment, a
 * root path or a schemed address is resolved in the deck's folder and warned about when no such
 * file exists. When the address also names a card after '#', the target deck's card ids are
 * searched for it. idsOf caches each deck's ids for one check call, so many links into one deck
 * read it once. cardIds runs the deck scanner with a collector that keeps the ids of card start
 * tags.
 */
#include "check/core/DeckLinks.h"

#include "text/core/Encoding.h"
#include "text/core/PrivateFile.h"
#include "text/core/TextDecoder.h"
#include "wml/core/DeckScanner.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <algorithm>

namespace DeckLinks {

namespace {

// A deck linked to is read whole; anything far larger is no deck.
constexpr qint64 kLargestDeck = 4 << 20;

// Only start tags named card matter; every id attribute on one is kept in document order, repeats
// included.
class CardCollector : public XmlHandler
{
public:
    std::vector<QString> ids;
    void startTag(const XmlTag &tag) override
    {
        if (tag.name != "card")
            return;
        for (const XmlAttribute &a : tag.attributes) {
            if (a.name == "id")
                ids.push_back(QString::fromUtf8(a.value.data(), qsizetype(a.value.size())));
        }
    }
    void endTag(std::string_view, qsizetype) override {}
    void text(std::string_view, qsizetype, bool) override {}
    void doctype(const XmlDoctype &) override {}
};

bool hasScheme(std::string_view address)
{
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    return std::all_of(address.begin(), address.begin() + qsizetype(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
}

QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The card ids of the deck at `path`, read once per check; none when it cannot be read.
const std::vector<QString> *idsOf(const QString &path, QHash<QString, std::vector<QString>> &decks)
{
    const auto known = decks.constFind(path);
    if (known != decks.constEnd())
        return &*known;
    // An unreadable file, or one past kLargestDeck (4 MiB), gives null and its card goes
    // unchecked; a failed read is not cached, so the next link to that file tries again.
    const std::optional<QByteArray> bytes = PrivateFile::read(path, kLargestDeck);
    if (!bytes)
        return nullptr;
    // Decoded as UTF-8 when the bytes pass as UTF-8 text and as ANSI otherwise, before the scan.
    const QByteArray text =
        TextDecoder::decode(*bytes, Encoding::isUtf8Text(*bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi);
    return &*decks.insert(path, cardIds({text.constData(), std::size_t(text.size())}));
}

} // namespace

std::vector<QString> cardIds(std::string_view text)
{
    CardCollector collector;
    // The scanner's own problems go to a list that is then discarded; only the ids are wanted.
    ProblemList ignored(1);
    DeckScanner(text, collector, ignored).run();
    return collector.ids;
}

void check(const Addresses &addresses, const QString &folder, ProblemList &problems)
{
    QHash<QString, std::vector<QString>> decks;
    for (const auto &[address, offset] : addresses) {
        if (address.empty() || address.starts_with('#') || address.starts_with('/') || hasScheme(address))
            continue;
        const auto hash = address.find('#');
        // The file part ends at the first '#' or '?', whichever comes first: "menu.wml?x=1#top"
        // gives "menu.wml".
        const std::string_view target = address.substr(0, std::min(hash, address.find('?')));
        if (target.empty())
            continue;
        // Percent escapes are decoded before the name is joined to the folder, so "my%20deck.wml"
        // looks for "my deck.wml".
        const QString name = QUrl::fromPercentEncoding(QByteArray(target.data(), qsizetype(target.size())));
        const QString path = QDir::cleanPath(QDir(folder).filePath(name));
        const QFileInfo file(path);
        if (!file.exists()) {
            // The warning spans only the file part, starting at the address's offset.
            problems.warning(ProblemKind::MissingFile, offset, qsizetype(target.size()),
                             QStringLiteral("Файла «%1» рядом с колодой нет").arg(quoted(target)));
            continue;
        }
        // Without '#', or when the target is a folder, there is no card to look for.
        if (hash == std::string_view::npos || !file.isFile())
            continue;
        const std::string_view card = address.substr(hash + 1);
        // An empty fragment, as in "a.wml#", is not checked.
        const std::vector<QString> *ids = card.empty() ? nullptr : idsOf(path, decks);
        if (ids && std::find(ids->begin(), ids->end(), fromUtf8(card)) == ids->end()) {
            // The mark starts at the '#' and covers it and the card name: for "a.wml#top" at
            // offset 100, it spans four bytes from 105.
            problems.warning(ProblemKind::MissingCard, offset + qsizetype(hash), qsizetype(card.size()) + 1,
                             QStringLiteral("В колоде «%1» нет карточки «%2»").arg(quoted(target), quoted(card)));
        }
    }
}

} // namespace DeckLinks
