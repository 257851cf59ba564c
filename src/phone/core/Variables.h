#pragma once

#include <QHash>
#include <QString>

// The browser context's variables and how their values enter text.
namespace phone {

using Variables = QHash<QString, QString>;

// Where a reference stands: in an address its value is URL-escaped unless
// the reference says otherwise; elsewhere it goes in as it is.
enum class Context { Text, Address };

// Replaces $name, $(name) and $(name:escape|unesc|noesc) (also e, u, n) with
// the values, and $$ with $. A malformed reference stays as written.
QString substitute(const QString &text, const Variables &variables, Context context = Context::Text);

bool isVariableName(QStringView name);
// RFC 2396 escaping of everything but the unreserved characters, over UTF-8.
QString urlEscape(const QString &text);
QString urlUnescape(const QString &text);

} // namespace phone
