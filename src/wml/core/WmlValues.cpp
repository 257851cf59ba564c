/*
 * Checks character data and attribute values of a deck and reports each problem into a ProblemList
 * at its offset in the source. checkReferences scans for "&" references and for control characters
 * XML forbids. Where the text may hold variables, it then examines each "$". When the text had
 * well-formed references, it first resolves them into a byte string with a parallel table of
 * source offsets, so a variable problem found in the resolved text is still marked where it was
 * written. checkValue runs checkReferences, with variables only for Vdata, Href and VdataNumber,
 * then tests the value against its attribute's type.
 */
#include "wml/core/WmlValues.h"

#include <QString>

#include <string>
#include <vector>

namespace WmlValues {

namespace {

using WmlSchema::ValueType;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isVariableStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isVariableChar(char c) { return isVariableStart(c) || isDigit(c); }

// Empty gives false, so an empty Number, VdataNumber or Length value fails.
bool allDigits(std::string_view s)
{
    if (s.empty())
        return false;
    for (char c : s) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// The length of a well-formed "&…;" at the start of `s` (0 when it is not
// one); `name` gets the entity's name for a named one.
std::size_t referenceLength(std::string_view s, std::string_view &name)
{
    // `s` starts at the '&', and i = 1 skips it. A numeric reference needs at least one digit and
    // a ';', and only a lowercase 'x' marks hex: "&#x41;" returns 6, while "&#;" and "&#X41;"
    // return 0. A numeric reference leaves `name` untouched, which is how callers tell it from a
    // named one.
    std::size_t i = 1;
    if (s.size() > 1 && s[1] == '#') {
        const bool hex = s.size() > 2 && (s[2] == 'x');
        i = hex ? 3 : 2;
        const std::size_t first = i;
        while (i < s.size() && (hex ? isHexDigit(s[i]) : isDigit(s[i])))
            ++i;
        return i > first && i < s.size() && s[i] == ';' ? i + 1 : 0;
    }
    // "&amp;" sets name to "amp" and returns 5; a name with no ';' after it returns 0.
    if (i >= s.size() || !isNameStart(static_cast<unsigned char>(s[i])))
        return 0;
    while (i < s.size() && isNameChar(static_cast<unsigned char>(s[i])))
        ++i;
    if (i >= s.size() || s[i] != ';')
        return 0;
    name = s.substr(1, i - 1);
    return i + 1;
}

bool isConversion(std::string_view s)
{
    // The comparison ignores case, so "ESCAPE" and "E" count too.
    const QString lower = QString::fromLatin1(s.data(), qsizetype(s.size())).toLower();
    for (const char *c : {"escape", "noesc", "unesc", "e", "n", "u"}) {
        if (lower == QLatin1String(c))
            return true;
    }
    return false;
}

// The length of a well-formed "$name", "$(name)" or "$(name:conv)" at the
// start of `s`; 0 when it is malformed, -1 when the "$" starts none at all.
qsizetype variableLength(std::string_view s)
{
    // The bare form ends at the first character that cannot be in a variable name and needs no
    // terminator: "$abc." returns 4.
    if (s.size() > 1 && isVariableStart(s[1])) {
        std::size_t i = 2;
        while (i < s.size() && isVariableChar(s[i]))
            ++i;
        return qsizetype(i);
    }
    // A "$" at the end, or followed by a digit or other character, starts no reference at all;
    // callers report that more mildly than a malformed one.
    if (s.size() < 2 || s[1] != '(')
        return -1;
    std::size_t i = 2;
    if (i >= s.size() || !isVariableStart(s[i]))
        return 0;
    while (i < s.size() && isVariableChar(s[i]))
        ++i;
    if (i < s.size() && s[i] == ':') {
        const std::size_t from = ++i;
        // At most eight characters are read as the conversion, and none of the six accepted
        // spellings is longer, so anything longer fails. For "$(a:e)" the name ends at 3, the
        // conversion "e" starts at 4, ')' is at 5, and the result is 6.
        while (i < s.size() && s[i] != ')' && i - from < 8)
            ++i;
        if (!isConversion(s.substr(from, i - from)))
            return 0;
    }
    return i < s.size() && s[i] == ')' ? qsizetype(i + 1) : 0;
}

void checkAmpersand(std::string_view rest, qsizetype offset, ProblemList &problems, std::size_t &skip)
{
    std::string_view name;
    skip = referenceLength(rest, name);
    // A malformed "&" is marked on one character and skipped alone, so the scan resumes right
    // after it. Numeric references leave `name` empty and are not checked against the entity list.
    if (skip == 0) {
        problems.error(ProblemKind::Syntax, offset, 1,
                       QStringLiteral("Знак «&» не начинает ссылку на символ; сам знак пишется &amp;"));
        skip = 1;
    } else if (!name.empty() && !WmlSchema::isEntity(name)) {
        problems.error(ProblemKind::UnknownEntity, offset, qsizetype(skip),
                       QStringLiteral("WML не знает символа &%1; (есть только quot, amp, apos, lt, gt, nbsp, shy)")
                           .arg(quoted(name)));
    }
}

void checkDollar(std::string_view rest, qsizetype offset, ProblemList &problems, std::size_t &skip)
{
    // "$$" stands for a literal dollar and is passed over whole.
    if (rest.size() > 1 && rest[1] == '$') {
        skip = 2;
        return;
    }
    const qsizetype length = variableLength(rest);
    // A well-formed reference is skipped whole; otherwise only the "$" is skipped, and a malformed
    // one is marked on the "$" and the character after it.
    skip = length > 0 ? std::size_t(length) : 1;
    if (length == 0) {
        problems.error(ProblemKind::BadVariable, offset, 2,
                       QStringLiteral("Неверная ссылка на переменную: нужно $имя, $(имя) или $(имя:escape|noesc|unesc)"));
    } else if (length < 0) {
        problems.warning(ProblemKind::LooseDollar, offset, 1,
                         QStringLiteral("Знак $ не начинает ссылку на переменную; сам знак пишется $$"));
    }
}

// The UTF-8 of a character, or nothing for a code XML does not allow.
std::string utf8Of(char32_t c)
{
    // Zero, values past the Unicode range and surrogate halves give an empty string, which the
    // caller takes as "leave the reference as written".
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    const QString s = QString::fromUcs4(&c, 1);
    return s.toUtf8().toStdString();
}

// The character a well-formed reference stands for; empty when unknown.
std::string referenced(std::string_view reference)
{
    // `reference` must be well-formed as referenceLength accepts it; body drops the '&' and the
    // ';'. A number too large for uint fails toUInt and yields an empty result.
    const std::string_view body = reference.substr(1, reference.size() - 2);
    if (body.starts_with('#')) {
        const bool hex = body.size() > 1 && body[1] == 'x';
        bool ok = false;
        const uint code = QByteArray(body.data() + (hex ? 2 : 1), qsizetype(body.size()) - (hex ? 2 : 1)).toUInt(&ok, hex ? 16 : 10);
        return ok ? utf8Of(char32_t(code)) : std::string();
    }
    // nbsp and shy are kept as their UTF-8 bytes, so they join the output like any other resolved
    // character.
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"quot", "\""}, {"amp", "&"}, {"apos", "'"}, {"lt", "<"}, {"gt", ">"}, {"nbsp", "\xC2\xA0"}, {"shy", "\xC2\xAD"},
    };
    for (const auto &[name, character] : kNamed) {
        if (body == name)
            return std::string(character);
    }
    return {};
}

// The text with its character references replaced; `places` gets the offset
// in the source of each byte of the result.
std::string resolveReferences(std::string_view text, qsizetype offset, std::vector<qsizetype> &places)
{
    // `places` gets one entry per byte of `out`, and a multi-byte character repeats its
    // reference's start. At offset 10, "$(&#x59;)" gives "$(Y)" with places 10, 11, 12, 18.
    // Unknown named entities and numbers that resolve to nothing are copied byte by byte.
    std::string out;
    out.reserve(text.size());
    places.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::string_view name;
        const std::size_t length = text[i] == '&' ? referenceLength(text.substr(i), name) : 0;
        const std::string character = length > 0 ? referenced(text.substr(i, length)) : std::string();
        if (character.empty()) {
            out += text[i];
            places.push_back(offset + qsizetype(i));
            ++i;
            continue;
        }
        out += character;
        places.insert(places.end(), character.size(), offset + qsizetype(i));
        i += length;
    }
    return out;
}

