// The layers of src/ as the includes keep them: a folder includes only
// itself and the folders below it, a core/ folder only core/ folders (no
// window in them), and only the editor widget talks to Scintilla. A new
// include that crosses a layer fails here, with the file and the line.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Ends in a slash, so cutting its length off a found path in sources() leaves a path relative to
// src/, such as "text/core/SafeSave.h", whose first segment is the folder.
const QString sourceRoot = QStringLiteral(TAVRENA_SOURCE_DIR "/src/");

// What each folder may include besides itself, bottom to top.
const QHash<QString, QSet<QString>> &allowed()
{
    // The sets build on each other: base, then window adds three folders, then feature adds
    // document. A folder never lists itself, because includesKeepToTheLayers lets any folder
    // include its own files.
    static const QSet<QString> base{"platform", "text", "wml"};
    static const QSet<QString> window = base + QSet<QString>{"editor", "widgets", "window"};
    static const QSet<QString> feature = window + QSet<QString>{"document"};
    static const QHash<QString, QSet<QString>> rules{
        {"platform", {}},
        {"text", {}},
        {"wml", {"text"}},
        {"editor", {"text"}},
        {"widgets", {"platform", "wml"}},
        {"window", {"editor", "platform", "text", "wml"}},
        {"document", window},
        {"editing", feature},
        {"find", feature},
        {"print", feature},
        {"markup", feature},
        {"check", feature},
        {"phone", feature},
        {"tools", feature},
        {"app", feature + QSet<QString>{"editing", "find", "print", "markup", "check", "phone", "tools"}},
    };
    // Built once on first use and returned by reference, so the many calls inside the loops below
    // do not rebuild the table.
    return rules;
}

// One include directive found in a source file; line is counted from 1.
struct Include {
    QString file;  // relative to src/
    int line;
    QString target;
};

// Returns the matches in file order. A file that cannot be opened gives an empty list, so it
// reports no crossings here.
QList<Include> includesOf(const QString &relative)
{
    // Only lines that start with exactly "#include " followed by a quote or an angle bracket
    // count. The capture is the path between the delimiters, e.g. "text/core/SafeSave.h".
    static const QRegularExpression include(QStringLiteral("^#include [\"<]([^\">]+)[\">]"));
    QFile file(sourceRoot + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Include> found;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            found.append({relative, number, match.captured(1)});
    }
    return found;
}

// Sorted so the failure messages come out in a stable order from run to run.
QStringList sources()
{
    QStringList files;
    QDirIterator it(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(sourceRoot.size()));
    files.sort();
    return files;
}

// For example "src/find/core/Search.cpp:12 includes window/MainWindow.h".
QString where(const Include &include)
{
    return QStringLiteral("src/%1:%2 includes %3").arg(include.file).arg(include.line).arg(include.target);
}

} // namespace

class TestIncludeRules : public QObject
{
    Q_OBJECT

private slots:
    // The first path segment of each file must be a key of allowed(). A file lying directly in
    // src/ gives its own name as that segment and fails. An empty list means the source folder was
    // not found.
    void everyFolderHasItsLayer()
    {
        QVERIFY(!sources().isEmpty());
        for (const QString &file : sources())
            QVERIFY2(allowed().contains(file.section(QLatin1Char('/'), 0, 0)), qPrintable(file));
    }

    // Gathers every crossing before one QVERIFY2, so a single run lists them all rather than
    // stopping at the first.
    void includesKeepToTheLayers()
    {
        QStringList crossings;
        for (const QString &file : sources()) {
            const QString folder = file.section(QLatin1Char('/'), 0, 0);
            const bool core = file.section(QLatin1Char('/'), 1, 1) == QLatin1String("core");
            for (const Include &include : includesOf(file)) {
                const QString target = include.target.section(QLatin1Char('/'), 0, 0);
                // A target with no slash (such as QFile), or whose first segment is not a known
                // folder (such as Qsci/...), counts as outside src/.
                if (!include.target.contains(QLatin1Char('/')) || !allowed().contains(target)) {
                    // Not ours; only the editor widget may use Scintilla's headers.
                    if (include.target.startsWith(QLatin1String("Qsci/")) && folder != QLatin1String("editor"))
                        crossings << where(include);
                    continue;
                }
                // For example, wml/core/X.cpp including editor/Y.h fails, since wml may include
                // only text. A core/ file including a non-core path fails even inside its own
                // folder.
                if (target != folder && !allowed().value(folder).contains(target))
                    crossings << where(include);
                else if (core && include.target.section(QLatin1Char('/'), 1, 1) != QLatin1String("core"))
                    crossings << where(include) + QStringLiteral(" (a core/ folder includes only core/ folders)");
            }
        }
        QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QLatin1Char('\n'))));
    }

    // Scintilla's messages and types stay inside the editor widget.
    void onlyTheEditorTalksToScintilla()
    {
        // Word boundaries keep longer identifiers from matching by accident. Only the first hit on
        // each line is reported.
        static const QRegularExpression scintilla(QStringLiteral("\\b(SendScintilla|QsciScintilla\\w*|SCI_\\w+|SCN_\\w+)\\b"));
        QStringList found;
        for (const QString &file : sources()) {
            if (file.startsWith(QLatin1String("editor/")))
                continue;
            QFile source(sourceRoot + file);
            QVERIFY(source.open(QIODevice::ReadOnly));
            int number = 0;
            while (!source.atEnd()) {
                ++number;
                const QString line = QString::fromUtf8(source.readLine());
                if (const QRegularExpressionMatch match = scintilla.match(line); match.hasMatch())
                    found << QStringLiteral("src/%1:%2 uses %3").arg(file).arg(number).arg(match.captured(1));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_APPLESS_MAIN(TestIncludeRules)
#include "tst_core_include_rules.moc"
