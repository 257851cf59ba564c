#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program was asked on its command line: `tavrena [--no-splash] [--] [file]`,
// plus --help and --version. "--" ends the options, so a file name may start with "-".
struct CommandLine {
    bool splash = true;
    QString file;                 // the first file named, or empty
    std::optional<int> exitCode;  // set when the program should end at once
    QString output;               // help or version, for standard output
    QString error;                // what was wrong, for standard error

    // Reads `arguments`, the program's name first. Needs no application object.
    static CommandLine parse(const QStringList &arguments);
    // The arguments as given, names that are not UTF-8 included (see FileNames).
    static QStringList fromArgv(int argc, char *argv[]);

    // Prints the output and the error to their streams and returns the exit code.
    int finish() const;
};
