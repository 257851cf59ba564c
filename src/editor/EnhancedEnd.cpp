/*
 * Gives End two stops on a single, non-rectangular selection. It steps back from the line end over
 * spaces and tabs to find where the text stops, then picks that point or the line end depending on
 * the caret.
 */
#include "editor/EnhancedEnd.h"

#include <Qsci/qsciscintilla.h>

#include <QKeyEvent>

bool EnhancedEnd::handle(QsciScintilla &sci, const QKeyEvent &event)
{
    // The keypad flag is dropped, so End on the keypad works the same way.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() != Qt::Key_End || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    if (sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS) != 1
        || sci.SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE))
        return false;

    const long caret = sci.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = sci.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret);
    const long start = sci.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long end = sci.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line);
    long afterText = end;
    while (afterText > start) {
        const long ch = sci.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, afterText - 1);
        if (ch != ' ' && ch != '\t')
            break;
        --afterText;
    }
    if (afterText == end)
        return false;

    const bool pastEnd = sci.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0) > 0;
    // For example, on "ab  " with the line starting at 0, afterText is 2 and end is 4. A caret at
    // 2 goes to 4, and a caret anywhere else, 4 included, goes to 2.
    const long target = caret == afterText && !pastEnd ? end : afterText;
    // With Shift only the caret moves, so the anchor stays and the selection extends.
    if (modifiers & Qt::ShiftModifier)
        sci.SendScintilla(QsciScintillaBase::SCI_SETCURRENTPOS, target);
    else
        sci.SendScintilla(QsciScintillaBase::SCI_SETEMPTYSELECTION, target);
    sci.SendScintilla(QsciScintillaBase::SCI_CHOOSECARETX);
    sci.SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    return true;
}