template<typename Place>
void checkVariables(std::string_view text, Place place, ProblemList &problems)
{
    // `place` maps an index in `text` to a source offset. The search resumes past whatever
    // checkDollar skipped, so a "$$" or a whole reference is not examined again.
    for (std::size_t i = text.find('$'); i != std::string_view::npos && !problems.full(); i = text.find('$', i)) {
        std::size_t skip = 1;
        checkDollar(text.substr(i), place(i), problems, skip);
        i += skip;
    }
}

QString valueMessage(const WmlSchema::Attribute &attribute, const XmlAttribute &value)
{
    // Enum and Fixed fall to the default branch, which lists `values` with each '|' turned into ",
    // ".
    const QString head = QStringLiteral("Значение «%1» атрибута %2 ").arg(quoted(value.value), quoted(attribute.name));
    switch (attribute.type) {
    case ValueType::Number:
    case ValueType::VdataNumber: return head + QStringLiteral("должно быть целым числом");
    case ValueType::Length: return head + QStringLiteral("должно быть числом пикселей или процентов");
    case ValueType::Boolean: return head + QStringLiteral("должно быть true или false");
    case ValueType::Id:
    case ValueType::Name: return head + QStringLiteral("должно быть именем (буквы, цифры, _ . -)");
    default: break;
    }
    QString choices = QString::fromLatin1(attribute.values.data(), qsizetype(attribute.values.size()));
    return head + QStringLiteral("должно быть одним из: %1").arg(choices.replace(u'|', QStringLiteral(", ")));
}

