#include "tools/PreviewEngine.h"

#include <QCoreApplication>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace PreviewEngine {

void prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A local scheme: the page gets the limits the settings give local content.
    QWebEngineUrlScheme preview(scheme);
    preview.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    preview.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(preview);
    allowRootWithoutSandbox();
}

void allowRootWithoutSandbox()
{
    // The engine's documented switch for this case; only for root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace PreviewEngine
