#pragma once

#include "phone/core/Limits.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// The browser context's variables and how their values enter text.
namespace phone {

// The variables, bounded: a value is at most kLongestValue characters and
// all of them together at most kLargestContext; past that a value is cut,
// and the cut remembered until the agent reports it.
class Variables
{
public:
    QString value(const QString &name) const { return m_values.value(name); }
    // `cut`: the value was cut already on its way here.
    void insert(const QString &name, QString value, bool cut = false);
    void clear();
    bool isEmpty() const { return m_values.isEmpty(); }
    const QHash<QString, QString> &all() const { return m_values; }
    // Names and values together, in characters.
    qsizetype size() const { return m_size; }
    // The variables cut since the last call, each with the length it kept.
    QList<std::pair<QString, qsizetype>> takeCuts();

private:
    QHash<QString, QString> m_values;
    qsizetype m_size = 0;
    QList<std::pair<QString, qsizetype>> m_cuts;
};

// Where a reference stands: in an address its value is URL-escaped unless
// the reference says otherwise; elsewhere it goes in as it is.
enum class Context { Text, Address };

// Replaces $name, $(name) and $(name:escape|unesc|noesc) (also e, u, n) with
// the values, and $$ with $. A malformed reference stays as written. The
// result is at most `limit` characters: the expansion stops there, so that
// no number of references multiplies a text past it. `cut`, when given,
// tells whether it stopped early.
QString substitute(const QString &text, const Variables &variables, Context context = Context::Text,
                   qsizetype limit = kLongestValue, bool *cut = nullptr);

// The first `length` characters of `text`, a surrogate pair never split.
QString cutText(const QString &text, qsizetype length);

bool isVariableName(QStringView name);
// RFC 2396 escaping of everything but the unreserved characters, over UTF-8.
QString urlEscape(const QString &text);
QString urlUnescape(const QString &text);

} // namespace phone
