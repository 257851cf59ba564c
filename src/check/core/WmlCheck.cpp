/*
 * Runs the WML check of a deck held as UTF-8 bytes. `scan` feeds the text through a DeckScanner
 * into a WmlValidator, and every problem goes into one shared ProblemList. `check` then adds the
 * encoding checks and, when asked and only if no syntax error was recorded, the compiled size.
 * `place` turns the collected problems into the report's list. `checkMarkup` does only the scan.
 * `finish` must follow the scanner's run so the end-of-document rules see the whole deck.
 */
#include "check/core/WmlCheck.h"

#include "check/core/DeckEncoding.h"
#include "check/core/DeckLinks.h"
#include "check/core/WmlValidator.h"
#include "text/core/Encoding.h"
#include "text/core/TextDecoder.h"

#include <algorithm>

namespace WmlCheck {

namespace {

std::string_view view(QByteArrayView utf8) { return {utf8.data(), std::size_t(utf8.size())}; }

// Local links are checked only when a folder is given. The version returned is the one the doctype
// set, or the validator's default of WML 1.2.
WmlSchema::Version scan(std::string_view text, ProblemList &problems, const Options &options = {})
{
    WmlValidator validator(problems);
    DeckScanner(text, validator, problems).run();
    // The text's length is passed so that a missing root can be reported at the very end of the
    // deck.
    validator.finish(qsizetype(text.size()));
    if (!options.folder.isEmpty())
        DeckLinks::check(validator.addresses(), options.folder, problems);
    return validator.version();
}

void checkEncoding(std::string_view text, const Options &options, ProblemList &problems)
{
    if (options.saveEncoding)
        DeckEncoding::checkSave(text, *options.saveEncoding, problems);
    if (!options.fileBytes)
        return;
    const QByteArray &bytes = *options.fileBytes;
    // The bytes are judged UTF-8 or ANSI the way the editor reads them. The callback maps a byte
    // offset in the file to the length of the decoded prefix. For example, "ab" followed by one
    // two-byte UTF-8 letter gives at = 4, which becomes 3 characters.
    const TextEncoding read = Encoding::isUtf8Text(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi;
    DeckEncoding::checkFile(text, bytes, [&](qsizetype at) { return TextDecoder::decode(bytes.first(at), read).size(); },
                            problems);
}

// The compiled size, or why there is none, as problems at the start.
void measure(QByteArrayView utf8, const Options &options, ProblemList &problems, Report &report)
{
    const DeckSize::Result size = DeckSize::compile(utf8);
    if (!size.ok) {
        problems.warning(ProblemKind::DeckNotCompiled, 0, 0,
                         QStringLiteral("Колоду не удалось скомпилировать в WBXML: %1").arg(size.error));
        return;
    }
    report.deckBytes = size.bytes;
    report.stringTable = size.shared;
    // The comparison is strict, so a deck of exactly maxDeckBytes (1400 by default) passes.
    if (size.bytes > options.maxDeckBytes) {
        problems.warning(ProblemKind::DeckTooLarge, 0, 0,
                         QStringLiteral("Колода после компиляции занимает %1 байт, больше предела в %2 байт")
                             .arg(size.bytes)
                             .arg(options.maxDeckBytes));
    }
}

} // namespace

qsizetype Report::errors() const
{
    return std::count_if(problems.begin(), problems.end(),
                         [](const Problem &p) { return p.severity == Severity::Error; });
}

// Every problem that is not an Error counts as a warning.
qsizetype Report::warnings() const { return problems.size() - errors(); }

QString sizeNote(const Report &report)
{
    return QStringLiteral("размер колоды после компиляции: %1 байт%2")
        .arg(report.deckBytes)
        .arg(report.stringTable ? QString() : QStringLiteral(" (без таблицы строк)"));
}

QString rulesNote(const Report &report)
{
    return QStringLiteral("правила %1").arg(WmlSchema::versionName(report.rules));
}

QList<Problem> checkMarkup(QByteArrayView utf8)
{
    ProblemList problems;
    scan(view(utf8), problems);
    return problems.place(view(utf8));
}

Report check(QByteArrayView utf8, const Options &options)
{
    Report report;
    ProblemList problems;
    report.rules = scan(view(utf8), problems, options);
    checkEncoding(view(utf8), options, problems);
    // A deck that is not well-formed XML cannot be compiled; that was said already.
    if (options.compile && !problems.hasSyntaxError())
        measure(utf8, options, problems, report);
    report.problems = problems.place(view(utf8));
    return report;
}

} // namespace WmlCheck
