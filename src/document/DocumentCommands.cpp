#include "document/DocumentCommands.h"

#include "document/DiskWatch.h"
#include "document/Recovery.h"
#include "document/StatusMonitor.h"
#include "editor/Edit.h"
#include "platform/DialogFilePicker.h"
#include "platform/Messages.h"
#include "text/core/Encoding.h"
#include "text/core/FileNames.h"
#include "text/core/SafeSave.h"
#include "text/core/TextFile.h"
#include "window/CommandIds.h"
#include "wml/core/Skeletons.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>

DocumentCommands::DocumentCommands(QWidget *mainWindow, Edit &editor, CommandActions &actions, PanelWriter showInPanel,
                                   const QString &commandLineFile)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_editor(&editor), m_actions(actions),
      m_showInPanel(std::move(showInPanel)), m_commandLineFile(commandLineFile),
      m_picker(std::make_unique<DialogFilePicker>())
{
    actions.bind(CommandId::NewDocument, this, &DocumentCommands::newFile);
    actions.bind(CommandId::Open, this, &DocumentCommands::openFile);
    actions.bind(CommandId::Save, this, &DocumentCommands::saveFile);
    actions.bind(CommandId::SaveAs, this, &DocumentCommands::saveFileAs);
    actions.bind(CommandId::Exit, this, &DocumentCommands::exitProgram);
    actions.bind(CommandId::ToUtf8, this, &DocumentCommands::convertToUtf8);
    actions.bind(CommandId::ToAnsi, this, &DocumentCommands::convertToAnsi);

    Edit *edit = &editor;
    m_state.setTextSource(
        [edit] { return edit->utf8View(); },
        // Only the range is made contiguous, so typing in the middle moves no more than it must.
        [edit](qint64 position, qint64 length) { return edit->rangeView(position, length); },
        [edit](qint64 position) { return edit->isFileByte(position); });
    m_state.recount();
    connect(edit, &Edit::textAboutToChange, this, &DocumentCommands::onEditorModified);
    // Files dropped on the editor open as documents instead of being inserted as text.
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
    // The window's first showing, its closing and files dropped on it.
    mainWindow->installEventFilter(this);

    m_showInPanel(StatusPanel::FileName, m_state.fileName());
    m_status = new StatusMonitor(mainWindow, editor, m_showInPanel, m_state, this);

    m_disk = new DiskWatch(mainWindow, [edit] { return edit->isDocumentModified(); }, [this] { reload(); });
    m_recovery = new Recovery(mainWindow, *edit, m_state,
                              [mainWindow](const QString &text) { Messages::warning(mainWindow, text); });
}

DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::setFilePicker(std::unique_ptr<DocumentFilePicker> picker)
{
    m_picker = std::move(picker);
}

// Counted from the "before" notifications: they always come, while the editor
// may hold back the ones after the change (see Edit).
void DocumentCommands::onEditorModified(qint64 position, qint64 length, bool inserting)
{
    if (inserting)
        m_state.textInserting(position, length);
    else
        m_state.textDeleting(position, length);
}

void DocumentCommands::setEncodingState(TextEncoding encoding)
{
    m_state.setEncoding(encoding);
    m_showInPanel(StatusPanel::Encoding, m_state.encodingLabel());
    m_actions.action(CommandId::ToUtf8)->setEnabled(encoding != TextEncoding::Utf8);
    m_actions.action(CommandId::ToAnsi)->setEnabled(encoding != TextEncoding::Ansi);
    // The same characters take a different number of bytes.
    m_status->updateSize();
}

void DocumentCommands::detectEncoding(bool isUtf8Text)
{
    setEncodingState(isUtf8Text ? TextEncoding::Utf8 : TextEncoding::Ansi);
}

void DocumentCommands::setFile(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        m_state.clearFile();
    else
        m_state.setFile(path);
    m_showInPanel(StatusPanel::FileName, m_state.fileName());
}

// The save prompt, when `ask`. False when the command must stop: "Отмена",
// or "Да" and the document could not be saved.
bool DocumentCommands::askToSave(bool ask)
{
    if (!ask)
        return true;
    switch (Messages::confirm(m_mainWindow, QStringLiteral("Сохранить изменения в ") + m_state.fileName() + QStringLiteral(" ?"))) {
    case Messages::Answer::Yes:
        return saveDocument();
    case Messages::Answer::No:
        return true;
    case Messages::Answer::Cancel:
        break;
    }
    return false;
}

// Save: a document without a file goes through Save As, and so does one
// whose file another program changed, when the user would rather not
// overwrite it, and one whose file the user may not write, after the error.
bool DocumentCommands::saveDocument()
{
    if (!m_state.hasFile())
        return saveAs();
    switch (m_disk->confirmOverwrite()) {
    case Messages::Answer::Yes: {
        const Written written = writeTo(m_state.currentFile());
        return written == Written::Denied ? saveAs() : written == Written::Yes;
    }
    case Messages::Answer::No:
        return saveAs();
    case Messages::Answer::Cancel:
        break;
    }
    return false;
}

// The file as another program left it; the document then matches its file.
void DocumentCommands::reload()
{
    if (load(m_state.currentFile()))
        m_editor->markSaved();
}

