#pragma once

#include "window/CommandActions.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class Edit;
class EventDialog;
class HyperlinkDialog;
class ImageDialog;
class InputFieldDialog;
class LineDialog;
class SelectDialog;
class SoftKeyDialog;
class SymbolsDialog;
class TableDialog;
class TimerDialog;

// The element dialogs, made once by the program.
struct MarkupDialogs {
    HyperlinkDialog *link = nullptr;
    InputFieldDialog *field = nullptr;
    SoftKeyDialog *softKey = nullptr;
    TimerDialog *timer = nullptr;
    EventDialog *event = nullptr;
    ImageDialog *image = nullptr;
    LineDialog *line = nullptr;
    SymbolsDialog *symbols = nullptr;
    TableDialog *table = nullptr;
    SelectDialog *select = nullptr;
};

// The tag commands and the launchers of the element dialogs.
class InsertCommands : public QObject
{
    Q_OBJECT

public:
    InsertCommands(QObject *parent, Edit &editor, CommandActions &actions, const MarkupDialogs &dialogs);

    // A ready-made tag: with a closing tag, the caret goes between the two.
    void insertTag(const QString &opening, const QString &closing);
    void insertDateTime();
    void insertEvent();
    void insertLine();
    void insertLink();
    void insertField();
    void insertButton();
    void insertImage();
    void insertTimer();
    void insertTable();
    void insertSelect();
    void showSymbols();

    // The clock the date and time command reads (replaceable for tests).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    // Writes a snippet over the editor's selection as one undo step.
    void insert(const QString &snippet);
    // Shows an element dialog modally and writes its markup if it is accepted.
    template<typename Dialog>
    void insertFrom(Dialog &dialog);

    Edit *m_editor;
    MarkupDialogs m_dialogs;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;
};
