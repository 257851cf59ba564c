// Writes the program's WML reference (see WmlReference) to the file named
// by its one argument; run at build time.
#include "wml/core/WmlReference.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: tavrena_wml_reference OUTPUT.html\n", stderr);
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray html = WmlReference::html().toUtf8();
    if (!out.open(QIODevice::WriteOnly) || out.write(html) != html.size())
        return 1;
    return 0;
}
