#pragma once

#include "markup/InsertCommands.h"
#include "tools/ToolCommands.h"

class BracketCheckDialog;
class CheckCommands;
class DocumentCommands;
class EditCommands;
class FindCommands;
class InsertCommands;
class OptionCommands;
class PhoneCommands;
class PrintCommands;
class MainWindow;
class ToolCommands;
class ViewCommands;

// The dialogs of the program, created once each after the main window.
struct Forms {
    MarkupDialogs markup;
    ToolDialogs tools;
    BracketCheckDialog *bracketCheck = nullptr;
};

// The program put together: the main window, then its forms in the order
// start-up requires, then the controllers that handle its commands.
class Composition
{
public:
    // `settingsPath`: the settings file, read now and written when the program
    // ends; none when empty (tests that need no settings).
    explicit Composition(const QString &commandLineFile = {}, const QString &settingsPath = {});
    ~Composition();
    Composition(const Composition &) = delete;
    Composition &operator=(const Composition &) = delete;

    MainWindow &window() const { return *m_window; }
    const Forms &forms() const { return m_forms; }

    DocumentCommands &documents() const { return *m_documents; }
    EditCommands &editing() const { return *m_editing; }
    ViewCommands &view() const { return *m_view; }
    FindCommands &finding() const { return *m_finding; }
    PrintCommands &printing() const { return *m_printing; }
    InsertCommands &inserting() const { return *m_inserting; }
    ToolCommands &tools() const { return *m_tools; }
    OptionCommands &options() const { return *m_options; }
    CheckCommands &checks() const { return *m_checks; }
    PhoneCommands &phone() const { return *m_phone; }

private:
    void saveSettings();

    QString m_settingsPath;
    std::unique_ptr<MainWindow> m_window;
    Forms m_forms;
    // Owned by the window, as its children.
    DocumentCommands *m_documents = nullptr;
    EditCommands *m_editing = nullptr;
    ViewCommands *m_view = nullptr;
    FindCommands *m_finding = nullptr;
    PrintCommands *m_printing = nullptr;
    InsertCommands *m_inserting = nullptr;
    ToolCommands *m_tools = nullptr;
    OptionCommands *m_options = nullptr;
    CheckCommands *m_checks = nullptr;
    PhoneCommands *m_phone = nullptr;
};
