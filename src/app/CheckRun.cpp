/*
 * Runs the WML check from the command line with no window. run builds a core application, parses
 * the raw arguments into Settings or an exit code, and hands Settings to checkFiles. checkFiles
 * expands folders into sorted lists of *.wml files, reads each deck as editor text and checks it
 * with its folder and on-disk bytes. For each deck it prints one text line per problem plus a
 * note, or it gathers everything into one JSON object printed at the end. The exit code only
 * rises: Clean becomes Errors at the first deck with errors, and any read failure sets Trouble,
 * which no later deck lowers.
 */
#include "app/CheckRun.h"

#include "app/core/CommandLine.h"
#include "app/core/TerminalText.h"
#include "check/core/WmlCheck.h"
#include "text/core/PrivateFile.h"
#include "text/core/TextFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <variant>

namespace CheckRun {

namespace {

// These values are returned as the process exit code; usage and checkFiles return them directly.
enum Exit { Clean = 0, Errors = 1, Trouble = 2 };

// options is copied for every deck, and only maxDeckBytes is set from the command line. files
// holds the raw positional arguments before folders are expanded.
struct Settings {
    WmlCheck::Options options;
    bool json = false;
    QStringList files;
};

// Writes the UTF-8 bytes with no newline and no escaping; apart from printLine, only the finished
// JSON document goes through here directly.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
}

// One line of text output: what came from a deck or a name cannot steer the terminal.
void printLine(std::FILE *stream, const QString &line)
{
    print(stream, TerminalText::escaped(line) + QLatin1Char('\n'));
}

// Prints the reason and the usage line to stderr and returns Trouble, so parse can return the
// result as its variant's int.
int usage(const QString &why)
{
    printLine(stderr, QStringLiteral("tavrena: %1").arg(why));
    printLine(stderr, QStringLiteral("Usage: tavrena --check [--max-deck-bytes N] [--format text|json] FILE|FOLDER..."));
    return Trouble;
}

// The settings, or the exit code of a usage error.
std::variant<Settings, int> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption limit(QStringLiteral("max-deck-bytes"), {}, QStringLiteral("N"));
    // The default of "text" makes an absent --format mean text output.
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("text|json"), QStringLiteral("text"));
    parser.addOptions({check, limit, format});
    // Fails on an unknown option or a missing value, and errorText gives the reason; "check" is
    // declared only so that --check itself is not rejected as unknown.
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    Settings settings;
    if (parser.isSet(limit)) {
        bool ok = false;
        // Anything that is not a plain integer, such as "10M", fails ok; "-1" parses but is
        // rejected below, while "0" is accepted.
        settings.options.maxDeckBytes = parser.value(limit).toLongLong(&ok);
        if (!ok || settings.options.maxDeckBytes < 0)
            return usage(QStringLiteral("--max-deck-bytes takes a whole number of bytes"));
    }
    const QString style = parser.value(format);
    if (style != QLatin1String("text") && style != QLatin1String("json"))
        return usage(QStringLiteral("--format is text or json"));
    settings.json = style == QLatin1String("json");
    settings.files = parser.positionalArguments();
    if (settings.files.isEmpty())
        return usage(QStringLiteral("no file to check"));
    return settings;
}

// The file as editor text, decoded as Open decodes it, so columns match the editor.
bool readDeck(const QString &path, QByteArray &text, QString &error)
{
    // The size callback reserves the whole buffer before any piece arrives, and the piece callback
    // appends each piece and returns true.
    const TextFile::ReadResult read = TextFile::read(
        path, [&](qsizetype size) { text.reserve(size); },
        [&](QByteArrayView piece) {
            text.append(piece);
            return true;
        });
    error = read.error;
    return read.ok;
}

