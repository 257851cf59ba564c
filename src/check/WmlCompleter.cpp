/*
 * Opens the editor's completion list when one of a few trigger characters is typed, asking
 * WmlCompletion what fits at the caret for the deck's own WML version; offer can also be called
 * directly.
 */
#include "check/WmlCompleter.h"

#include "editor/Edit.h"
#include "wml/core/WmlCompletion.h"

WmlCompleter::WmlCompleter(Edit &editor, QObject *parent) : QObject(parent), m_editor(editor)
{
    connect(&m_editor, &Edit::characterTyped, this, &WmlCompleter::typed);
}

void WmlCompleter::typed(int character)
{
    // A list that shows narrows itself as the user types on.
    if (m_editor.completionsShown())
        return;
    // The triggers: '(' serves "$(", and a space serves a start tag, while WmlCompletion::at
    // decides whether anything fits there.
    if (character == '<' || character == '&' || character == '(' || character == ' ' || character == '"' || character == '\'')
        offer();
}

void WmlCompleter::offer()
{
    const QByteArrayView text = m_editor.utf8View();
    const std::string_view deck(text.data(), std::size_t(text.size()));
    const qsizetype caret = m_editor.positionFromIndex(m_editor.caretIndex());
    const WmlCompletion::Choices choices = WmlCompletion::at(deck, caret, WmlCompletion::versionOf(deck));
    // Nothing is shown when no word fits.
    if (!choices.words.isEmpty())
        m_editor.showCompletions(int(choices.typed), choices.words);
}
