#include "tools/core/FileFigures.h"

#include "document/core/DocumentState.h"
#include "text/core/FileNames.h"
#include "text/core/SizeFormat.h"
#include "tools/core/TagCount.h"

#include <QFileInfo>

namespace {

struct TextCounts {
    qint64 lines = 0;
    qint64 characters = 0;
};

// Lines and characters of UTF-8 text in one pass: a character is a lead byte
// (not 10xxxxxx); CR LF, a lone LF and a lone CR are each one line break of
// two characters.
TextCounts countText(QByteArrayView text, bool emptied)
{
    if (text.isEmpty())
        return {emptied ? 0 : 1, 0};
    qint64 breaks = 0;
    qint64 characters = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            ++breaks;
            if (c == '\r' && i + 1 < size && text[i + 1] == '\n')
                ++i;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++characters;
        }
    }
    return {breaks + 1, characters + 2 * breaks};
}

} // namespace

FileFigures FileFigures::of(const Document &document, const QString &decimalPoint)
{
    FileFigures figures;
    const QFileInfo file(document.file);
    figures.name = document.file.isEmpty() ? DocumentState::unnamed : FileNames::shown(file.fileName());
    figures.folder = document.file.isEmpty() ? QString() : FileNames::shown(file.absolutePath());
    figures.size = SizeFormat::amount(document.storedLength, decimalPoint);
    const TextCounts counts = countText(document.text, document.emptied);
    figures.lines = counts.lines;
    figures.characters = counts.characters;
    figures.tags = countTags(document.text);
    return figures;
}
