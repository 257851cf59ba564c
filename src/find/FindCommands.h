#pragma once

#include "editor/EditSearch.h"
#include "find/SearchDialog.h"
#include "window/CommandActions.h"

#include <QObject>

class Edit;
class QWidget;

// Find, replace and go to line.
class FindCommands : public QObject
{
    Q_OBJECT

public:
    FindCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions);

    // Open the find or the replace window, made on first use and kept, with
    // its texts and options, for the rest of the run.
    void find();
    void replace();
    // F3: the last search again from the caret; with nothing searched yet, "Найти".
    void findAgain();
    // Asks for a line number and moves the caret there, keeping its column.
    void goToLine();

    // The windows, once made (for tests and the window's own checks).
    SearchDialog *findDialog() const { return m_find; }
    SearchDialog *replaceDialog() const { return m_replace; }

private:
    SearchDialog *makeDialog(SearchDialog::Kind kind);
    SearchDialog *m_last = nullptr;
    void findNext(SearchDialog *dialog);
    void replaceOne();
    void replaceEverything();
    static EditSearch::Query query(const SearchDialog *dialog);

    QWidget *m_mainWindow;
    Edit *m_editor;
    SearchDialog *m_find = nullptr;
    SearchDialog *m_replace = nullptr;
};
