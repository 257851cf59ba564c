#pragma once

#include "document/core/DocumentState.h"
#include "document/core/RecoveryFile.h"
#include "text/core/TextFile.h"
#include "window/CommandActions.h"
#include "window/StatusPanels.h"

#include <QObject>

#include <memory>
#include <optional>

class DiskWatch;
class Edit;
class DocumentFilePicker;
class Recovery;
class QDragEnterEvent;
class QDropEvent;
class StatusMonitor;

// The document and its files: New, Open, Save, Save As, Exit, the close prompt,
// the command line, dropped files and the encoding conversions.
//
// No unsaved work is dropped without the save prompt, a document without a
// file is saved through Save As, and so is one whose file the user may not
// write, after the error; a file is replaced only once its new contents are
// completely written.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    // `commandLineFile` opens when the window is first shown, if the association option is on.
    DocumentCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, PanelWriter showInPanel,
                     const QString &commandLineFile = {});
    ~DocumentCommands() override;

    void newFile();
    void openFile();
    void saveFile();
    void saveFileAs();
    void exitProgram();
    void convertToUtf8();
    void convertToAnsi();
    void openCommandLineFile();
    // The close prompt: whether the window may close.
    bool mayClose();
    void dragEnter(QDragEnterEvent *event);
    void drop(QDropEvent *event);

    // The encoding label "ANSI" or "UTF-8" with the enabled state of the conversions.
    void setEncodingState(TextEncoding encoding);
    // The label of a document just read: "UTF-8" when the file's bytes pass
    // Encoding::isUtf8Text (tested while reading), otherwise "ANSI".
    void detectEncoding(bool isUtf8Text);

    // The document: its file, encoding, folder marker and length as written.
    const DocumentState &state() const { return m_state; }
    StatusMonitor *statusMonitor() const { return m_status; }
    Recovery *recovery() const { return m_recovery; }
    // Replaces the open and save dialogs (tests answer them this way).
    void setFilePicker(std::unique_ptr<DocumentFilePicker> picker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the folder marker says of the document's folder (see DocumentState).
    static inline const QString folderCleared = QStringLiteral("clear");
    static inline const QString folderReset = QStringLiteral("sbros");

    bool windowEvent(QEvent *event);
    bool askToSave(bool ask);
    bool saveDocument();
    bool saveAs();
    // Denied: the file, its folder or its disk may not be written; another name may do.
    enum class Written { Yes, No, Denied };
    Written writeTo(const QString &path);
    std::optional<TextFile::ReadResult> readText(const QString &path, std::optional<TextEncoding> encoding = {});
    bool load(const QString &path);
    void reload();
    bool restore(const QString &textPath, const RecoveryFile::Info &info);
    void openDropped(const QString &path);
    void setFile(const QString &path);
    void onEditorModified(qint64 position, qint64 length, bool inserting);

    QWidget *m_mainWindow;
    Edit *m_editor;
    CommandActions &m_actions;
    PanelWriter m_showInPanel;
    QString m_commandLineFile;
    bool m_shown = false;
    DocumentState m_state;
    std::unique_ptr<DocumentFilePicker> m_picker;
    StatusMonitor *m_status = nullptr;
    DiskWatch *m_disk = nullptr;
    Recovery *m_recovery = nullptr;
};
