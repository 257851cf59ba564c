/*
 * Builds the reference page as one HTML string from the WML table. html writes a fixed
 * introduction and an index of links, then one section for each element in table order. A section
 * states the element's versions, the elements that may hold it, its content model, and a table of
 * attributes. The table lists the element's own attributes first, then the common ones, then
 * xml:lang where the element allows it. Every link targets the id a section heading carries, which
 * is the element's name.
 */
#include "wml/core/WmlReference.h"

#include "wml/core/WmlSchema.h"

#include <QStringList>

namespace WmlReference {

namespace {

using namespace WmlSchema;

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString typeName(const Attribute &a)
{
    switch (a.type) {
    case ValueType::Cdata: return QStringLiteral("текст");
    case ValueType::Vdata: return QStringLiteral("текст с переменными");
    case ValueType::Href: return QStringLiteral("адрес (#карточка, файл или URL), с переменными");
    case ValueType::Number: return QStringLiteral("целое число");
    case ValueType::VdataNumber: return QStringLiteral("целое число или переменная");
    case ValueType::Length: return QStringLiteral("пиксели или проценты (12, 50%)");
    case ValueType::Boolean: return QStringLiteral("true или false");
    // The bar-separated list becomes comma-separated, so post|get reads "post, get".
    case ValueType::Enum: return QStringLiteral("одно из: ") + text(a.values).replace(u'|', QStringLiteral(", "));
    case ValueType::Id: return QStringLiteral("имя, единственное в колоде");
    case ValueType::Name: return QStringLiteral("имя");
    case ValueType::Fixed: return QStringLiteral("только ") + text(a.values);
    }
    return {};
}

// The name is both the fragment and the link text, matching the heading id that section writes.
QString link(std::string_view name) { return QStringLiteral("<a href=\"#%1\">%1</a>").arg(text(name)); }

QString names(std::string_view list)
{
    QStringList out;
    // Each bar-separated name in a particle becomes its own link.
    for (const QString &n : text(list).split(u'|'))
        out << link(n.toStdString());
    return out.join(QStringLiteral(", "));
}

QString occurs(Occurs o)
{
    switch (o) {
    case Occurs::One: return QStringLiteral("ровно один");
    case Occurs::Optional: return QStringLiteral("не больше одного");
    case Occurs::Any: return QStringLiteral("сколько угодно");
    case Occurs::Some: return QStringLiteral("один или больше");
    }
    return {};
}

QString since(Version v)
{
    // An item present since 1.1 is marked for all versions; a later one reads from that version
    // on.
    return v == Version::Wml11 ? QStringLiteral("все") : QStringLiteral("с ") + versionName(v);
}

// The elements whose content names `name`.
QString parents(std::string_view name)
{
    QStringList out;
    // Scans every element's content. The break lists a parent once even if several of its
    // particles name the child.
    for (const Element &e : elements()) {
        for (const Particle &p : e.content) {
            if (listHas(p.names, name)) {
                out << link(e.name);
                break;
            }
        }
    }
    // Only an element that no content names, the root, gets the sentence about the deck's start.
    return out.isEmpty() ? QStringLiteral("в начале колоды, после объявления типа документа") : out.join(QStringLiteral(", "));
}

QString content(const Element &e)
{
    QStringList steps;
    for (const Particle &p : e.content)
        steps << QStringLiteral("%1 (%2)").arg(names(p.names), occurs(p.occurs));
    // Character data, where allowed, is listed before the particles. With neither text nor
    // particles the element is empty, and it is written with escaped angle brackets so it shows as
    // text.
    if (e.text)
        steps.prepend(QStringLiteral("текст"));
    return steps.isEmpty() ? QStringLiteral("ничего: элемент пустой, пишется &lt;%1/&gt;").arg(text(e.name))
                           : steps.join(QStringLiteral("; затем "));
}

QString attributeRow(const Attribute &a)
{
    // Defaults are HTML-escaped; an absent default shows a dash.
    return QStringLiteral("<tr><td><code>%1</code></td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
        .arg(text(a.name), typeName(a), a.required ? QStringLiteral("да") : QStringLiteral("нет"),
             a.defaultValue.empty() ? QStringLiteral("—") : text(a.defaultValue).toHtmlEscaped(), since(a.since));
}

QString section(const Element &e)
{
    QString html = QStringLiteral("<h2 id=\"%1\">&lt;%1&gt;</h2>\n<p>%2. Версии WML: %3.</p>\n")
                       .arg(text(e.name), text(e.summary), since(e.since));
    html += QStringLiteral("<p><b>Где стоит:</b> %1.</p>\n<p><b>Что содержит:</b> %2.</p>\n").arg(parents(e.name), content(e));
    html += QStringLiteral("<table><tr><th>Атрибут</th><th>Значение</th><th>Обязателен</th><th>По умолчанию</th>"
                           "<th>Версии</th></tr>\n");
    for (const Attribute &a : e.attributes)
        html += attributeRow(a);
    for (const Attribute &a : commonAttributes())
        html += attributeRow(a);
    if (e.lang)
        html += attributeRow(langAttribute());
    return html + QStringLiteral("</table>\n");
}

} // namespace

QString html()
{
    // The introduction escapes angle brackets and ampersands, so the declarations and entity names
    // show as text instead of being read as markup.
    QString page = QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>Справка по WML</title>\n"
        "<style>body{font-family:sans-serif;max-width:60em;margin:auto}table{border-collapse:collapse}"
        "td,th{border:1px solid #aaa;padding:2px 6px;text-align:left}</style></head><body>\n"
        "<h1>Справка по WML 1.1, 1.2 и 1.3</h1>\n<p>Колода WML начинается с объявлений "
        "<code>&lt;?xml version=\"1.0\"?&gt;</code> и <code>&lt;!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
        "\"http://www.wapforum.org/DTD/wml12.dtd\"&gt;</code>; версия в объявлении решает, какие элементы "
        "и атрибуты в колоде допустимы. Символы: &amp;quot; &amp;amp; &amp;apos; &amp;lt; &amp;gt; &amp;nbsp; "
        "&amp;shy; и числовые ссылки &amp;#...;. Переменные: $имя, $(имя), $(имя:escape|noesc|unesc); знак $ "
        "пишется $$.</p>\n<p>");
    QStringList index;
    // The index and the sections both follow the order of elements().
    for (const Element &e : elements())
        index << link(e.name);
    page += index.join(QStringLiteral(" ")) + QStringLiteral("</p>\n");
    for (const Element &e : elements())
        page += section(e);
    return page + QStringLiteral("</body></html>\n");
}

} // namespace WmlReference
