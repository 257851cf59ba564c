#pragma once

#include <QUrl>
#include <QWebEnginePage>

class PreviewServer;
class QWebEngineProfile;

// A web page that shows one local file and nothing else: no script, no
// plugins, no other file or remote address, no new windows; a link can only
// move within the page itself.
//
// The file is served through the program's own scheme, which names the
// file's character set: loaded as a plain local file, the engine guesses the
// encoding of a short page and ignores the one it is told.
class PreviewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    // Installs the scheme's server on `profile`.
    PreviewPage(QWebEngineProfile *profile, QObject *parent);

    // Loads the file, its text read in `charset`.
    void show(const QString &path, const QByteArray &charset);
    // The address the file is shown at.
    static QUrl address();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    PreviewServer *m_server = nullptr;
};
