/*
 * Turns one card of a parsed deck into a Screen of lines, items, focusables and soft keys.
 * drawCard builds a CardDrawer, which walks the card's children recursively and dispatches each
 * element by name. Text and inline items gather on a current line, and flush appends that line to
 * the screen. Style, alignment, link, table cell and pending-space state live in members that
 * nested elements set and restore. Every addition spends from a ScreenBudget and every visited
 * node from StepMeter, so drawing stops once the budget is full. The do elements met on the way
 * are merged with the template's keys at the end.
 */
#include "phone/core/CardScreen.h"

#include "phone/core/Address.h"
#include "phone/core/CardStyles.h"
#include "phone/core/PhoneAgent.h"
#include "phone/core/ScreenBudget.h"
#include "phone/core/StepMeter.h"
#include "wml/core/WmlLimits.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace phone {

namespace {

// A deck nested deeper is not read at all; the bound keeps the walk's
// recursion small whatever comes.
constexpr int kDeepestDrawn = WmlLimits::deepestNesting;
// The table columns a screen this narrow lays out.
constexpr int kMostColumns = 16;

// The drawer writes into the caller's view and never resets its own state, so drawCard builds a
// fresh one for each card.
class CardDrawer
{
public:
    CardDrawer(const Deck &deck, Variables &variables, Picks &picks, CardView &view)
        : m_deck(deck), m_vars(variables), m_picks(picks), m_view(view), m_screen(view.screen)
    {
    }

    // The order matters: the title spends from the budget first, and addKeys runs after the walk
    // because the walk is what collects the card's do elements. cut is read last, so the keys'
    // spending counts too.
    void draw(int card)
    {
        m_screen.state = Screen::State::Card;
        m_screen.title = attribute(card, "title");
        walk(card, 0);
        // The last line has no br after it, so it is kept only when it holds something.
        flush(false);
        // With nothing to select, focus is -1.
        m_screen.focused = m_screen.focusables.isEmpty() ? -1 : 0;
        addKeys();
        m_view.cut = full();
    }

private:
    using Budget = ScreenBudget;

    // An attribute the screen shows or keeps, out of the screen's budget.
    QString attribute(int node, std::string_view name) { return m_budget.shown(m_deck.attribute(node, name)); }
    // An attribute that only sets something.
    QString setting(int node, std::string_view name) const { return m_budget.setting(m_deck.attribute(node, name)); }
    QString kept(const QString &text) { return m_budget.kept(text); }
    void spend(qsizetype cost) { m_budget.spend(cost); }
    bool full() const { return m_budget.full(); }

    // Children are visited in sibling order. A node with no name is character data and becomes
    // text; anything else is dispatched as an element one level deeper. Past kDeepestDrawn nothing
    // is drawn, which bounds the recursion. Once the budget is full the loop stops, and the rest
    // of the card is never seen.
    void walk(int node, int depth)
    {
        if (depth > kDeepestDrawn)
            return;
        for (int c = m_deck.node(node).first; c >= 0 && !full(); c = m_deck.node(c).next) {
            StepMeter::spend(1);
            if (m_deck.node(c).name.empty())
                addText(m_budget.shown(m_deck.text(c)));
            else
                element(c, depth + 1);
        }
    }

    void element(int node, int depth)
    {
        const std::string_view name = m_deck.node(node).name;
        // Style elements add their bit for their content only. In <b><i>x</i>y</b>, x is
        // Bold|Italic and y is Bold.
        if (const unsigned style = styleOf(name)) {
            const unsigned outer = m_style;
            m_style |= style;
            walk(node, depth);
            m_style = outer;
        } else if (name == "p") {
            paragraph(node, depth);
        } else if (name == "br") {
            // A br keeps even an empty line, so two in a row leave a blank line.
            flush(true);
        } else if (name == "a" || name == "anchor") {
            link(node, depth);
        } else if (name == "img") {
            image(node);
        } else if (name == "input") {
            input(node);
        } else if (name == "select") {
            select(node);
        } else if (name == "table") {
            table(node, depth);
        } else if (name == "pre") {
            // Flushing on both sides puts preformatted text on lines of its own, and m_pre sends
            // its text through addPreformatted.
            flush(false);
            m_pre = true;
            walk(node, depth);
            m_pre = false;
            flush(false);
        } else if (name == "do") {
            // A do is not drawn where it stands. It is kept for addKeys.
            m_cardKeys.push_back(node);
        } else if (name == "fieldset") {
            flush(false);
            walk(node, depth);
            flush(false);
        } else if (!isHidden(name)) {
            walk(node, depth);  // unknown markup: its text still shows
        }
    }

