#pragma once

#include "editor/core/DocumentState.h"

#include <QObject>

#include <memory>

class DocumentFilePicker;
class QDragEnterEvent;
class QDropEvent;
class StatusMonitor;
class TMain;

// The document and its files: New, Open, Save, Save As, Exit, the close prompt,
// the command line, dropped files and the encoding conversions.
//
// No unsaved work is dropped without the save prompt, a document without a
// file is saved through Save As, and a file is replaced only once its new
// contents are completely written.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    explicit DocumentCommands(TMain &main);
    ~DocumentCommands() override;

    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N12Click();
    void UTF81Click();
    void ANSI1Click();
    void FormShow();
    // Whether the window may close.
    bool FormClose();
    void dragEnter(QDragEnterEvent *event);
    void drop(QDropEvent *event);

    // The encoding label "ANSI" or "UTF-8" with the enabled state of the conversions.
    void SetEncodingState(TextEncoding encoding);
    // The label of a document just read: "UTF-8" when the file's bytes pass
    // Encoding::isUtf8Text (tested while reading), otherwise "ANSI".
    void DetectEncoding(bool isUtf8Text);

    // The document: its file, encoding, folder marker and length as written.
    const DocumentState &state() const { return m_state; }
    StatusMonitor *statusMonitor() const { return m_status; }
    // Replaces the open and save dialogs (tests answer them this way).
    void setFilePicker(std::unique_ptr<DocumentFilePicker> picker);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool askToSave(bool ask);
    bool saveDocument();
    bool saveAs();
    bool writeTo(const QString &path);
    bool load(const QString &path);
    void openDropped(const QString &path);
    void setFile(const QString &path);
    void onEditorModified(int position, int type, int length);

    TMain &m_main;
    DocumentState m_state;
    std::unique_ptr<DocumentFilePicker> m_picker;
    StatusMonitor *m_status = nullptr;
};
