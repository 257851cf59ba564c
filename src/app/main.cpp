#include "app/Composition.h"
#include "app/SingleInstance.h"
#include "app/TLogo.h"
#include "editor/TMain.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char *argv[])
{
    // A second copy ends at once, before any window or message exists.
    if (SingleInstance::IsAlreadyRunning())
        return 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(Messages::applicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("0.6"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Tavrena, an editor for WML pages"));
    parser.addHelpOption();
    const QCommandLineOption noSplash(QStringLiteral("no-splash"),
                                      QStringLiteral("Skip the four-second splash wait (for scripts and benchmarks)."));
    parser.addOption(noSplash);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A WML file to open."));
    parser.process(app);

    std::unique_ptr<TLogo> logo;
    if (!parser.isSet(noSplash)) {
        logo = std::make_unique<TLogo>();
        logo->show();
        logo->repaint();
        logo->waitForTimer();
    }

    const QStringList files = parser.positionalArguments();
    Composition program(files.isEmpty() ? QString() : files.constFirst());
    logo.reset();
    program.window().show();
    return app.exec();
}