    static bool isHidden(std::string_view name)
    {
        for (std::string_view hidden : {"onevent", "timer", "go", "prev", "refresh", "noop", "setvar", "postfield",
                                        "head", "template", "card", "option", "optgroup"}) {
            if (hidden == name)
                return true;
        }
        return false;
    }

    // Alignment holds for this paragraph only and goes back to left after it, while the wrap mode
    // stays until a later paragraph names one.
    void paragraph(int node, int depth)
    {
        flush(false);
        m_align = alignOf(m_deck.attribute(node, "align"));
        // A paragraph without a mode keeps the one before it.
        const QString mode = setting(node, "mode");
        if (!mode.isEmpty())
            m_nowrap = mode == u"nowrap";
        walk(node, depth);
        flush(false);
        m_align = Align::Left;
    }

    // The line recorded is the index the line now being built will have once it is flushed,
    // because lines holds only flushed lines. focusNodes grows alongside focusables, so index i
    // names the same field in both. Returns that index.
    int addFocusable(Focusable f, int node)
    {
        spend(Budget::kFocusableCost);
        f.line = int(m_screen.lines.size());
        if (m_deck.accessKeys())
            f.accessKey = setting(node, "accesskey");
        m_screen.focusables.append(f);
        m_view.focusNodes.push_back(node);
        return int(m_screen.focusables.size()) - 1;
    }

    // The link's focusable is made before its content is drawn, so every run inside carries its
    // index. The outer link is restored afterwards. m_linkDrawn turns true as soon as addItem
    // places anything while the link is open.
    void link(int node, int depth)
    {
        const int outer = m_link;
        m_link = addFocusable({}, node);
        m_linkDrawn = false;
        walk(node, depth);
        if (!m_linkDrawn) {  // a link with no words still needs something to select
            QString words = attribute(node, "title");
            // Falls back to the title, then to the href, and is drawn as a link run because m_link
            // is still set.
            addRun(words.isEmpty() ? kept(m_deck.attribute(node, "href")) : words);
        }
        m_link = outer;
    }

    // The picture and the file lookup are charged before anything else. src is substituted in
    // address context and then resolved against the deck's path. Only file or same-deck addresses
    // are looked for on disk, and the path is kept only when a regular file is there; otherwise
    // the item shows just its alt text.
    void image(int node)
    {
        spend(Budget::kPictureCost);
        StepMeter::spend(64);  // its file is looked for
        Item item;
        item.kind = Item::Kind::Image;
        item.text = attribute(node, "alt");
        const Address where = resolveAddress(m_deck.path(), substitute(m_deck.attribute(node, "src"), m_vars, Context::Address));
        if (where.kind == Address::Kind::File || where.kind == Address::Kind::SameDeck) {
            if (!where.path.isEmpty() && QFileInfo(where.path).isFile())
                item.imagePath = where.path;
        }
        addItem(item);
    }

    void input(int node)
    {
        Focusable f;
        f.kind = Focusable::Kind::Input;
        f.title = attribute(node, "title");
        f.name = attribute(node, "name");
        f.format = attribute(node, "format");
        // inputValue may set the input's variable, so drawing a card also initialises its inputs.
        f.value = kept(inputValue(m_deck, node, m_vars));
        // A negative or non-numeric maxlength gives 0.
        f.maxLength = qMax(0, setting(node, "maxlength").toInt());
        f.password = setting(node, "type") == u"password";
        const QString emptyOk = setting(node, "emptyok");
        // Without emptyok, empty is allowed exactly when the format accepts an empty string; with
        // it, only the value "true" allows it.
        f.emptyOk = emptyOk.isEmpty() ? formatAccepts(f.format, QString()) : emptyOk == u"true";
        Item item;
        item.kind = Item::Kind::Input;
        // A password shows one asterisk per character, so "abc" is drawn as "***".
        item.text = f.password ? QString(f.value.size(), u'*') : f.value;
        item.focus = addFocusable(f, node);
        addItem(item);
    }

