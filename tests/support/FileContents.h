#pragma once

// Whole-file helpers for tests, window-free, so that tests of the core
// libraries need nothing else from the test support.
#include "text/core/Encoding.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <initializer_list>

namespace TestSupport {

inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(data);
}

// The file's bytes, or "<missing>".
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The text in Windows-1251.
inline QByteArray cp1251(const QString &text)
{
    return Encoding::utf8ToCp1251(text.toUtf8());
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace TestSupport
