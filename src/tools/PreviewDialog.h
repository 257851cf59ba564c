#pragma once

#include "text/core/TextEncoding.h"
#include "widgets/FixedDialog.h"

#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <memory>

class PreviewPage;
class QWebEngineProfile;
class QWebEngineView;

// The preview: the document written into "view.html" and shown in an
// embedded web view. Only "Обновить" writes and loads the page; showing the
// dialog again shows the last page. The web view, and with it the web
// engine's processes, exist from the first showing on, never before.
// The page is the user's document but may come from anywhere, so it runs no
// script and plugins, reaches no other file or address, and its links go nowhere.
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
    ~PreviewDialog() override;

    void setDocumentSource(DocumentSource source) { m_source = std::move(source); }
    // Where "view.html" may be written, in order of preference.
    void setFolders(QStringList folders) { m_folders = std::move(folders); }
    const QStringList &folders() const { return m_folders; }

    // The page view; null until the dialog was first shown.
    QWebEngineView *pageView() const { return m_view.get(); }

signals:
    // A refreshed page finished loading.
    void pageLoaded(bool ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPageView();
    void refresh();

    DocumentSource m_source;
    QStringList m_folders;
    // Made on first use; destroyed view first, profile last, as the engine requires.
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<PreviewPage> m_page;
    std::unique_ptr<QWebEngineView> m_view;
};
