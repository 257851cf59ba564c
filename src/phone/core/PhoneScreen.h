#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What the phone shows after each step of the deck: plain data, so the user
// agent is tested without widgets and the window only draws it.
namespace phone {

enum Style : unsigned {
    Plain = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Big = 8,
    Small = 16,
    Emphasis = 32,  // <em>, drawn as italic
    Strong = 64,    // <strong>, drawn as bold
};

enum class Align { Left, Center, Right };

struct Item {
    enum class Kind { Text, Link, Image, Input, Select };
    Kind kind = Kind::Text;
    QString text;       // Text and Link: the words; Image: its alt; Input: the shown value
                        // (stars for a password); Select: the chosen options' texts
    unsigned style = Plain;
    int focus = -1;     // Link, Input, Select: its index in Screen::focusables
    QString imagePath;  // Image: the file, resolved against the deck; empty when there is none
    int cell = -1;      // inside a table row: the column, from 0
};

struct Line {
    QList<Item> items;
    Align align = Align::Left;
    bool tableRow = false;
    bool nowrap = false;  // mode="nowrap": one line, scrolled sideways when its focus needs it
    int columns = 0;     // tableRow: the table's column count
};

// Something up/down moves between and select activates.
struct Focusable {
    enum class Kind { Link, Input, Select };
    Kind kind = Kind::Link;
    int line = 0;        // where it is drawn
    QString title;       // Input and Select: the title the editor shows, may be empty
    QString accessKey;   // the keypad key that acts on it, empty without (or in a WML 1.1 deck)
    // Input
    QString name;        // the variable it fills
    QString value;
    QString format;
    int maxLength = 0;   // 0: no limit
    bool emptyOk = true;
    bool password = false;
    // Select
    bool multiple = false;
    QList<QString> options;   // the option texts
    QList<int> chosen;        // indexes of the chosen options
};

struct SoftKey {
    QString type;   // accept, prev, options, help, reset, delete, unknown, or a vendor type
    QString label;  // what the key shows ("Назад" for prev without a label)
    bool fromTemplate = false;
};

// What would go to the network, on the no-network screen.
struct Request {
    QString method;   // "GET" or "POST"
    QString address;  // absolute; for GET with the fields in its query
    QList<std::pair<QString, QString>> fields;  // the postfields, names and values
};

struct Screen {
    QString title;                 // the card's title (or the deck's first problem caption)
    QList<Line> lines;
    QList<Focusable> focusables;
    int focused = -1;              // index in focusables, -1 when none
    QList<SoftKey> softKeys;       // in document order; accept goes on the left key
    bool canGoBack = false;        // the history holds an earlier card
    int timerTenths = -1;          // tenths of a second left on the card's timer, -1 without
    // Not a card: a problem in the deck (with its line) or a request that
    // would go to the network; `lines` then explain it.
    enum class State { Card, Problem, NoNetwork, Empty };
    State state = State::Empty;
    int problemLine = 0;           // Problem: the line of the deck it is on, 0 when none
    Request request;               // NoNetwork: what would have been sent
    // What the phone had to cut to show this screen (a variable's value,
    // the card's text), or a deck it refused: shown above the card.
    QStringList notices;
};

} // namespace phone