void printText(const QString &file, const WmlCheck::Report &report)
{
    for (const Problem &p : report.problems) {
        printLine(stdout, QStringLiteral("%1:%2:%3: %4: %5")
                              .arg(file)
                              .arg(p.line)
                              .arg(p.column)
                              .arg(severityName(p.severity), p.message));
    }
    // A negative deckBytes means there is no size to report, so the note then holds only the rules
    // part, for example "a.wml: note: " followed by the rules note.
    const QString size = report.deckBytes >= 0 ? WmlCheck::sizeNote(report) + QStringLiteral("; ") : QString();
    printLine(stdout, QStringLiteral("%1: note: %2%3").arg(file, size, WmlCheck::rulesNote(report)));
}

QJsonObject jsonReport(const QString &file, const WmlCheck::Report &report)
{
    QJsonArray problems;
    for (const Problem &p : report.problems) {
        problems.append(QJsonObject{{QStringLiteral("line"), p.line},
                                    {QStringLiteral("column"), p.column},
                                    {QStringLiteral("severity"), severityName(p.severity)},
                                    {QStringLiteral("kind"), QLatin1String(problemKindName(p.kind).data())},
                                    {QStringLiteral("message"), p.message}});
    }
    // A negative deckBytes becomes JSON null instead of a number.
    return {{QStringLiteral("file"), file},
            {QStringLiteral("deckBytes"), report.deckBytes >= 0 ? QJsonValue(report.deckBytes) : QJsonValue()},
            {QStringLiteral("stringTable"), report.stringTable},
            {QStringLiteral("rules"), WmlSchema::versionName(report.rules)},
            {QStringLiteral("errors"), report.errors()},
            {QStringLiteral("warnings"), report.warnings()},
            {QStringLiteral("problems"), problems}};
}

// The files named, a folder standing for every *.wml inside it, at any depth, in name order.
QStringList decksOf(const QStringList &arguments)
{
    QStringList decks;
    for (const QString &argument : arguments) {
        // Anything that is not a directory, including a path that does not exist, is passed on as
        // a file so readDeck reports the failure.
        if (!QFileInfo(argument).isDir()) {
            decks << argument;
            continue;
        }
        QStringList inside;
        // Hidden files are included, and the search recurses into subfolders; the iterator's order
        // is not defined, so the sort below fixes it by full path.
        QDirIterator it(argument, {QStringLiteral("*.wml")}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            inside << it.next();
        std::sort(inside.begin(), inside.end());
        decks << inside;
    }
    return decks;
}

int checkFiles(const Settings &settings)
{
    int exit = Clean;
    QJsonArray files;
    for (const QString &file : decksOf(settings.files)) {
        QByteArray text;
        QString error;
        if (!readDeck(file, text, error)) {
            // The message goes to stderr in both formats; in JSON the file also gets an entry with
            // readError in place of problems.
            printLine(stderr, QStringLiteral("%1: error: не удалось прочитать файл: %2").arg(file, error));
            files.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("readError"), error}});
            exit = Trouble;
            continue;
        }
        WmlCheck::Options options = settings.options;
        options.folder = QFileInfo(file).absolutePath();
        // The bytes as they are on disk, for their encoding; the file was just read as a regular file.
        options.fileBytes = PrivateFile::read(file, TextFile::maxEditorSize);
        const WmlCheck::Report report = WmlCheck::check(text, options);
        // The exit code only moves from Clean to Errors, so a Trouble set by an earlier unreadable
        // file stays.
        if (report.errors() > 0 && exit == Clean)
            exit = Errors;
        if (settings.json)
            files.append(jsonReport(file, report));
        else
            printText(file, report);
    }
    // In JSON mode nothing reaches stdout until every file is done, and then a single object of
    // the form {"files": [...]} is printed.
    if (settings.json)
        print(stdout, QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("files"), files}}).toJson()));
    return exit;
}

} // namespace

// Scans the raw argv before any Qt object exists; a --check that comes after "--" does not count.
bool requested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--check") == 0)
            return true;
    }
    return false;
}

int run(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Qt's own arguments would have turned a name's bytes that are not UTF-8 into U+FFFD.
    const auto parsed = parse(CommandLine::fromArgv(argc, argv));
    // parse holds an int only for a usage error, which is already printed.
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    return checkFiles(std::get<Settings>(parsed));
}

} // namespace CheckRun
