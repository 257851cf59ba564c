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
    forms.bracketCheck = new BracketCheckDialog(parent);
    forms.markup.line = new LineDialog(parent);
    forms.markup.table = new TableDialog(parent);
    return forms;
}

} // namespace

Composition::Composition(const QString &commandLineFile, const QString &settingsPath)
    : m_settingsPath(settingsPath),
      m_window(std::make_unique<MainWindow>()),
      m_forms(createForms(m_window.get())),
      m_workbench(m_window->workbench())
{
    StandardShortcuts::apply(*m_workbench.actions);
    m_documents = new DocumentCommands(m_workbench, commandLineFile);
    m_editing = new EditCommands(m_workbench);
    m_view = new ViewCommands(m_workbench);
    m_finding = new FindCommands(m_workbench);
    m_printing = new PrintCommands(m_workbench, [this] { return m_documents->state().currentFile(); });
    m_inserting = new InsertCommands(m_workbench, m_forms.markup);
    m_tools = new ToolCommands(m_workbench, m_documents->state(), m_forms.tools);
    m_options = new OptionCommands(m_workbench);
    // The association's check mark comes from the settings; the desktop is not touched now.
    if (!m_settingsPath.isEmpty())
        m_workbench.action(CommandId::Association)->setChecked(SettingsFile::readOption(m_settingsPath));
    m_checks = new CheckCommands(m_workbench, m_documents->state(), *m_forms.bracketCheck);
    const DocumentState &document = m_documents->state();
    m_phone = new PhoneCommands(m_workbench, {[&document] { return document.text(); },
                                              [&document] { return document.hasFile() ? document.currentFile() : QString(); }});
    QObject::connect(m_workbench.editor, &Edit::textChanged, m_phone, &PhoneCommands::documentChanged);
}

void Composition::openHandedOver(const QString &path)
{
    MainWindow &window = *m_window;
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    m_documents->openNamed(path);
}

Composition::~Composition()
{
    saveSettings();
}

void Composition::saveSettings()
{
    if (m_settingsPath.isEmpty())
        return;
    if (!SettingsFile::writeOption(m_settingsPath, m_workbench.action(CommandId::Association)->isChecked()))
        Messages::error(nullptr, QStringLiteral("Unable to write to %1").arg(m_settingsPath));
}
