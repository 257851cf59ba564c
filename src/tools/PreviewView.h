#pragma once

#include <QTextBrowser>

// The page view of the preview: Qt's rich-text view, which runs no script
// and is read by screen readers. It reads pictures and style sheets only
// from files inside the page's own folder, never from the network, and a
// link only moves within the page.
class PreviewView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit PreviewView(QWidget *parent = nullptr);

    // Shows `html`, the text of the page file in `pageFolder`.
    void showPage(const QString &html, const QString &pageFolder);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    void follow(const QUrl &link);

    QString m_folder;
};
