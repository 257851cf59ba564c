#pragma once

#include <QMainWindow>
#include <QSet>
#include <span>

#include "editor/CommandTable.h"

class Edit;
class QLabel;
class QMenu;
class QToolBar;
class TViewW;
class TTimer;
class TSim;
class TPicture;
class TInfoFile;
class TGipers;
class TField;
class TEvents;
class TButtonV;
class TComBox;
class TAbout;
class TsError;
class TLine;
class TTable;
class DocumentCommands;
class EditCommands;
class InsertCommands;
class ToolCommands;
class OptionCommands;

// The dialogs of the program, created once each after the main window.
struct Forms {
    TViewW *viewW = nullptr;
    TTimer *timer = nullptr;
    TSim *sim = nullptr;
    TPicture *picture = nullptr;
    TInfoFile *infoFile = nullptr;
    TGipers *gipers = nullptr;
    TField *field = nullptr;
    TEvents *events = nullptr;
    TButtonV *buttonV = nullptr;
    TComBox *comBox = nullptr;
    TAbout *about = nullptr;
    TsError *sError = nullptr;
    TLine *line = nullptr;
    TTable *table = nullptr;
};

// The main window: menus, toolbars, the editor, its popup menu and the status
// panels. Commands are handled by the controllers it owns; it only wires them.
class TMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Creates the dialogs, once each, in the order start-up requires.
    void createForms();
    const Forms &forms() const { return m_forms; }

    Edit *editor() const { return m_edit; }
    // A command's action by its object name (menu item, toolbar button or popup item).
    QAction *action(const QString &name) const;
    QMenu *popupMenu() const { return m_popup; }
    QToolBar *generalToolbar() const { return m_generalBar; }
    QToolBar *wmlToolbar() const { return m_wmlBar; }
    // StatusBar0 to StatusBar4.
    QLabel *panel(int index) const;

    // Connects a menu item to its handler.
    template<typename Receiver, typename Method>
    void bind(const char *name, Receiver *receiver, Method method)
    {
        connect(action(QString::fromLatin1(name)), &QAction::triggered, receiver, [receiver, method] {
            (receiver->*method)();
        });
        m_bound.insert(QString::fromLatin1(name));
    }
    // Names of the menu items that have a handler.
    const QSet<QString> &boundCommands() const { return m_bound; }

    DocumentCommands *documentCommands() const { return m_documents; }

    // The file named on the command line, used when the window is first shown.
    void setCommandLineFile(const QString &path) { m_commandLineFile = path; }
    const QString &commandLineFile() const { return m_commandLineFile; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMenus();
    void buildToolbar(QToolBar *bar, std::span<const CommandTable::ButtonRow> rows, int lastDividerWidth);
    void buildPopup();
    void buildStatusBar();
    QAction *makeTwin(const QString &name, const QString &text, const QString &twinName, unsigned flags);

    Edit *m_edit = nullptr;
    QMenu *m_popup = nullptr;
    QToolBar *m_generalBar = nullptr;
    QToolBar *m_wmlBar = nullptr;
    QList<QLabel *> m_panels;
    QHash<QString, QAction *> m_actions;
    QSet<QString> m_bound;
    Forms m_forms;
    bool m_shown = false;
    QString m_commandLineFile;

    DocumentCommands *m_documents = nullptr;
    EditCommands *m_editing = nullptr;
    InsertCommands *m_inserting = nullptr;
    ToolCommands *m_tools = nullptr;
    OptionCommands *m_options = nullptr;
};