bool isName(std::string_view s, bool start)
{
    // With `start` the first character must be able to begin a name (Id); without it, any name
    // characters will do (Name). An empty value fails both.
    if (s.empty() || (start && !isNameStart(static_cast<unsigned char>(s[0]))))
        return false;
    for (char c : s) {
        if (!isNameChar(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool valueFits(const WmlSchema::Attribute &attribute, std::string_view v)
{
    switch (attribute.type) {
    case ValueType::Cdata:
    case ValueType::Vdata:
    case ValueType::Href: return true;
    case ValueType::Number: return allDigits(v);
    // Any "$" accepts the value, since what it becomes is known only on the phone.
    case ValueType::VdataNumber: return hasVariables(v) || allDigits(v);
    // One trailing '%' is allowed: "50%" checks "50", while "%" alone checks "" and fails.
    case ValueType::Length: return allDigits(v.ends_with('%') ? v.substr(0, v.size() - 1) : v);
    case ValueType::Boolean: return v == "true" || v == "false";
    case ValueType::Enum: return WmlSchema::listHas(attribute.values, v);
    case ValueType::Id: return isName(v, true);
    case ValueType::Name: return isName(v, false);
    case ValueType::Fixed: return v == attribute.values;
    }
    // Reached only for a type value outside the enumerators.
    return true;
}

} // namespace

void checkReferences(std::string_view text, qsizetype offset, bool variables, ProblemList &problems)
{
    bool references = false;  // well-formed "&…;" that an XML parser replaces
    for (std::size_t i = 0; i < text.size() && !problems.full();) {
        const char c = text[i];
        std::size_t skip = 1;
        if (c == '&') {
            checkAmpersand(text.substr(i), offset + qsizetype(i), problems, skip);
            // Unknown named entities count here too, because their length is nonzero;
            // resolveReferences then copies them unchanged.
            references = references || skip > 1;
        } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n') {
            problems.error(ProblemKind::Syntax, offset + qsizetype(i), 1,
                           QStringLiteral("Недопустимый в XML символ с кодом %1").arg(int(c)));
        }
        i += skip;
    }
    if (!variables)
        return;
    // Variables are read in the text as the XML parser gives it: "$(&#x59;)" is "$(Y)".
    if (!references) {
        // Without references, the text's own indices map straight onto source offsets.
        checkVariables(text, [offset](std::size_t i) { return offset + qsizetype(i); }, problems);
        return;
    }
    std::vector<qsizetype> places;
    const std::string resolved = resolveReferences(text, offset, places);
    checkVariables(resolved, [&places](std::size_t i) { return places[i]; }, problems);
}

void checkValue(const WmlSchema::Attribute &attribute, const XmlAttribute &value, ProblemList &problems)
{
    // Only these three types may hold variables; values of other types still get their "&" and
    // control characters checked.
    const bool variables = attribute.type == ValueType::Vdata || attribute.type == ValueType::Href
        || attribute.type == ValueType::VdataNumber;
    checkReferences(value.value, value.valueOffset, variables, problems);
    // The type check sees the value as written, runs after the reference checks and marks the
    // whole value.
    if (!valueFits(attribute, value.value)) {
        problems.error(ProblemKind::BadValue, value.valueOffset, qsizetype(value.value.size()),
                       valueMessage(attribute, value));
    }
}

} // namespace WmlValues
