#include "app/CheckRun.h"
#include "app/Composition.h"
#include "app/FileHandover.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/core/CommandLine.h"
#include "app/core/SettingsFile.h"
#include "platform/HugePages.h"
#include "platform/Messages.h"
#include "platform/QtTranslations.h"
#include "text/core/FileNames.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

#include <memory>

namespace {

int handOver(int argc, char *argv[], const QString &file)
{
    QCoreApplication app(argc, argv);
    const QString path = FileNames::absolute(file);
    if (!FileHandover::handOver(path))
        std::fprintf(stderr, "tavrena: the running copy did not take %s\n", FileNames::toNative(path).constData());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    HugePages::request(argv);

    // The check needs no window, so it runs before the lock and the splash.
    if (CheckRun::requested(argc, argv))
        return CheckRun::run(argc, argv);

    // Help, version and a wrong option are answered first: they need no
    // display, and they answer even while another copy runs.
    const CommandLine commandLine = CommandLine::parse(CommandLine::fromArgv(argc, argv));
    if (commandLine.exitCode)
        return commandLine.finish();

    // A second copy ends at once, before any window or message exists; a
    // file named to it goes to the running copy, which opens it.
    if (SingleInstance::IsAlreadyRunning())
        return commandLine.file.isEmpty() ? 0 : handOver(argc, argv, commandLine.file);

    QApplication app(argc, argv);
    // Listening before the splash: a file handed over meanwhile waits for the window.
    FileReceiver handedFiles;
    handedFiles.listen();
    QApplication::setApplicationName(Messages::applicationTitle);
    QApplication::setApplicationVersion(QStringLiteral("0.6"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavrena.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("tavrena"));
    QtTranslations::installRussian(app);

    std::unique_ptr<SplashWindow> logo;
    if (commandLine.splash) {
        logo = std::make_unique<SplashWindow>();
        logo->show();
        logo->repaint();
        logo->waitForTimer();
    }

    Composition program(commandLine.file, SettingsFile::path());
    logo.reset();
    program.window().show();
    handedFiles.setOpener([&program](const QString &path) { program.openHandedOver(path); });
    return app.exec();
}
