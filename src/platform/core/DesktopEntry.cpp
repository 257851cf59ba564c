#include "platform/core/DesktopEntry.h"

#include <algorithm>

namespace DesktopEntry {

namespace {

// A value of type string: backslash and control characters are escaped.
QString escapeString(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

QString quoteExecArgument(const QString &argument)
{
    // A literal '%' is doubled, or it would start a field code.
    QString escaped = argument;
    escaped.replace(u'%', QStringLiteral("%%"));
    // An argument is quoted only when it must be: simple readers of desktop
    // files (xdg-mime among them) take the first word of Exec as the program.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (std::none_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); }))
        return escaped;
    // Inside double quotes, '"', '`', '$' and '\' take a backslash.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : escaped) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

bool canStart(const QString &executable)
{
    return !(executable.contains(u'%') && executable.contains(u'='));
}

QString execCommand(const QString &executable)
{
    const QString program = quoteExecArgument(executable);
    return executable.contains(u'%') ? QStringLiteral("env ") + program : program;
}

QString text(const QString &executable)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tavrena\n"
                          "Name[ru]=Tavrena\n"
                          "GenericName=WML Editor\n"
                          "GenericName[ru]=Редактор WML\n"
                          "Comment=Edit WML pages of WAP sites\n"
                          "Comment[ru]=Правка WML-страниц WAP-сайтов\n"
                          "Icon=%1\n"
                          "Exec=%2 %f\n"
                          "MimeType=%3;\n"
                          "Categories=Development;TextEditor;\n"
                          "Terminal=false\n")
        .arg(iconName, escapeString(execCommand(executable)), mimeType);
}

} // namespace DesktopEntry
