/*
 * Turns the program's argument list into a CommandLine with QCommandLineParser. The parser knows
 * help, version and no-splash, and also accepts Qt's own application options as hidden ones, so
 * they are not refused as unknown. A parse failure fills `error` and exit code 2; help or version
 * fill `output` and exit code 0; otherwise `exitCode` stays unset and the program goes on.
 * fromArgv builds the list from raw argv through FileNames, and finish() prints both texts and
 * returns the code.
 */
#include "app/core/CommandLine.h"

#include "text/core/FileNames.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// The same code the usage text promises for a usage error.
constexpr int usageError = 2;

const char usage[] =
    "Usage: tavrena [options] [--] [file]\n"
    "       tavrena --check [--max-deck-bytes N] [--format text|json] FILE...\n"
    "Tavrena, an editor for WML pages.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "  --no-splash    Skip the four-second splash wait (for scripts and benchmarks).\n"
    "  --check        Check WML 1.2 files without a window; exit code 0 (no errors),\n"
    "                 1 (errors found) or 2 (a file could not be read, or a usage error).\n"
    "  --             End of options: what follows is a file name, even one starting with \"-\".\n"
    "\n"
    "Arguments:\n"
    "  file           A WML file to open.\n";

// The options Qt's application object takes for itself (QGuiApplication and
// QApplication, X11 included), accepted here and left to it.
struct QtOption {
    const char *name;
    bool takesValue;
};
// An option marked as taking a value is registered with a value name, so in "-style X" the parser
// takes X as that option's value and not as the file to open.
constexpr QtOption qtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true},
    {"reverse", false}, {"session", true}, {"display", true}, {"name", true}, {"title", true},
    {"visual", true}, {"geometry", true}, {"style", true}, {"stylesheet", true}, {"widgetcount", false},
    {"nograb", false}, {"dograb", false}, {"sync", false},
};

void acceptQtOptions(QCommandLineParser &parser)
{
    for (const QtOption &qt : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        // The printed help is the fixed `usage` text, not the parser's, so these options never
        // show in it.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-page.wml" is one unknown option, not seven short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption noSplash(QStringLiteral("no-splash"));
    parser.addOptions({help, version, noSplash});
    acceptQtOptions(parser);

    CommandLine result;
    // Fails on an unknown option or a missing value. With long-option mode, "tavrena -page.wml"
    // reports the single unknown option "page.wml", and the hint points to "--".
    if (!parser.parse(arguments)) {
        result.error = QStringLiteral("tavrena: %1\nA file whose name starts with \"-\" goes after \"--\".\n"
                                      "Try \"tavrena --help\".\n").arg(parser.errorText());
        result.exitCode = usageError;
        return result;
    }
    // When both are given, help wins over version. `splash` and `file` are still filled, but main
    // ends at once because `exitCode` is set.
    if (parser.isSet(help)) {
        result.output = QString::fromLatin1(usage);
        result.exitCode = 0;
    } else if (parser.isSet(version)) {
        result.output = QStringLiteral("Tavrena 0.6\n");
        result.exitCode = 0;
    }
    result.splash = !parser.isSet(noSplash);
    // value(0) gives an empty string when no file is named; any second file is ignored.
    result.file = parser.positionalArguments().value(0);
    return result;
}

QStringList CommandLine::fromArgv(int argc, char *argv[])
{
    QStringList arguments;
    // argv[0] is kept because parse() expects the program's name first.
    for (int i = 0; i < argc; ++i)
        arguments << FileNames::fromNative(argv[i]);
    return arguments;
}

int CommandLine::finish() const
{
    std::fputs(output.toLocal8Bit().constData(), stdout);
    std::fputs(error.toLocal8Bit().constData(), stderr);
    // Gives 0 when no exit code was set.
    return exitCode.value_or(0);
}
