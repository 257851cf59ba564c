#pragma once

#include "phone/core/Address.h"
#include "phone/core/CardScreen.h"
#include "phone/core/Deck.h"
#include "phone/core/PhoneAgent.h"

#include <memory>
#include <string_view>
#include <vector>

// The user agent's state and the tasks that change it: what PhoneAgent's
// keys and ticks run.
namespace phone {

using DeckPtr = std::shared_ptr<const Deck>;

// A setvar or postfield evaluated; `cut` when its value was cut on the way.
struct Assignment {
    QString name;
    QString value;
    bool cut = false;
};
using Assignments = QList<Assignment>;

struct Place {
    DeckPtr deck;
    int card = 0;  // position in deck->cards()
    int node() const { return deck->cards()[std::size_t(card)]; }
};

// A task found for an event or a key: an element, or an address from an
// attribute such as onenterforward="#next".
struct Task {
    DeckPtr deck;
    int node = -1;
    QString href;
    bool some() const { return node >= 0 || !href.isNull(); }
};

// The go, prev, refresh or noop inside an element, or -1.
int taskChild(const Deck &deck, int node);
// The handler of an event on `owner` (a card, the template, an option).
Task handlerOn(const DeckPtr &deck, int owner, std::string_view type);

struct PhoneAgent::State {
    DeckReader reader;
    WorkLimit limit;
    std::optional<StepStopped::Why> stopped;  // of the last step
    qint64 work = 0;                           // spent by the last step
    QStringList log;
    QStringList events;          // what the deck did, for the debugging view (at most kLongestLog)
    QStringList notes;           // what this step had to cut, for the screen and the log
    DeckText text;
    QString path;
    DeckPtr deck;                // the deck given by start or reload, the last one that read well
    bool broken = false;         // the last text given cannot run (a problem, no cards): that is shown
    std::vector<Place> history;  // the current card last
    Variables variables;
    Picks picks;
    CardView view;
    Screen notice;               // a problem or no-network screen over the card
    bool noticeShown = false;
    int timerLeft = -1;          // tenths; -1 when no timer runs
    int moves = 0;               // cards entered, to tell whether a task went elsewhere
    int eventTasks = 0;          // since the user's last key

    bool running() const { return !broken && !history.empty(); }
    const Place &here() const { return history.back(); }

    Assignments evaluate(const Deck &deck, int task, std::string_view element) const;
    void assign(const Assignments &assignments);
    void run(const Task &task);
    void go(const DeckPtr &from, int node, const QString &href);
    bool showsDeck(const Address &address) const;
    void showLocalRequest(const Address &address, const DeckPtr &from, int node);
    Request request(const Deck &deck, int node, const QString &url) const;
    DeckPtr deckAt(const Address &address, const QString &href, const DeckPtr &from);
    void prev(const Assignments &assignments);
    void refresh(const Assignments &assignments);
    void enter(std::string_view event);
    void leaveCard();
    void startTimer();
    int timerNode() const { return here().deck->child(here().node(), "timer"); }
    void draw(bool keepFocus);
    void showNotice(Screen screen);
    // Reads a deck given by start or reload, or shows why it cannot run.
    DeckPtr readGiven(const DeckText &given);
    // The step's notes on the screen it ends on and in the log.
    void finishStep();
    bool replaceDeck(const DeckPtr &fresh);
    Task cardHandler(std::string_view type) const;
    void noteEvent(const QString &event);
    void noteGo(const Deck &deck, int node, const QString &url);
    QString cardName() const;
};

} // namespace phone
