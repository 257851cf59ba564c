/*
 * Works out which options of a select are chosen and what an input shows, keeping the matching
 * variables in step. chosenOptions returns a choice already cached in picks, or builds one in
 * initialChoice and stores it through storeChoice. storeChoice writes the select's name variable
 * with option values and its iname variable with indexes counted from 1, each joined by ";".
 * inputValue takes the input's variable or, when that is empty or fails the format, its value
 * attribute.
 */
#include "phone/core/CardFields.h"

#include "phone/core/PhoneAgent.h"
#include "phone/core/StepMeter.h"

#include <QSet>

#include <algorithm>

namespace phone {

namespace {

// Options are gathered in document order, including those inside optgroups; groups nested more
// than 16 levels deep are skipped, which bounds the recursion.
void collectOptions(const Deck &deck, int node, std::vector<int> &out, int depth)
{
    for (int c = deck.node(node).first; c >= 0; c = deck.node(c).next) {
        if (deck.is(c, "option"))
            out.push_back(c);
        else if (deck.is(c, "optgroup") && depth < 16)
            collectOptions(deck, c, out, depth + 1);
    }
}

void collectText(const Deck &deck, int node, QString &out)
{
    for (int c = deck.node(node).first; c >= 0; c = deck.node(c).next) {
        StepMeter::spend(1);
        // Only direct children with an empty name, the text nodes, are added; text inside nested
        // elements is not.
        if (deck.node(c).name.empty())
            out += deck.text(c);
    }
}

// Indexes from 1 in a ";" list, as indexes from 0 within `count`.
QList<int> indexes(const QString &list, int count)
{
    // For example, "2;x;2;9" with count 3 gives {1}: "x" does not parse, the repeated 2 is dropped
    // and 9 is out of range.
    QList<int> out;
    QSet<int> seen;
    for (const QString &part : list.split(u';', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int i = part.trimmed().toInt(&ok);
        if (ok && i >= 1 && i <= count && !seen.contains(i - 1)) {
            seen.insert(i - 1);
            out.append(i - 1);
        }
    }
    return out;
}

QList<int> matching(const Deck &deck, const std::vector<int> &options, const QString &list, const Variables &variables)
{
    // Result positions follow the order of `options`, and each option is tested once, so a value
    // repeated in the list adds nothing.
    QList<int> out;
    const QStringList parts = list.split(u';', Qt::SkipEmptyParts);
    const QSet<QString> values(parts.begin(), parts.end());
    for (int i = 0; i < int(options.size()); ++i) {
        if (values.contains(substitute(deck.attribute(options[std::size_t(i)], "value"), variables)))
            out.append(i);
    }
    return out;
}

QList<int> initialChoice(const Deck &deck, int select, const Variables &variables)
{
    const std::vector<int> options = selectOptions(deck, select);
    const int count = int(options.size());
    const QString iname = substitute(deck.attribute(select, "iname"), variables);
    const QString name = substitute(deck.attribute(select, "name"), variables);
    QList<int> chosen;
    // The first source that yields any index wins, in this order: the iname variable, the ivalue
    // attribute, the name variable, then the value attribute.
    if (!iname.isEmpty())
        chosen = indexes(variables.value(iname), count);
    if (chosen.isEmpty())
        chosen = indexes(substitute(deck.attribute(select, "ivalue"), variables), count);
    if (chosen.isEmpty() && !name.isEmpty())
        chosen = matching(deck, options, variables.value(name), variables);
    if (chosen.isEmpty())
        chosen = matching(deck, options, substitute(deck.attribute(select, "value"), variables), variables);
    const bool multiple = deck.attribute(select, "multiple") == u"true";
    // A single-choice select keeps only its first match, and with no match it falls back to option
    // 0. A multiple select may end up with nothing chosen.
    if (!multiple && chosen.size() > 1)
        chosen = chosen.mid(0, 1);
    if (!multiple && chosen.isEmpty() && count > 0)
        chosen = {0};
    return chosen;
}

} // namespace

std::vector<int> selectOptions(const Deck &deck, int select)
{
    std::vector<int> out;
    collectOptions(deck, select, out, 0);
    return out;
}

QString optionText(const Deck &deck, int option, const Variables &variables, qsizetype limit)
{
    QString text;
    collectText(deck, option, text);
    text = substitute(text, variables, Context::Text, limit).simplified();
    // When the option's text is empty after simplifying whitespace, the title attribute is shown
    // instead.
    return text.isEmpty() ? substitute(deck.attribute(option, "title"), variables, Context::Text, limit) : text;
}

QList<int> chosenOptions(const Deck &deck, int select, Variables &variables, Picks &picks)
{
    const auto known = picks.constFind(select);
    // A cached choice is returned without reading the variables again; enter and refresh clear
    // picks so that the fields are rebuilt from the variables.
    if (known != picks.constEnd())
        return *known;
    const QList<int> chosen = initialChoice(deck, select, variables);
    storeChoice(deck, select, chosen, variables, picks);
    return chosen;
}

void storeChoice(const Deck &deck, int select, QList<int> chosen, Variables &variables, Picks &picks)
{
    const std::vector<int> options = selectOptions(deck, select);
    // Out-of-range indexes are dropped, then the rest are sorted and deduplicated, so {2,0,2}
    // becomes {0,2} and both lists follow document order.
    chosen.removeIf([&](int i) { return i < 0 || i >= int(options.size()); });
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    picks.insert(select, chosen);
    // The lists stop where a variable's value would be cut anyway.
    QStringList values, numbers;
    qsizetype length = 0;
    for (int i : std::as_const(chosen)) {
        // The test comes before each value is added, so the last value taken may carry the joined
        // text past kLongestValue; length counts each value plus its separator.
        if (length > kLongestValue)
            break;
        values << substitute(deck.attribute(options[std::size_t(i)], "value"), variables);
        numbers << QString::number(i + 1);
        length += values.last().size() + 1;
    }
    const QString name = substitute(deck.attribute(select, "name"), variables);
    const QString iname = substitute(deck.attribute(select, "iname"), variables);
    // When a name is not a valid variable name, no variable is written, and the choice lives only
    // in picks.
    if (isVariableName(name))
        variables.insert(name, values.join(u';'));
    if (isVariableName(iname))
        variables.insert(iname, numbers.join(u';'));
}

QString inputValue(const Deck &deck, int input, Variables &variables)
{
    const QString name = substitute(deck.attribute(input, "name"), variables);
    const QString format = substitute(deck.attribute(input, "format"), variables);
    QString value = variables.value(name);
    // The stored value is replaced by the value attribute, which is cleared if the format rejects
    // it too. The result is written back so that the variable matches what the input shows.
    if (value.isEmpty() || !formatAccepts(format, value)) {
        value = substitute(deck.attribute(input, "value"), variables);
        if (!formatAccepts(format, value))
            value.clear();
        if (isVariableName(name))
            variables.insert(name, value);
    }
    return value;
}

} // namespace phone
