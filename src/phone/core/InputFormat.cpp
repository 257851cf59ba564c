/*
 * Turns an input's format string into a mask of fixed steps plus an optional repeating tail, and
 * answers three questions from it: what one position holds, whether a character fits there, and
 * whether a whole value matches. Each public function parses the format anew. A malformed or empty
 * format restricts nothing.
 */
#include "phone/core/InputFormat.h"
#include "phone/core/PhoneAgent.h"

#include <optional>
#include <vector>

namespace phone {

namespace {

// One step of a format mask: a class of characters, or one literal.
struct Step {
    QChar code;
    bool literal = false;
};

struct Mask {
    std::vector<Step> fixed;
    std::optional<Step> tail;  // the "*f" or "nf" at the end
    int tailMost = -1;         // -1: any number
};

bool isCode(QChar c) { return QStringView(u"AaNnXxMm").contains(c); }

// The mask, or nothing when the format is malformed (then it is ignored).
std::optional<Mask> parse(const QString &format)
{
    // Example: "NNN\-NNNN" gives fixed steps N, N, N, literal '-', N, N, N, N and no tail; "3a"
    // gives a tail of a, taken at most 3 times.
    Mask mask;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Any character after the tail step makes the whole format malformed.
        if (mask.tail)
            return {};  // the repeating step must come last
        // A backslash makes the next character a literal; a lone backslash at the end falls
        // through to the malformed branch.
        if (c == u'\\' && i + 1 < format.size()) {
            mask.fixed.push_back({format[++i], true});
        } else if ((c == u'*' || (c >= u'1' && c <= u'9')) && i + 1 < format.size() && isCode(format[i + 1])) {
            mask.tailMost = c == u'*' ? -1 : c.digitValue();
            mask.tail = Step{format[++i]};
        } else if (isCode(c)) {
            mask.fixed.push_back({c});
        } else {
            return {};
        }
    }
    return mask;
}

bool fits(const Step &step, QChar c)
{
    if (step.literal)
        return c == step.code;
    const bool digit = c.isDigit();
    const bool letter = c.isLetter();
    const bool symbol = !digit && !letter;
    switch (step.code.unicode()) {
    // Symbols, meaning neither digit nor letter, pass every code but N; A takes letters that are
    // not lowercase, and a takes those that are not uppercase.
    case 'A': return symbol || (letter && !c.isLower());
    case 'a': return symbol || (letter && !c.isUpper());
    case 'N': return digit;
    case 'n': return digit || symbol;
    case 'X': return symbol || digit || (letter && !c.isLower());
    case 'x': return symbol || digit || (letter && !c.isUpper());
    default: return true;  // M and m: anything
    }
}

// The step at `index`, or nothing past the mask's end.
std::optional<Step> stepAt(const Mask &mask, qsizetype index)
{
    const auto fixed = qsizetype(mask.fixed.size());
    if (index < fixed)
        return mask.fixed[std::size_t(index)];
    // Example: fixed "NN" with tail "3a": index 4 gives 4-2=2<3, so the tail applies; index 5
    // gives 3, which is past the tail, so the result is End.
    if (mask.tail && (mask.tailMost < 0 || index - fixed < mask.tailMost))
        return mask.tail;
    return {};
}

} // namespace

FormatSlot formatSlot(const QString &format, qsizetype index)
{
    const std::optional<Mask> mask = parse(format);
    // An empty format parses to an empty mask where every index is End, so it is caught here to
    // mean no restriction.
    if (!mask || format.isEmpty())
        return {};
    const std::optional<Step> step = stepAt(*mask, index);
    if (!step)
        return {FormatSlot::Kind::End, {}, {}};
    if (step->literal)
        return {FormatSlot::Kind::Literal, {}, step->code};
    return {FormatSlot::Kind::Any, step->code, {}};
}

bool formatTakes(const QString &format, qsizetype index, QChar c)
{
    const std::optional<Mask> mask = parse(format);
    if (!mask || format.isEmpty())
        return true;
    const std::optional<Step> step = stepAt(*mask, index);
    return step && fits(*step, c);
}

bool formatAccepts(const QString &format, const QString &value)
{
    const std::optional<Mask> mask = parse(format);
    if (!mask || format.isEmpty())
        return true;
    const auto fixed = qsizetype(mask->fixed.size());
    // Example with "NNN\-NNNN": "123-45" is shorter than the eight fixed steps and fails. A tail
    // may take zero characters.
    if (value.size() < fixed)
        return false;
    for (qsizetype i = 0; i < fixed; ++i) {
        if (!fits(mask->fixed[std::size_t(i)], value[i]))
            return false;
    }
    const qsizetype rest = value.size() - fixed;
    if (!mask->tail)
        return rest == 0;
    if (mask->tailMost >= 0 && rest > mask->tailMost)
        return false;
    for (qsizetype i = fixed; i < value.size(); ++i) {
        if (!fits(*mask->tail, value[i]))
            return false;
    }
    return true;
}

} // namespace phone
