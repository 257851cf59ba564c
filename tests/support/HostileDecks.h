#pragma once

// The hostile decks the phone and the check are tried on: small files in
// tests/data/hostile, and what is too large to keep as a file, made here.
// Shared by the tests and the benchmarks.
#include <QFile>
#include <QString>

namespace HostileDecks {

// A deck of tests/data/hostile, or an empty text when it cannot be read.
inline QString file(const QString &name)
{
    QFile deck(QStringLiteral(TAVRENA_TEST_DATA "/hostile/") + name);
    return deck.open(QIODevice::ReadOnly) ? QString::fromUtf8(deck.readAll()) : QString();
}

// ` a0="" a1="" …`: the attributes of one tag, each of its own name.
inline QString attributes(int count)
{
    QString list;
    list.reserve(count * 10);
    for (int i = 0; i < count; ++i)
        list += QStringLiteral(" a%1=\"\"").arg(i);
    return list;
}

} // namespace HostileDecks
