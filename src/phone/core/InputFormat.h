#pragma once

#include <QString>

// What an input's `format` lets each position of its value hold, so that
// the phone can guide typing (see formatAccepts for the whole value).
namespace phone {

struct FormatSlot {
    enum class Kind { Any, Literal, End };  // End: the format takes nothing more
    Kind kind = Kind::Any;
    QChar code;         // Any: the format code (A a N n X x M m), null without a format
    QChar literal;      // Literal: the character the phone puts in
    bool digitsOnly() const { return code == u'N' || code == u'n'; }
    bool upper() const { return code == u'A' || code == u'X'; }
    bool lower() const { return code == u'a' || code == u'x'; }
};

// The slot at position `index` (from 0); a malformed or empty format takes anything.
FormatSlot formatSlot(const QString &format, qsizetype index);
// Whether `c` may stand at that position.
bool formatTakes(const QString &format, qsizetype index, QChar c);

} // namespace phone