// A name the user may not write to is asked for again.
bool DocumentCommands::saveAs()
{
    for (;;) {
        QString path = m_picker->saveFile(m_mainWindow);
        if (path.isEmpty())
            return false;
        if (!path.endsWith(QLatin1String(".wml"), Qt::CaseInsensitive))
            path += QLatin1String(".wml");
        const Written written = writeTo(path);
        if (written == Written::Yes)
            setFile(path);
        if (written != Written::Denied)
            return written == Written::Yes;
    }
}

DocumentCommands::Written DocumentCommands::writeTo(const QString &path)
{
    if (m_state.encoding() == TextEncoding::Ansi && !Encoding::fitsCp1251(m_state.text())) {
        const Messages::Answer answer = Messages::confirm(
            m_mainWindow, QStringLiteral("В тексте есть символы, которых нет в кодировке ANSI. "
                                    "Перекодировать текст в UTF-8 перед сохранением? "
                                    "При ответе \"Нет\" они будут записаны как \"?\"."));
        if (answer == Messages::Answer::Cancel)
            return Written::No;
        if (answer == Messages::Answer::Yes)
            setEncodingState(TextEncoding::Utf8);
    }
    QString error;
    int errorNumber = 0;
    FileIdentity written;
    if (!TextFile::write(path, m_state.text(), m_state.encoding(), m_state.lineBreak(), m_editor->fileBytes(),
                         &error, &written, &errorNumber)) {
        Messages::error(m_mainWindow, QStringLiteral("Cannot create file \"%1\". %2").arg(FileNames::shown(path), error));
        return SafeSave::deniedHere(errorNumber) ? Written::Denied : Written::No;
    }
    m_editor->markSaved();
    m_disk->setFile(path, written);
    return Written::Yes;
}

// Reads a file into the editor. The text is built off to the side: a file
// that cannot be read, wholly, changes nothing.
std::optional<TextFile::ReadResult> DocumentCommands::readText(const QString &path, std::optional<TextEncoding> encoding)
{
    std::optional<Edit::Load> text;
    TextFile::ReadResult result = TextFile::read(
        path, [&](qsizetype size) { text.emplace(*m_editor, size); },
        [&](QByteArrayView piece) { return text->append(piece); }, encoding);
    if (!result.ok) {
        Messages::error(m_mainWindow,
                        QStringLiteral("Cannot open file \"%1\". %2").arg(FileNames::shown(path), result.error));
        return std::nullopt;
    }
    text->commit(result.fileBytes);
    m_state.recount();
    return result;
}

// Reads a file and makes it the document's.
bool DocumentCommands::load(const QString &path)
{
    const std::optional<TextFile::ReadResult> result = readText(path);
    if (!result)
        return false;
    setFile(path);
    m_state.setLineBreak(result->lineBreak);
    detectEncoding(result->encoding == TextEncoding::Utf8);
    m_disk->setFile(path, result->identity);
    return true;
}

// The text a crash left behind, as a modified document without a file in
// the encoding it had; Save As proposes its old name. Without its notes the
// encoding and line breaks are detected, as for any file.
bool DocumentCommands::restore(const QString &textPath, const RecoveryFile::Info &info)
{
    const std::optional<TextFile::ReadResult> result = readText(textPath, info.stored);
    if (!result)
        return false;
    setFile({});
    m_disk->setFile({}, {});
    m_state.setLineBreak(info.stored ? info.lineBreak : result->lineBreak);
    if (info.stored)
        setEncodingState(info.encoding);
    else
        detectEncoding(result->encoding == TextEncoding::Utf8);
    m_picker->proposeSaveName(info.documentPath);
    m_editor->markUnsaved();
    return true;
}

void DocumentCommands::newFile()
{
    const bool named = m_state.fileName() != DocumentState::unnamed;
    if (!askToSave(named || m_editor->isDocumentModified()))
        return;
    m_editor->setWholeText(Skeletons::defaultDocument());
    setFile({});
    m_disk->setFile({}, {});
    setEncodingState(TextEncoding::Ansi);
    m_state.setFolderMarker(DocumentCommands::folderCleared);
}

void DocumentCommands::openFile()
{
    if (!askToSave(m_editor->isDocumentModified()))
        return;
    const QString path = m_picker->openFile(m_mainWindow);
    if (path.isEmpty())
        return;
    if (load(path))
        m_state.setFolderMarker(DocumentCommands::folderReset);
}

void DocumentCommands::saveFile()
{
    saveDocument();
}

void DocumentCommands::saveFileAs()
{
    saveAs();
}

void DocumentCommands::exitProgram()
{
    m_mainWindow->close();
}

void DocumentCommands::convertToUtf8()
{
    // The characters stay; only how they will be written changes.
    Edit *edit = m_editor;
    edit->setWholeUtf8(edit->wholeUtf8());
    setEncodingState(TextEncoding::Utf8);
}

void DocumentCommands::convertToAnsi()
{
    Edit *edit = m_editor;
    edit->setWholeUtf8(Encoding::restrictToCp1251(m_state.text()));
    setEncodingState(TextEncoding::Ansi);
}