    void select(int node)
    {
        Focusable f;
        f.kind = Focusable::Kind::Select;
        f.title = attribute(node, "title");
        f.name = attribute(node, "name");
        f.multiple = setting(node, "multiple") == u"true";
        // Options are taken until the budget is full. Each costs its text plus a line, and its
        // text is limited to what is left.
        for (int option : selectOptions(m_deck, node)) {
            if (full())
                break;
            const QString text = optionText(m_deck, option, m_vars, m_budget.left());
            spend(text.size() + Budget::kLineCost);
            f.options.append(text);
        }
        // The choice is worked out, and its variables written, even for options the screen did not
        // take. Indexes past those options are then dropped.
        f.chosen = chosenOptions(m_deck, node, m_vars, m_picks);
        f.chosen.removeIf([&](int i) { return i >= f.options.size(); });  // past what the screen took
        QString chosen;
        // The shown choice joins the option texts with ", " and stops adding once it reaches the
        // budget left. With options A, B, C and {0, 2} chosen, it shows "A, C".
        for (int i : std::as_const(f.chosen)) {
            if (chosen.size() >= m_budget.left())
                break;
            chosen += (chosen.isEmpty() ? QString() : QStringLiteral(", ")) + f.options.at(i);
        }
        Item item;
        item.kind = Item::Kind::Select;
        item.text = kept(chosen);
        item.focus = addFocusable(f, node);
        addItem(item);
    }

    void table(int node, int depth)
    {
        flush(false);
        // The columns attribute is clamped to 0..16.
        const int columns = std::clamp(setting(node, "columns").toInt(), 0, kMostColumns);
        // Only tr children count as rows, and only td children count as cells, at most
        // kMostColumns per row. Anything else is skipped along with its content.
        for (int row = m_deck.node(node).first; row >= 0 && !full(); row = m_deck.node(row).next) {
            StepMeter::spend(1);
            if (!m_deck.is(row, "tr"))
                continue;
            int cell = 0;
            for (int td = m_deck.node(row).first; td >= 0 && cell < kMostColumns && !full(); td = m_deck.node(td).next) {
                StepMeter::spend(1);
                if (!m_deck.is(td, "td"))
                    continue;
                spend(Budget::kCellCost);
                m_cell = cell++;
                // Clearing the pending space keeps a cell from starting with one.
                m_space = false;
                walk(td, depth + 1);
            }
            m_cell = -1;
            m_line.tableRow = true;
            // With columns="2" and three cells, the row gets 3 columns.
            m_line.columns = qMax(columns, cell);
            flush(true);
        }
    }

    // White space collapses: any run of spaces becomes one. A space before the first word goes
    // onto the earlier item through spaceBefore, and a space between words goes into the run. A
    // trailing space stays pending for whatever comes next. After "x", the text "  a  b " gives "x
    // " then "a b", with a space still pending.
    void addText(const QString &text)
    {
        if (m_pre)
            return addPreformatted(text);
        QString run;
        for (QChar c : text) {
            if (isSpace(c)) {
                m_space = true;
                continue;
            }
            if (m_space && run.isEmpty())
                spaceBefore();
            else if (m_space)
                run += u' ';
            m_space = false;
            run += c;
        }
        if (run.isEmpty())
            return;
        const bool trailing = m_space;  // belongs after this run, not before it
        // Clearing it here keeps addItem from placing the trailing space before the run.
        m_space = false;
        addRun(run);
        m_space = trailing;
    }

    // A space between what the line holds and what comes: on the earlier
    // text when it is plain text, so that no link or style runs under it.
    void spaceBefore()
    {
        m_space = false;
        // A space at the start of a line is dropped.
        if (m_line.items.isEmpty())
            return;
        Item &last = m_line.items.last();
        if (last.kind == Item::Kind::Text && last.cell == m_cell)
            last.text += u' ';
        else
            m_line.items.append(Item{Item::Kind::Text, QStringLiteral(" "), Plain, -1, {}, m_cell});
    }

    // Spaces are kept as written and CRs are removed. Each newline flushes a line, empty ones
    // included, so "a\n\nb" gives the lines "a" and "", and "b" stays on the line being built.
    void addPreformatted(const QString &text)
    {
        const QStringList lines = QString(text).remove(u'\r').split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                flush(true);
            if (!lines[i].isEmpty())
                addRun(lines[i]);
        }
    }

