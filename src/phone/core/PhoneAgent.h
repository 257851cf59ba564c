#pragma once

#include "phone/core/PhoneScreen.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// A WML 1.2 user agent: runs a deck the way a WAP phone does (cards,
// history, variables, tasks, events, timers, the template) and describes the
// result as a Screen. No widgets, no network, no clock of its own: the
// window feeds it key presses and timer ticks.
namespace phone {

class PhoneAgent
{
public:
    // Reads another deck named by a `go`: its text (same encoding detection
    // as Open), or nothing when it cannot be read.
    using DeckReader = std::function<std::optional<QString>(const QString &path)>;

    explicit PhoneAgent(DeckReader reader = {});  // empty: read files from disk
    ~PhoneAgent();
    PhoneAgent(const PhoneAgent &) = delete;
    PhoneAgent &operator=(const PhoneAgent &) = delete;

    // Starts the deck from its first card with an empty context. `path` is
    // the deck's file, used to resolve relative addresses (may be empty).
    void start(const QString &text, const QString &path);
    // The same deck edited: stays on the current card if it still exists,
    // keeping the variables and the history; otherwise the first card.
    void reload(const QString &text);
    // From the first card with an empty context, from the last text given.
    void restart();

    const Screen &screen() const;

    void focusNext();
    void focusPrevious();
    // Follows the focused link; for an input or a select the window opens
    // its editor and reports the result with setInput / choose.
    void select();
    void softKey(int index);  // an index into screen().softKeys
    void back();              // the phone's back key: prev

    // False when the value breaks the input's format, maxlength or emptyok;
    // nothing changes then.
    bool setInput(int focusable, const QString &value);
    // Runs the onpick of the option picked (in a multiple select, of the first one that changed).
    void choose(int focusable, const QList<int> &chosen);

    // Time passes: counts the card's timer down, runs ontimer at zero. The
    // window does not tick while the user is in an input's editor.
    void tick(int tenths);

    QString variable(const QString &name) const;

private:
    struct State;
    std::unique_ptr<State> d;
};

// Whether a WML input `format` ("*N", "3A", "NNN\\-NNNN", ...) accepts `value`.
bool formatAccepts(const QString &format, const QString &value);

} // namespace phone
