#include "app/Composition.h"

#include "app/OptionCommands.h"
#include "app/core/SettingsFile.h"
#include "editor/DocumentCommands.h"
#include "editor/Edit.h"
#include "editor/EditCommands.h"
#include "editor/FindCommands.h"
#include "editor/PrintCommands.h"
#include "editor/StandardShortcuts.h"
#include "editor/TMain.h"
#include "editor/ViewCommands.h"
#include "markup/InsertCommands.h"
#include "markup/TButtonV.h"
#include "markup/TComBox.h"
#include "markup/TEvents.h"
#include "markup/TField.h"
#include "markup/TGipers.h"
#include "markup/TLine.h"
#include "markup/TPicture.h"
#include "markup/TSim.h"
#include "markup/TTable.h"
#include "markup/TTimer.h"
#include "platform/Messages.h"
#include "tools/CheckCommands.h"
#include "tools/PhoneCommands.h"
#include "tools/TAbout.h"
#include "tools/TInfoFile.h"
#include "tools/TViewW.h"
#include "tools/TsError.h"
#include "tools/ToolCommands.h"

namespace {

// Each dialog once, in this order, as children of the main window.
Forms createForms(QWidget *parent)
{
    Forms forms;
    forms.viewW = new TViewW(parent);
    forms.timer = new TTimer(parent);
    forms.sim = new TSim(parent);
    forms.picture = new TPicture(parent);
    forms.infoFile = new TInfoFile(parent);
    forms.gipers = new TGipers(parent);
    forms.field = new TField(parent);
    forms.events = new TEvents(parent);
    forms.buttonV = new TButtonV(parent);
    forms.comBox = new TComBox(parent);
    forms.about = new TAbout(parent);
    forms.sError = new TsError(parent);
    forms.line = new TLine(parent);
    forms.table = new TTable(parent);
    return forms;
}

} // namespace

Composition::Composition(const QString &commandLineFile, const QString &settingsPath)
    : m_settingsPath(settingsPath),
      m_window(std::make_unique<TMain>()),
      m_forms(createForms(m_window.get())),
      m_workbench(m_window->workbench(m_forms))
{
    StandardShortcuts::apply(*m_workbench.actions);
    m_documents = new DocumentCommands(m_workbench, commandLineFile);
    m_editing = new EditCommands(m_workbench);
    m_view = new ViewCommands(m_workbench);
    m_finding = new FindCommands(m_workbench);
    m_printing = new PrintCommands(m_workbench, [this] { return m_documents->state().currentFile(); });
    m_inserting = new InsertCommands(m_workbench);
    m_tools = new ToolCommands(m_workbench, m_documents->state());
    m_options = new OptionCommands(m_workbench);
    // The association's check mark comes from the settings; the desktop is not touched now.
    if (!m_settingsPath.isEmpty())
        m_workbench.action("wml3")->setChecked(SettingsFile::readOption(m_settingsPath));
    m_checks = new CheckCommands(m_workbench);
    const DocumentState &document = m_documents->state();
    m_phone = new PhoneCommands(m_workbench, {[&document] { return document.text(); },
                                              [&document] { return document.hasFile() ? document.currentFile() : QString(); }});
    QObject::connect(m_workbench.editor, &QsciScintilla::textChanged, m_phone, &PhoneCommands::documentChanged);
}

Composition::~Composition()
{
    saveSettings();
}

void Composition::saveSettings()
{
    if (m_settingsPath.isEmpty())
        return;
    if (!SettingsFile::writeOption(m_settingsPath, m_workbench.action("wml3")->isChecked()))
        Messages::error(nullptr, QStringLiteral("Unable to write to %1").arg(m_settingsPath));
}
