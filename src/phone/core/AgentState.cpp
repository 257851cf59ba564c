#include "phone/core/AgentState.h"

#include "phone/core/Address.h"
#include "phone/core/NoticeScreens.h"

#include <QFileInfo>

#include <algorithm>

namespace phone {

namespace {

// Tasks that events start in a row before the phone stops following them:
// two cards that send the user to each other on entry would never settle.
constexpr int kMostEventTasks = 32;

// A name in a message, or a message in the log: as written, or its start.
QString shortened(const QString &text, qsizetype length)
{
    return text.size() <= length ? text : cutText(text, length) + u'…';
}

} // namespace

int taskChild(const Deck &deck, int node)
{
    for (int c = deck.node(node).first; c >= 0; c = deck.node(c).next) {
        const std::string_view name = deck.node(c).name;
        if (name == "go" || name == "prev" || name == "refresh" || name == "noop")
            return c;
    }
    return -1;
}

Task handlerOn(const DeckPtr &deck, int owner, std::string_view type)
{
    if (owner < 0)
        return {};
    const QString href = deck->attribute(owner, type);
    if (!href.isNull())
        return {deck, -1, href};
    for (int c = deck->node(owner).first; c >= 0; c = deck->node(c).next) {
        if (deck->is(c, "onevent") && deck->attribute(c, "type") == QLatin1String(type.data(), qsizetype(type.size())))
            return {deck, taskChild(*deck, c), {}};
    }
    return {};
}

Assignments PhoneAgent::State::evaluate(const Deck &deck, int task, std::string_view element) const
{
    Assignments out;
    if (task < 0)
        return out;
    qsizetype room = kLargestContext;  // for all the values of the task together
    for (int c = deck.node(task).first; c >= 0; c = deck.node(c).next) {
        StepMeter::spend(1);
        if (!deck.is(c, element))
            continue;
        Assignment a;
        a.name = substitute(deck.attribute(c, "name"), variables, Context::Text, std::min(kLongestValue, room));
        room -= a.name.size();
        a.value = substitute(deck.attribute(c, "value"), variables, Context::Text, std::min(kLongestValue, room), &a.cut);
        room -= a.value.size();
        out.append(a);
    }
    return out;
}

void PhoneAgent::State::assign(const Assignments &assignments)
{
    for (const Assignment &a : assignments) {
        if (isVariableName(a.name))
            variables.insert(a.name, a.value, a.cut);
    }
}

void PhoneAgent::State::run(const Task &task)
{
    if (!task.some())
        return;
    if (task.node < 0)
        return go(task.deck, -1, task.href);
    const Deck &deck = *task.deck;
    const std::string_view name = deck.node(task.node).name;
    if (name == "go")
        go(task.deck, task.node, deck.attribute(task.node, "href"));
    else if (name == "prev")
        prev(evaluate(deck, task.node, "setvar"));
    else if (name == "refresh")
        refresh(evaluate(deck, task.node, "setvar"));
}

// The deck an address on `from` leads to, or nothing once a notice says why there is none.
DeckPtr PhoneAgent::State::deckAt(const Address &address, const QString &href, const DeckPtr &from)
{
    if (address.kind == Address::Kind::SameDeck)
        return from;
    if (address.kind == Address::Kind::Unresolved) {
        showNotice(problemScreen(QStringLiteral("Адрес «%1» не найти: колода ещё не сохранена в файл").arg(href), 0));
        return {};
    }
    if (samePath(address.path, path))
        return deck;  // the edited deck, as it is in the editor
    StepMeter::readingFile();
    const std::optional<DeckText> text = reader(address.path);
    if (!text) {
        showNotice(problemScreen(QStringLiteral("Не удалось прочитать колоду %1").arg(address.path), 0));
        return {};
    }
    if (text->tooLarge()) {
        showNotice(tooLargeScreen(text->size(), address.path));
        notes << QStringLiteral("Колода %1 не прочитана: она больше %2 КБ").arg(address.path).arg(kLargestDeck / 1024);
        return {};
    }
    StepMeter::spend(text->size());
    DeckPtr target = Deck::read(text->utf8(), address.path);
    if (target->broken()) {
        showNotice(problemScreen(target->problem().message, target->problem().line, address.path));
        return {};
    }
    return target;
}

void PhoneAgent::State::go(const DeckPtr &from, int node, const QString &href)
{
    const Assignments assignments = evaluate(*from, node, "setvar");
    const QString url = substitute(href, variables, Context::Address);
    const Address address = resolveAddress(from->path(), url);
    noteGo(*from, node, url);
    if (address.kind == Address::Kind::Network)
        return showNotice(noNetworkScreen(request(*from, node, address.url)));
    if (address.kind == Address::Kind::File && !showsDeck(address))
        return showLocalRequest(address, from, node);
    const DeckPtr target = deckAt(address, url, from);
    if (!target)
        return;
    if (target->cards().empty())
        return showNotice(problemScreen(QStringLiteral("В колоде нет ни одной карточки"), 0, target->path()));
    const int card = address.fragment.isEmpty() ? 0 : target->cardIndex(address.fragment);
    if (card < 0)
        return showNotice(problemScreen(QStringLiteral("В колоде нет карточки «%1»").arg(address.fragment), 0));
    leaveCard();
    history.push_back({target, card});
    if (history.size() > kLongestHistory)
        history.erase(history.begin());
    if (target->attribute(here().node(), "newcontext") == u"true") {
        variables.clear();
        history.erase(history.begin(), history.end() - 1);
    }
    assign(assignments);
    enter("onenterforward");
}

void PhoneAgent::State::prev(const Assignments &assignments)
{
    if (history.size() < 2)
        return;
    noteEvent(QStringLiteral("prev"));
    leaveCard();
    history.pop_back();
    assign(assignments);
    enter("onenterbackward");
}

void PhoneAgent::State::refresh(const Assignments &assignments)
{
    noteEvent(QStringLiteral("refresh"));
    assign(assignments);
    picks.clear();  // the fields show the variables as they are now
    leaveCard();
    startTimer();
    draw(true);
}

// Runs the card's entry event; a card that stays is drawn and its timer started.
void PhoneAgent::State::enter(std::string_view event)
{
    ++moves;
    noteEvent(QStringLiteral("%1: %2").arg(QLatin1String(event.data(), qsizetype(event.size())), cardName()));
    picks.clear();
    timerLeft = -1;
    noticeShown = false;
    const Task task = cardHandler(event);
    const bool looping = task.some() && eventTasks >= kMostEventTasks;
    if (task.some() && !looping) {
        ++eventTasks;
        const int before = moves;
        run(task);
        const bool redrawn = task.node >= 0 && task.deck->is(task.node, "refresh");
        if (moves != before || redrawn)
            return;
    }
    startTimer();
    draw(false);
    if (looping) {  // the card it stopped on shows under the notice
        const QString why = QStringLiteral("Слишком много переходов подряд");
        showNotice(problemScreen(why, 0));
        log.append(why);  // the screen says it already
        noteEvent(why);
    }
}

Task PhoneAgent::State::cardHandler(std::string_view type) const
{
    Task task = handlerOn(here().deck, here().node(), type);
    return task.some() ? task : handlerOn(here().deck, here().deck->templateNode(), type);
}

// A named timer keeps what was left of it in its variable.
void PhoneAgent::State::leaveCard()
{
    const int timer = timerNode();
    if (timerLeft >= 0 && timer >= 0) {
        const QString name = substitute(here().deck->attribute(timer, "name"), variables);
        if (isVariableName(name))
            variables.insert(name, QString::number(timerLeft));
    }
    timerLeft = -1;
}

void PhoneAgent::State::startTimer()
{
    timerLeft = -1;
    const int timer = timerNode();
    if (timer < 0)
        return;
    const Deck &deck = *here().deck;
    const QString name = substitute(deck.attribute(timer, "name"), variables);
    QString value = isVariableName(name) ? variables.value(name) : QString();
    if (value.isEmpty()) {
        bool cut = false;
        value = substitute(deck.attribute(timer, "value"), variables, Context::Text, kLongestValue, &cut);
        if (isVariableName(name))
            variables.insert(name, value, cut);
    }
    const int tenths = value.trimmed().toInt();
    timerLeft = tenths > 0 ? tenths : -1;
}

void PhoneAgent::State::draw(bool keepFocus)
{
    // No focus stays none on the card; a problem screen had none to keep.
    const int focused = view.screen.state == Screen::State::Card ? view.screen.focused : 0;
    view = drawCard(*here().deck, here().card, variables, picks);
    if (view.cut)
        notes << QStringLiteral("Карточка обрезана: телефон показывает не больше %1 знаков").arg(kLargestScreen);
    Screen &screen = view.screen;
    if (keepFocus && focused < screen.focusables.size())
        screen.focused = focused;
    screen.canGoBack = history.size() > 1;
    screen.timerTenths = timerLeft;
}

void PhoneAgent::State::noteEvent(const QString &event)
{
    events.append(shortened(event, 300));
    if (events.size() > kLongestLog)
        events.removeFirst();
}

// The current card as the log names it: its id, else its place in the deck.
QString PhoneAgent::State::cardName() const
{
    const QString id = here().deck->cardId(here().card);
    return id.isEmpty() ? QStringLiteral("карточка %1").arg(here().card + 1) : u'#' + id;
}

void PhoneAgent::State::showNotice(Screen screen)
{
    addBackKey(screen);
    notes += std::exchange(screen.notices, {});  // for the log too
    notice = std::move(screen);
    noticeShown = true;
}

DeckPtr PhoneAgent::State::readGiven(const DeckText &given)
{
    DeckPtr read;
    if (given.tooLarge()) {
        view = {};
        view.screen = tooLargeScreen(given.size(), {});
        notes << QStringLiteral("Колода не прочитана: она больше %1 КБ").arg(kLargestDeck / 1024);
    } else {
        StepMeter::spend(given.size());
        read = Deck::read(given.utf8(), path);
        if (read->broken() || read->cards().empty()) {
            view = {};
            view.screen = read->broken() ? problemScreen(read->problem().message, read->problem().line) : emptyScreen();
            read.reset();
        }
    }
    broken = !read;
    if (broken)
        noticeShown = false;
    return read;
}

void PhoneAgent::State::finishStep()
{
    for (const auto &[name, kept] : variables.takeCuts())
        notes << QStringLiteral("Значение $(%1) обрезано до %2 знаков").arg(shortened(name, 40)).arg(kept);
    notes.removeDuplicates();  // a variable cut on each of a chain of tasks is said once
    Screen &shown = noticeShown ? notice : view.screen;
    for (QString &note : notes) {
        note = shortened(note, 300);  // a file's path may be as long as a variable
        if (!shown.notices.contains(note))
            shown.notices.append(note);
        log.append(note);
    }
    notes.clear();
    if (log.size() > kLongestLog)
        log.remove(0, log.size() - kLongestLog);
}

// Puts the edited deck's new text in place of the old in the history: each
// card found again by its id (by its place without one), the rest dropped.
// Whether the current card is still there.
bool PhoneAgent::State::replaceDeck(const DeckPtr &fresh)
{
    const DeckPtr old = deck;
    const std::size_t current = history.size();
    std::vector<Place> kept;
    bool currentKept = false;
    for (std::size_t i = 0; i < history.size(); ++i) {
        Place place = history[i];
        if (place.deck == old) {
            const QString id = old->cardId(place.card);
            const bool there = place.card < int(fresh->cards().size());
            place.card = id.isEmpty() ? (there ? place.card : -1) : fresh->cardIndex(id);
            place.deck = fresh;
        }
        if (place.card < 0)
            continue;
        kept.push_back(place);
        currentKept = i + 1 == current;
    }
    deck = fresh;
    history = std::move(kept);
    return currentKept;
}

} // namespace phone
