#pragma once

#include "phone/core/Limits.h"
#include "phone/core/PhoneScreen.h"
#include "phone/core/StepMeter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A WML 1.2 user agent: runs a deck the way a WAP phone does (cards,
// history, variables, tasks, events, timers, the template) and describes the
// result as a Screen. No widgets, no network, no clock of its own: the
// window feeds it key presses and timer ticks.
namespace phone {

// A deck's text as the phone is given it: its UTF-8 bytes, or only how many
// there are when they are more than a phone takes (kLargestDeck).
class DeckText
{
public:
    DeckText() = default;
    DeckText(const QString &text);  // implicit: any text is a deck's text
    // Copies the bytes only when the phone takes them.
    static DeckText fromUtf8(QByteArrayView utf8);
    // A deck known only by its size, larger than the phone takes.
    static DeckText tooLargeOf(qsizetype bytes);

    bool tooLarge() const { return m_size > kLargestDeck; }
    qsizetype size() const { return m_size; }
    const QByteArray &utf8() const { return m_utf8; }

private:
    QByteArray m_utf8;
    qsizetype m_size = 0;
};

// Whether an input takes `value`: its format, maxlength and emptyok.
bool inputAccepts(const Focusable &input, const QString &value);

class PhoneAgent
{
public:
    // Reads another deck named by a `go`: its text (same encoding detection
    // as Open, at most kLargestDeck bytes read), or nothing when it cannot be read.
    using DeckReader = std::function<std::optional<DeckText>(const QString &path)>;

    explicit PhoneAgent(DeckReader reader = {});  // empty: read files from disk
    ~PhoneAgent();
    // A copy goes on from the same state on its own; the decks are shared
    // and never change, so a copy may run on another thread.
    PhoneAgent(const PhoneAgent &other);
    PhoneAgent &operator=(const PhoneAgent &other);

    // Starts the deck from its first card with an empty context. `path` is
    // the deck's file, used to resolve relative addresses (may be empty).
    void start(const DeckText &text, const QString &path);
    // The same deck edited: stays on the current card if it still exists,
    // keeping the variables and the history; otherwise the first card.
    void reload(const DeckText &text);
    // From the first card with an empty context, from the last text given.
    void restart();

    const Screen &screen() const;

    void focusNext();
    void focusPrevious();
    // Puts the focus on that link or field, or on none with -1: the window
    // keeps it on what the user can see.
    void focus(int focusable);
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

    // What each step from now on may cost (see StepMeter). A step that
    // spends its whole budget outside a trial is given up, and the phone
    // says so over the card it was on.
    void setWorkLimit(const WorkLimit &limit);
    // Why the last step stopped before its end, if it did: the state is then
    // as it was before the step.
    std::optional<StepStopped::Why> stopped() const;
    // The work units the last step spent.
    qint64 lastWork() const;
    // What the phone had to cut or refuse, the oldest first (at most
    // kLongestLog entries); each also shows on the screen it happened on.
    const QStringList &log() const;

    // For the debugging view: what the deck did (entries, timers, gos with
    // their method, address and fields, prev, refresh, the loop guard), the
    // oldest first, at most kLongestLog; the variables as "name = value"
    // lines by name (long values cut); the history, the current card first.
    const QStringList &events() const;
    QStringList variableLines() const;
    QStringList historyLines() const;

private:
    template <typename Step>
    void perform(Step step);

    struct State;
    std::unique_ptr<State> d;
};

// Whether a WML input `format` ("*N", "3A", "NNN\\-NNNN", ...) accepts `value`.
bool formatAccepts(const QString &format, const QString &value);

} // namespace phone
