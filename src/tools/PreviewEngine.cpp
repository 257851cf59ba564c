#include "tools/PreviewEngine.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QWebEngineUrlScheme>

#include <unistd.h>

namespace {

// Read by the X11 plugin once, when the application object makes the web
// engine's shared OpenGL context; "none" makes that context fail at once
// instead of loading the driver (about 70 MB resident) for nothing.
constexpr char glIntegration[] = "QT_XCB_GL_INTEGRATION";

QtMessageHandler previousHandler = nullptr;

// The one warning that failure gives, expected and of no use to the user.
void withoutOpenGLWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QXcbIntegration: Cannot create platform OpenGL")))
        return;
    previousHandler(type, context, message);
}

void keepStartupOffOpenGL()
{
    if (qEnvironmentVariableIsSet(glIntegration))
        return;  // the user's choice stands
    qputenv(glIntegration, "none");
    previousHandler = qInstallMessageHandler(withoutOpenGLWarning);
}

} // namespace

namespace PreviewEngine {

void prepare()
{
    // The page view's scene drawn in software needs no OpenGL, whatever the display offers.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    keepStartupOffOpenGL();
    // A local scheme: the page gets the limits the settings give local content.
    QWebEngineUrlScheme preview(scheme);
    preview.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    preview.setFlags(QWebEngineUrlScheme::LocalScheme);
    QWebEngineUrlScheme::registerScheme(preview);
    allowRootWithoutSandbox();
}

void applicationMade()
{
    if (!previousHandler)
        return;
    // Programs started later (browser, help viewer) keep their OpenGL.
    qunsetenv(glIntegration);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

void allowRootWithoutSandbox()
{
    // The engine's documented switch for this case; only for root.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace PreviewEngine
