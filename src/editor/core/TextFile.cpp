#include "editor/core/TextFile.h"

#include "editor/core/FileScan.h"
#include "editor/core/TextDecoder.h"
#include "editor/core/TextEncoder.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>

namespace TextFile {

namespace {

constexpr qint64 pieceSize = 1 << 20;

// Calls `use` for each piece of the device from its start; false on a read error.
template<typename Use>
bool readPieces(QIODevice &device, QByteArray &piece, Use &&use)
{
    if (!device.isSequential() && !device.seek(0))
        return false;
    for (;;) {
        piece.resize(pieceSize);
        const qint64 got = device.read(piece.data(), pieceSize);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        use(QByteArrayView(piece.constData(), got));
    }
}

} // namespace

ReadResult read(const QString &path, const std::function<void(qsizetype)> &begin,
                const std::function<void(QByteArrayView)> &append)
{
    ReadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // A pipe cannot be read twice: keep its bytes.
    QBuffer memory;
    QIODevice *device = &file;
    if (file.isSequential()) {
        memory.setData(file.readAll());
        if (file.error() != QFileDevice::NoError) {
            result.error = file.errorString();
            return result;
        }
        memory.open(QIODevice::ReadOnly);
        device = &memory;
    }

    QByteArray piece;
    FileScan scan;
    if (!readPieces(*device, piece, [&](QByteArrayView bytes) { scan.feed(bytes); })) {
        result.error = device->errorString();
        return result;
    }
    result.encoding = scan.encoding();
    result.lineBreak = scan.lineBreak();

    TextDecoder decoder(result.encoding);
    begin(scan.editorSize());
    if (!readPieces(*device, piece, [&](QByteArrayView bytes) { append(decoder.feed(bytes)); })) {
        result.error = device->errorString();
        return result;
    }
    append(decoder.finish());
    result.ok = true;
    return result;
}

bool write(const QString &path, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak, QString *error)
{
    return write(path, {}, text, encoding, lineBreak, error);
}

bool write(const QString &path, QByteArrayView prefix, QByteArrayView text, TextEncoding encoding, LineBreak lineBreak,
           QString *error)
{
    // QSaveFile follows a symbolic link and gives the new file the old one's permissions.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    const bool written = file.write(prefix.data(), prefix.size()) == prefix.size()
        && TextEncoder::encode(text, encoding, lineBreak, [&file](QByteArrayView piece) {
               return file.write(piece.data(), piece.size()) == piece.size();
           });
    if (!written || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace TextFile
