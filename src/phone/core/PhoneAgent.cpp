/*
 * Drives a deck on the simulated phone, holding everything in one State behind d, so copying the
 * agent copies all of it. Every user action runs through perform. perform snapshots the State,
 * runs the action under a StepMeter, restores the snapshot if StepStopped escapes, and otherwise
 * finishes the step. DeckText carries a deck's UTF-8 bytes with their size, and keeps only the
 * size for a deck that is too large.
 */
#include "phone/core/PhoneAgent.h"

#include "phone/core/AgentState.h"
#include "phone/core/DeckFile.h"
#include "phone/core/NoticeScreens.h"

#include <QSet>

namespace phone {

DeckText::DeckText(const QString &text) : m_utf8(text.toUtf8()), m_size(m_utf8.size())
{
    // A text over the limit keeps only its byte count, as tooLargeOf does.
    if (tooLarge())
        m_utf8.clear();
}

DeckText DeckText::fromUtf8(QByteArrayView utf8)
{
    // The size is checked before copying, so an oversized buffer is never duplicated.
    if (utf8.size() > kLargestDeck)
        return tooLargeOf(utf8.size());
    DeckText text;
    text.m_utf8 = utf8.toByteArray();
    text.m_size = utf8.size();
    return text;
}

DeckText DeckText::tooLargeOf(qsizetype bytes)
{
    DeckText text;
    text.m_size = bytes;
    return text;
}

PhoneAgent::PhoneAgent(DeckReader reader) : d(std::make_unique<State>())
{
    // Without a reader, the agent reads other deck files from disk.
    d->reader = reader ? std::move(reader) : DeckReader(readFromDisk);
}

PhoneAgent::~PhoneAgent() = default;

PhoneAgent::PhoneAgent(const PhoneAgent &other) : d(std::make_unique<State>(*other.d)) {}

PhoneAgent &PhoneAgent::operator=(const PhoneAgent &other)
{
    // Copies into the existing State, skipping the case where an agent is assigned to itself.
    if (this != &other)
        *d = *other.d;
    return *this;
}

// Runs one step under the work limit. A step that cannot go on leaves the
// state as it was; one that spent its whole budget outside a trial is given
// up with a notice over the card, since a deck that asks for that much never ends well.
template <typename Step>
void PhoneAgent::perform(Step step)
{
    // The whole State is copied before each step, so a stopped step can be undone completely.
    State before = *d;
    const StepMeter meter(d->limit);
    std::optional<StepStopped::Why> stopped;
    try {
        step();
    } catch (const StepStopped &stop) {
        stopped = stop.why;
    }
    if (stopped) {
        *d = std::move(before);
        if (*stopped == StepStopped::Why::Budget && !d->limit.trial) {
            const QString why = QStringLiteral("Колода требует слишком много работы: телефон прервал её на этом шаге");
            d->showNotice(problemScreen(why, 0));
            d->log.append(why);  // the screen says it already
            // Cleared so that the notice stays up and the step is finished like a normal one.
            stopped.reset();
        }
    }
    // Both values are recorded even for an undone step, for stopped() and lastWork().
    d->stopped = stopped;
    d->work = meter.spent();
    if (!stopped)
        d->finishStep();
}

void PhoneAgent::setWorkLimit(const WorkLimit &limit) { d->limit = limit; }

std::optional<StepStopped::Why> PhoneAgent::stopped() const { return d->stopped; }

qint64 PhoneAgent::lastWork() const { return d->work; }

const QStringList &PhoneAgent::log() const { return d->log; }

const QStringList &PhoneAgent::events() const { return d->events; }

QStringList PhoneAgent::variableLines() const
{
    QStringList lines;
    const QHash<QString, QString> &all = d->variables.all();
    for (auto it = all.begin(); it != all.end(); ++it)
        lines << it.key() + QStringLiteral(" = ") + cutText(it.value(), kLongestShownValue);
    // QHash order is arbitrary, so the lines are sorted to keep them stable between calls.
    lines.sort();
    return lines;
}

QStringList PhoneAgent::historyLines() const
{
    QStringList lines;
    // Newest first. A card without an id shows its place counting from 1, so card 0 appears as
    // number 1.
    for (auto place = d->history.rbegin(); place != d->history.rend(); ++place) {
        const QString id = place->deck->cardId(place->card);
        QString line = id.isEmpty() ? QStringLiteral("карточка %1").arg(place->card + 1) : u'#' + id;
        if (place->deck != d->deck && !place->deck->path().isEmpty())
            line += QStringLiteral("  (%1)").arg(place->deck->path());
        lines << line;
    }
    return lines;
}

void PhoneAgent::start(const DeckText &text, const QString &path)
{
    perform([&] {
        d->text = text;
        d->path = path;
        d->history.clear();
        d->variables.clear();
        d->picks.clear();
        d->timerLeft = -1;
        d->noticeShown = false;
        d->eventTasks = 0;
        // An unreadable deck leaves the history empty, and no card is entered.
        d->deck = d->readGiven(text);
        if (!d->deck)
            return;
        d->history.push_back({d->deck, 0});
        d->enter("onenterforward");
    });
}

void PhoneAgent::restart()
{
    // Copied first, so start is not handed references into the state it overwrites and may
    // restore.
    const DeckText text = d->text;
    const QString path = d->path;
    start(text, path);
}

const Screen &PhoneAgent::screen() const { return d->noticeShown ? d->notice : d->view.screen; }

QString PhoneAgent::variable(const QString &name) const { return d->variables.value(name); }

void PhoneAgent::reload(const DeckText &text)
{
    perform([&] {
        d->text = text;
        const DeckPtr fresh = d->readGiven(text);
        if (!fresh)
            return;  // the history and the variables wait for a text that runs
        // Read before replaceDeck, so a timer the fresh deck newly gives the card can be told
        // apart from one that is already counting.
        const bool hadTimer = !d->history.empty() && d->timerNode() >= 0;
        const bool stays = d->replaceDeck(fresh);
        d->eventTasks = 0;
        // When replaceDeck reports that the place does not stay, the fresh deck opens at its first
        // card, as if entered forward.
        if (!stays) {
            d->history.push_back({fresh, 0});
            return d->enter("onenterforward");
        }
        d->picks.clear();
        // A card that lost its timer stops counting, one that gained a timer starts it, and one
        // that had a timer keeps its remaining time.
        if (d->timerNode() < 0)
            d->timerLeft = -1;
        else if (!hadTimer)
            d->startTimer();
        d->draw(true);
    });
}

void PhoneAgent::focusNext()
{
    perform([&] {
        Screen &screen = d->view.screen;
        // Focus stops at the last focusable instead of wrapping, and it does not move while a
        // notice is shown.
        if (!d->noticeShown && screen.focused + 1 < screen.focusables.size())
            ++screen.focused;
    });
}

void PhoneAgent::focusPrevious()
{
    perform([&] {
        Screen &screen = d->view.screen;
        if (!d->noticeShown && screen.focused > 0)
            --screen.focused;
    });
}

void PhoneAgent::focus(int focusable)
{
    perform([&] {
        Screen &screen = d->view.screen;
        // -1 is accepted and leaves nothing focused.
        if (!d->noticeShown && focusable >= -1 && focusable < screen.focusables.size())
            screen.focused = focusable;
    });
}

void PhoneAgent::select()
{
    perform([&] {
        const int focused = d->view.screen.focused;
        if (!d->running() || d->noticeShown || focused < 0)
            return;
        // The event task count is reset to 0 at each user action that can run tasks.
        d->eventTasks = 0;
        const int node = d->view.focusNodes[std::size_t(focused)];
        const DeckPtr deck = d->here().deck;
        // A link goes to its href and an anchor runs its task; any other node does nothing here.
        if (deck->is(node, "a"))
            d->go(deck, -1, deck->attribute(node, "href"));
        else if (deck->is(node, "anchor"))
            d->run({deck, taskChild(*deck, node), {}});
    });
}

void PhoneAgent::softKey(int index)
{
    perform([&] {
        if (d->noticeShown) {
            // On a notice, soft key 0 dismisses it and any other key leaves it up.
            d->noticeShown = index != 0;
            return;
        }
        if (!d->running() || index < 0 || index >= int(d->view.keyNodes.size()))
            return;
        d->eventTasks = 0;
        const DeckPtr deck = d->here().deck;
        d->run({deck, taskChild(*deck, d->view.keyNodes[std::size_t(index)]), {}});
    });
}

void PhoneAgent::back()
{
    perform([&] {
        // Back first dismisses a notice, and returns through the history only when none is shown.
        if (d->noticeShown) {
            d->noticeShown = false;
            return;
        }
        if (!d->running())
            return;
        d->eventTasks = 0;
        d->prev({});
    });
}

bool inputAccepts(const Focusable &input, const QString &value)
{
    // Example: with format "*N", "12" passes, "1a" fails, and "" passes the format but still needs
    // emptyOk.
    return input.kind == Focusable::Kind::Input && formatAccepts(input.format, value) &&
           (input.maxLength <= 0 || value.size() <= input.maxLength) && (!value.isEmpty() || input.emptyOk);
}

bool PhoneAgent::setInput(int focusable, const QString &value)
{
    const Screen &screen = d->view.screen;
    // Checked before perform, so a refused value returns false without running a step.
    if (!d->running() || d->noticeShown || focusable < 0 || focusable >= screen.focusables.size() ||
        !inputAccepts(screen.focusables[focusable], value))
        return false;
    perform([&] {
        const QString name = d->view.screen.focusables[focusable].name;
        // A name that is not a valid variable name stores nothing, yet the card is still redrawn.
        if (isVariableName(name))
            d->variables.insert(name, value);
        d->draw(true);
    });
    return true;
}

void PhoneAgent::choose(int focusable, const QList<int> &chosen)
{
    perform([&] {
        const Screen &screen = d->view.screen;
        if (!d->running() || d->noticeShown || focusable < 0 || focusable >= screen.focusables.size())
            return;
        const Focusable f = screen.focusables[focusable];
        if (f.kind != Focusable::Kind::Select)
            return;
        const DeckPtr deck = d->here().deck;
        const int select = d->view.focusNodes[std::size_t(focusable)];
        // A single select keeps only the first index passed.
        storeChoice(*deck, select, f.multiple ? chosen : chosen.mid(0, 1), d->variables, d->picks);
        const QList<int> list = d->picks.value(select);
        const QSet<int> picked(list.begin(), list.end());
        const QSet<int> before(f.chosen.begin(), f.chosen.end());
        d->draw(true);
        // onpick: the option picked in a single select, the first one that changed in a multiple one.
        int option = -1;
        // Example: a multiple select chosen {1,3} before and {1,2} after runs the onpick of option
        // 2, the first option whose mark changed.
        for (int i = 0; i < f.options.size() && option < 0; ++i) {
            if (f.multiple ? picked.contains(i) != before.contains(i) : picked.contains(i))
                option = i;
        }
        if (option < 0)
            return;
        d->eventTasks = 0;
        d->run(handlerOn(deck, selectOptions(*deck, select)[std::size_t(option)], "onpick"));
    });
}

void PhoneAgent::tick(int tenths)
{
    perform([&] {
        if (!d->running() || d->noticeShown || d->timerLeft < 0 || tenths <= 0)
            return;
        // Example: with 15 tenths left, a tick of 20 gives 0, which fires the timer; with 20 left,
        // a tick of 5 gives 15 and only updates the countdown.
        d->timerLeft = qMax(0, d->timerLeft - tenths);
        d->view.screen.timerTenths = d->timerLeft;
        if (d->timerLeft > 0)
            return;
        d->leaveCard();  // a named timer's variable now says 0
        // -1 hides the countdown once the timer has fired.
        d->view.screen.timerTenths = -1;
        d->eventTasks = 0;
        d->noteEvent(QStringLiteral("ontimer: ") + d->cardName());
        d->run(d->cardHandler("ontimer"));
    });
}

} // namespace phone
