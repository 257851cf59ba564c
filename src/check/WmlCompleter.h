#pragma once

#include <QObject>

class Edit;

// Offers the WML table's words as the user types: after "<", a space in a
// start tag, an attribute's opening quote, "&" and "$(" (see WmlCompletion).
class WmlCompleter : public QObject
{
    Q_OBJECT

public:
    WmlCompleter(Edit &editor, QObject *parent);

    // Shows what fits at the caret, if anything.
    void offer();

private:
    void typed(int character);

    Edit &m_editor;
};
