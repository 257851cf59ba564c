#pragma once

#include <QByteArrayView>
#include <QString>

// The facts the file information shows about the document.
struct FileFigures {
    QString name;    // the file name without its folder, "Noname.wml" while unnamed
    QString folder;  // the file's folder without a trailing separator; empty while unnamed
    QString size;    // "N байт" below 1024 bytes, else the kilobytes and " кб"
    qint64 lines = 0;       // 0 only for a document without lines (see `emptied`)
    qint64 characters = 0;  // a line break counts two, whatever its form
    qint64 tags = 0;

    struct Document {
        QString file;             // the full path, or empty while unnamed
        qint64 storedLength = 0;  // the length as it would be written, in bytes
        QByteArrayView text;      // the editor text, UTF-8
        // An empty text with no lines at all ("Очистить все", an empty file
        // read), rather than the one empty line left by editing.
        bool emptied = false;
    };
    static FileFigures of(const Document &document, const QString &decimalPoint);
};
