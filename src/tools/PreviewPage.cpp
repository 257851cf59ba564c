#include "tools/PreviewPage.h"

#include "tools/PreviewEngine.h"

#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>

// Answers the page's address with the file and its character set; every
// other address of the scheme is not found.
class PreviewServer : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setFile(const QString &path, const QByteArray &charset)
    {
        m_path = path;
        m_charset = charset;
    }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        if (job->requestUrl().adjusted(QUrl::RemoveFragment) != PreviewPage::address() || m_path.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto *file = new QFile(m_path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(QByteArrayLiteral("text/html;charset=") + m_charset, file);
    }

private:
    QString m_path;
    QByteArray m_charset;
};

// Lets the page fetch only from its own scheme (and inline data), whatever
// the engine's rules for local content allow.
class PreviewGuard : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QString scheme = info.requestUrl().scheme();
        info.block(scheme != QLatin1String(PreviewEngine::scheme) && scheme != QLatin1String("data"));
    }
};

PreviewPage::PreviewPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent), m_server(new PreviewServer(this))
{
    profile->installUrlSchemeHandler(PreviewEngine::scheme, m_server);
    setUrlRequestInterceptor(new PreviewGuard(this));
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
}

QUrl PreviewPage::address()
{
    return QUrl(QString::fromLatin1(PreviewEngine::scheme) + QStringLiteral(":view.html"));
}

void PreviewPage::show(const QString &path, const QByteArray &charset)
{
    m_server->setFile(path, charset);
    load(address());
}

bool PreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    // The page itself, or a place inside it ("#card").
    return isMainFrame && url.adjusted(QUrl::RemoveFragment) == address();
}

QWebEnginePage *PreviewPage::createWindow(WebWindowType)
{
    return nullptr;
}
