#pragma once

#include "text/core/TextEncoding.h"
#include "widgets/FixedDialog.h"

#include <QByteArrayView>
#include <QStringList>

#include <functional>

class PreviewView;

// The preview: the document written into "view.html", read back in its
// encoding and shown in a rich-text view. Only "Обновить" writes and shows
// the page; showing the dialog again shows the last page. The page is the
// user's document but may come from anywhere, so it runs no script, reaches
// no other folder or address, and its links go nowhere but inside it.
class PreviewDialog : public FixedDialog
{
    Q_OBJECT

public:
    struct Document {
        QByteArrayView text;  // the editor text, UTF-8
        TextEncoding encoding = TextEncoding::Ansi;
    };
    using DocumentSource = std::function<Document()>;

    explicit PreviewDialog(QWidget *parent = nullptr);

    void setDocumentSource(DocumentSource source) { m_source = std::move(source); }
    // Where "view.html" may be written, in order of preference.
    void setFolders(QStringList folders) { m_folders = std::move(folders); }
    const QStringList &folders() const { return m_folders; }

    PreviewView *pageView() const { return m_view; }

private:
    void refresh();

    DocumentSource m_source;
    QStringList m_folders;
    PreviewView *m_view = nullptr;
};
