#pragma once

#include "text/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// The document apart from its editor: the file it belongs to, how it is
// stored (encoding label and line-break style), the folder marker the file
// information reads, and the length of the text as it would be written,
// kept up to date from the editor's insertions and deletions.
class DocumentState
{
public:
    // The name of a document that has no file yet.
    static inline const QString unnamed = QStringLiteral("Noname.wml");
    // The size above which an edit draws a warning.
    static constexpr qint64 sizeLimit = 65485;

    // The full path of the document's file, or "Noname.wml" while it has none.
    QString currentFile() const { return m_path.isEmpty() ? unnamed : m_path; }
    // The file name without its folder, as shown (see FileNames), "Noname.wml" while unnamed.
    QString fileName() const;
    bool hasFile() const { return !m_path.isEmpty(); }
    void setFile(const QString &path) { m_path = path; }
    void clearFile() { m_path.clear(); }

    TextEncoding encoding() const { return m_encoding; }
    QString encodingLabel() const { return ::encodingLabel(m_encoding); }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

    // Starts as CR LF and changes only when a file is read.
    LineBreak lineBreak() const { return m_lineBreak; }
    void setLineBreak(LineBreak lineBreak) { m_lineBreak = lineBreak; }

    // "clear" after New, "sbros" after a file was read, empty at first.
    QString folderMarker() const { return m_folderMarker; }
    void setFolderMarker(const QString &marker) { m_folderMarker = marker; }

    // Where the editor text is (UTF-8, CR LF between lines): all of it, and a range of it.
    using WholeText = std::function<QByteArrayView()>;
    using TextRange = std::function<QByteArrayView(qint64 position, qint64 length)>;
    // Whether the escape character at a position stands for a byte of the file;
    // one typed or pasted is written as itself. Without it every escape is the file's.
    using FileByteAt = std::function<bool(qint64 position)>;
    void setTextSource(WholeText whole, TextRange range, FileByteAt fileByteAt = {});
    // The editor is about to change its text. The counts follow in time
    // proportional to the change: deleted text is counted while it is still
    // there, inserted text once it is there (at the next change or question).
    void textInserting(qint64 position, qint64 length);
    void textDeleting(qint64 position, qint64 length);
    // Recounts the whole text.
    void recount();

    // The length of the text as it would be written: its bytes in the
    // document's encoding, CR LF between lines, none after the last line.
    // A Cyrillic letter counts 1 in an ANSI document and 2 in a UTF-8 one.
    qint64 writtenLength() const;
    // Those bytes.
    QByteArray writtenBytes(const ByteRanges &fileBytes = {}) const;
    // The editor text as it is now.
    QByteArrayView text() const { return m_whole ? m_whole() : QByteArrayView(); }

private:
    struct Counts {
        qint64 bytes = 0;
        qint64 continuations = 0;  // bytes 10xxxxxx: a character has one lead byte
        qint64 escapes = 0;        // characters that stand for one file byte each
    };
    Counts count(QByteArrayView text, qint64 position) const;
    void countPendingInsertion() const;

    QString m_path;
    TextEncoding m_encoding = TextEncoding::Ansi;
    LineBreak m_lineBreak = LineBreak::CrLf;
    QString m_folderMarker;
    WholeText m_whole;
    TextRange m_range;
    FileByteAt m_fileByteAt;
    mutable Counts m_counts;
    mutable qint64 m_insertedAt = -1;  // an insertion not counted yet
    mutable qint64 m_insertedLength = 0;
};
