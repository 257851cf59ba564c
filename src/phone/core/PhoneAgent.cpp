#include "phone/core/PhoneAgent.h"

#include "phone/core/AgentState.h"

namespace phone {

PhoneAgent::PhoneAgent(DeckReader reader) : d(std::make_unique<State>())
{
    d->reader = reader ? std::move(reader) : DeckReader(readFromDisk);
}

PhoneAgent::~PhoneAgent() = default;

void PhoneAgent::start(const QString &text, const QString &path)
{
    d->text = text;
    d->path = path;
    d->history.clear();
    d->variables.clear();
    d->picks.clear();
    d->timerLeft = -1;
    d->noticeShown = false;
    d->eventTasks = 0;
    d->deck = Deck::read(text.toUtf8(), path);
    if (!d->readable(*d->deck))
        return;
    d->history.push_back({d->deck, 0});
    d->enter("onenterforward");
}

void PhoneAgent::restart() { start(d->text, d->path); }

const Screen &PhoneAgent::screen() const { return d->noticeShown ? d->notice : d->view.screen; }

QString PhoneAgent::variable(const QString &name) const { return d->variables.value(name); }

void PhoneAgent::reload(const QString &text)
{
    d->text = text;
    const DeckPtr fresh = Deck::read(text.toUtf8(), d->path);
    if (!d->readable(*fresh))
        return;  // the history and the variables wait for a text that runs
    const bool hadTimer = !d->history.empty() && d->timerNode() >= 0;
    const bool stays = d->replaceDeck(fresh);
    d->eventTasks = 0;
    if (!stays) {
        d->history.push_back({fresh, 0});
        return d->enter("onenterforward");
    }
    d->picks.clear();
    if (d->timerNode() < 0)
        d->timerLeft = -1;
    else if (!hadTimer)
        d->startTimer();
    d->draw(true);
}

void PhoneAgent::focusNext()
{
    Screen &screen = d->view.screen;
    if (!d->noticeShown && screen.focused + 1 < screen.focusables.size())
        ++screen.focused;
}

void PhoneAgent::focusPrevious()
{
    Screen &screen = d->view.screen;
    if (!d->noticeShown && screen.focused > 0)
        --screen.focused;
}

void PhoneAgent::select()
{
    const int focused = d->view.screen.focused;
    if (!d->running() || d->noticeShown || focused < 0)
        return;
    d->eventTasks = 0;
    const int node = d->view.focusNodes[std::size_t(focused)];
    const DeckPtr deck = d->here().deck;
    if (deck->is(node, "a"))
        d->go(deck, -1, deck->attribute(node, "href"));
    else if (deck->is(node, "anchor"))
        d->run({deck, taskChild(*deck, node), {}});
}

void PhoneAgent::softKey(int index)
{
    if (d->noticeShown) {
        d->noticeShown = index != 0;
        return;
    }
    if (!d->running() || index < 0 || index >= int(d->view.keyNodes.size()))
        return;
    d->eventTasks = 0;
    const DeckPtr deck = d->here().deck;
    d->run({deck, taskChild(*deck, d->view.keyNodes[std::size_t(index)]), {}});
}

void PhoneAgent::back()
{
    if (d->noticeShown) {
        d->noticeShown = false;
        return;
    }
    if (!d->running())
        return;
    d->eventTasks = 0;
    d->prev({});
}

bool PhoneAgent::setInput(int focusable, const QString &value)
{
    const Screen &screen = d->view.screen;
    if (!d->running() || d->noticeShown || focusable < 0 || focusable >= screen.focusables.size())
        return false;
    const Focusable &f = screen.focusables[focusable];
    if (f.kind != Focusable::Kind::Input || !formatAccepts(f.format, value) ||
        (f.maxLength > 0 && value.size() > f.maxLength) || (value.isEmpty() && !f.emptyOk))
        return false;
    if (isVariableName(f.name))
        d->variables.insert(f.name, value);
    d->draw(true);
    return true;
}

void PhoneAgent::choose(int focusable, const QList<int> &chosen)
{
    const Screen &screen = d->view.screen;
    if (!d->running() || d->noticeShown || focusable < 0 || focusable >= screen.focusables.size())
        return;
    const Focusable f = screen.focusables[focusable];
    if (f.kind != Focusable::Kind::Select)
        return;
    const DeckPtr deck = d->here().deck;
    const int select = d->view.focusNodes[std::size_t(focusable)];
    QList<int> picked = f.multiple ? chosen : chosen.mid(0, 1);
    storeChoice(*deck, select, picked, d->variables, d->picks);
    picked = d->picks.value(select);
    d->draw(true);
    // onpick: the option picked in a single select, the first one that changed in a multiple one.
    int option = -1;
    for (int i = 0; i < f.options.size() && option < 0; ++i) {
        if (f.multiple ? picked.contains(i) != f.chosen.contains(i) : picked.contains(i))
            option = i;
    }
    if (option < 0)
        return;
    d->eventTasks = 0;
    d->run(handlerOn(deck, selectOptions(*deck, select)[std::size_t(option)], "onpick"));
}

void PhoneAgent::tick(int tenths)
{
    if (!d->running() || d->noticeShown || d->timerLeft < 0 || tenths <= 0)
        return;
    d->timerLeft = qMax(0, d->timerLeft - tenths);
    d->view.screen.timerTenths = d->timerLeft;
    if (d->timerLeft > 0)
        return;
    d->leaveCard();  // a named timer's variable now says 0
    d->view.screen.timerTenths = -1;
    d->eventTasks = 0;
    d->run(d->cardHandler("ontimer"));
}

} // namespace phone
