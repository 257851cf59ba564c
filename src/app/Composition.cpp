/*
 * Builds the program's object graph: a MainWindow held by unique_ptr, every dialog created once as
 * its child, and one command controller per area, each given the window, editor, actions and forms
 * it uses. m_forms is initialised from m_window, which works only if m_window is declared before
 * m_forms. DocumentCommands is created before the printing, tool, check and phone controllers
 * because they take its state. With a settings path, the association check mark is read here and
 * written back on destruction.
 */
#include "app/Composition.h"

#include "app/OptionCommands.h"
#include "app/core/SettingsFile.h"
#include "check/BracketCheckDialog.h"
#include "check/CheckCommands.h"
#include "document/DocumentCommands.h"
#include "editing/EditCommands.h"
#include "editing/ViewCommands.h"
#include "editor/Edit.h"
#include "find/FindCommands.h"
#include "markup/InsertCommands.h"
#include "markup/dialogs/EventDialog.h"
#include "markup/dialogs/HyperlinkDialog.h"
#include "markup/dialogs/ImageDialog.h"
#include "markup/dialogs/InputFieldDialog.h"
#include "markup/dialogs/LineDialog.h"
#include "markup/dialogs/SelectDialog.h"
#include "markup/dialogs/SoftKeyDialog.h"
#include "markup/dialogs/SymbolsDialog.h"
#include "markup/dialogs/TableDialog.h"
#include "markup/dialogs/TimerDialog.h"
#include "phone/PhoneCommands.h"
#include "platform/Messages.h"
#include "print/PrintCommands.h"
#include "tools/AboutDialog.h"
#include "tools/FileInfoDialog.h"
#include "tools/PreviewDialog.h"
#include "tools/ToolCommands.h"
#include "window/CommandIds.h"
#include "window/MainWindow.h"
#include "window/StandardShortcuts.h"

namespace {

// Each dialog once, in this order, as children of the main window.
Forms createForms(QWidget *parent)
{
    Forms forms;
    forms.tools.preview = new PreviewDialog(parent);
    forms.markup.timer = new TimerDialog(parent);
    forms.markup.symbols = new SymbolsDialog(parent);
    forms.markup.image = new ImageDialog(parent);
    forms.tools.fileInfo = new FileInfoDialog(parent);
    forms.markup.link = new HyperlinkDialog(parent);
    forms.markup.field = new InputFieldDialog(parent);
    forms.markup.event = new EventDialog(parent);
    forms.markup.softKey = new SoftKeyDialog(parent);
    forms.markup.select = new SelectDialog(parent);
    forms.tools.about = new AboutDialog(parent);
    // The bracket check dialog sits outside the markup and tools groups because it goes to
    // CheckCommands.
    forms.bracketCheck = new BracketCheckDialog(parent);
    forms.markup.line = new LineDialog(parent);
    forms.markup.table = new TableDialog(parent);
    return forms;
}

} // namespace

// An empty settingsPath turns off both reading and writing of the association option.
Composition::Composition(const QString &commandLineFile, const QString &settingsPath)
    : m_settingsPath(settingsPath),
      m_window(std::make_unique<MainWindow>()),
      m_forms(createForms(m_window.get()))
{
    // Each controller gets what it uses: the window as parent of its dialogs,
    // the editor, the actions it binds, and its own dialogs.
    MainWindow *window = m_window.get();
    Edit &editor = *window->editor();
    CommandActions &actions = window->actions();
    // The standard shortcuts go onto the actions before any controller receives them.
    StandardShortcuts::apply(actions);
    m_documents = new DocumentCommands(window, editor, actions, window->panelWriter(), commandLineFile);
    m_editing = new EditCommands(editor, actions, window);
    m_view = new ViewCommands(window, editor, actions, {window->generalToolbar(), window->wmlToolbar(), window->statusBar()});
    m_finding = new FindCommands(window, editor, actions);
    // The lambda asks for the current file each time it runs, so printing follows whichever file
    // is open by then.
    m_printing = new PrintCommands(window, editor, actions, [this] { return m_documents->state().currentFile(); });
    m_inserting = new InsertCommands(window, editor, actions, m_forms.markup);
    m_tools = new ToolCommands(window, actions, m_documents->state(), m_forms.tools);
    m_options = new OptionCommands(window, actions);
    // The association's check mark comes from the settings; the desktop is not touched now.
    if (!m_settingsPath.isEmpty())
        actions.action(CommandId::Association)->setChecked(SettingsFile::readOption(m_settingsPath));
    m_checks = new CheckCommands(window, editor, actions, m_documents->state(), *m_forms.bracketCheck);
    const DocumentState &document = m_documents->state();
    // Both lambdas hold document by reference and read it on every call; the file getter gives an
    // empty string while the document has no file.
    m_phone = new PhoneCommands(window, actions,
                                {[&document] { return document.text(); },
                                 [&document] { return document.hasFile() ? document.currentFile() : QString(); }});
    // Every edit of the editor's text notifies the phone controller.
    QObject::connect(&editor, &Edit::textChanged, m_phone, &PhoneCommands::documentChanged);
}

Composition::~Composition()
{
    // The destructor body runs before the members are destroyed, so m_window and its action still
    // exist when saveSettings reads them.
    saveSettings();
}

void Composition::saveSettings()
{
    if (m_settingsPath.isEmpty())
        return;
    // A failed write is reported in a message box with no parent window.
    if (!SettingsFile::writeOption(m_settingsPath, m_window->action(CommandId::Association)->isChecked()))
        Messages::error(nullptr, QStringLiteral("Unable to write to %1").arg(m_settingsPath));
}