    void addRun(const QString &run)
    {
        Item item;
        item.kind = m_link >= 0 ? Item::Kind::Link : Item::Kind::Text;
        item.text = run;
        // A run that looks the same as the last item (same kind, style, focus and cell) is merged
        // into it. A merge adds no item and so costs no kItemCost.
        if (!m_line.items.isEmpty()) {
            Item &last = m_line.items.last();
            if (last.kind == item.kind && last.style == m_style && last.focus == m_link && last.cell == m_cell) {
                last.text += run;
                return;
            }
        }
        addItem(item);
    }

    void addItem(Item item)
    {
        spend(Budget::kItemCost);
        // The pending space is placed before the item.
        if (m_space)
            spaceBefore();
        item.style = m_style;
        item.cell = m_cell;
        // An item with no focus of its own takes the enclosing link's, so an image inside a link
        // selects that link.
        if (item.focus < 0)
            item.focus = m_link;
        m_linkDrawn = m_linkDrawn || m_link >= 0;
        m_line.items.append(item);
    }

    // Without keepEmpty, an empty line is dropped. Table rows are always left-aligned and never
    // nowrap. The reset also clears the pending space, so it never crosses a line break.
    void flush(bool keepEmpty)
    {
        if (keepEmpty || !m_line.items.isEmpty()) {
            spend(Budget::kLineCost);
            m_line.align = m_line.tableRow ? Align::Left : m_align;
            m_line.nowrap = m_nowrap && !m_line.tableRow;
            m_screen.lines.append(m_line);
        }
        m_line = Line{};
        m_space = false;
    }

    // The card's keys come first, in their order. A template do is added only when no card key has
    // its name, or its type when it has no name. A key with a noop child is skipped, but its name
    // still hides the template key of that name. keyNodes grows alongside softKeys.
    void addKeys()
    {
        QSet<QString> names;
        for (int node : m_cardKeys)
            names.insert(keyName(node));
        const int tmpl = m_deck.templateNode();
        std::vector<int> keys = m_cardKeys;
        if (tmpl >= 0) {
            for (int c = m_deck.node(tmpl).first; c >= 0; c = m_deck.node(c).next) {
                StepMeter::spend(1);
                if (m_deck.is(c, "do") && !names.contains(keyName(c)))
                    keys.push_back(c);
            }
        }
        for (int node : keys) {
            StepMeter::spend(1);
            if (m_deck.child(node, "noop") >= 0)
                continue;  // a key that does nothing is not shown (and hides the template's)
            if (full())
                break;
            spend(Budget::kFocusableCost);
            SoftKey key;
            key.type = kept(setting(node, "type"));
            key.label = attribute(node, "label");
            // When the do has no label, its type gives one.
            if (key.label.isEmpty())
                key.label = defaultKeyLabel(key.type);
            key.fromTemplate = m_deck.node(node).parent == tmpl;
            m_screen.softKeys.append(key);
            m_view.keyNodes.push_back(node);
        }
    }

    QString keyName(int node) const
    {
        const QString name = setting(node, "name");
        return name.isEmpty() ? setting(node, "type") : name;
    }

    const Deck &m_deck;
    Variables &m_vars;
    Picks &m_picks;
    CardView &m_view;
    Screen &m_screen;
    Line m_line;
    // The do elements met during the walk, in document order.
    std::vector<int> m_cardKeys;
    unsigned m_style = Plain;
    Align m_align = Align::Left;
    // The focusable index of the innermost open link, or -1 outside links.
    int m_link = -1;
    // The index of the td being drawn, or -1 outside tables.
    int m_cell = -1;
    bool m_pre = false;
    bool m_nowrap = false;
    // Collapsed white space not yet placed.
    bool m_space = false;
    bool m_linkDrawn = false;
    // It is declared after m_vars, so m_vars is already bound when the budget is built from it.
    Budget m_budget{m_vars};
};

} // namespace

// `card` is a position in deck.cards() and must be in range. It is turned into that card's node
// index.
CardView drawCard(const Deck &deck, int card, Variables &variables, Picks &picks)
{
    CardView view;
    CardDrawer(deck, variables, picks, view).draw(deck.cards()[std::size_t(card)]);
    return view;
}

} // namespace phone
