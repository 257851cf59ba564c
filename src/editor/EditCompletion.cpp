#include "editor/Edit.h"

#include <QStringList>

void Edit::showCompletions(int typed, const QStringList &words)
{
    if (words.isEmpty()) {
        SendScintilla(SCI_AUTOCCANCEL);
        return;
    }
    SendScintilla(SCI_AUTOCSETSEPARATOR, '\n');
    SendScintilla(SCI_AUTOCSETCHOOSESINGLE, 0UL);  // one word is offered, not put in
    SendScintilla(SCI_AUTOCSETAUTOHIDE, 1UL);      // typing past every word closes the list
    SendScintilla(SCI_AUTOCSETFILLUPS, "");
    SendScintilla(SCI_AUTOCSETORDER, SC_ORDER_PERFORMSORT);
    const QByteArray list = words.join(QLatin1Char('\n')).toUtf8();
    SendScintilla(SCI_AUTOCSHOW, static_cast<unsigned long>(typed), list.constData());
}

bool Edit::completionsShown() const
{
    return SendScintilla(SCI_AUTOCACTIVE) != 0;
}
