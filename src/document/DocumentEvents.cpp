// The window's events as the document sees them: its first showing opens
// the file named on the command line and offers what a crash left behind,
// its closing asks to save, and files dropped on it open.
#include "document/DiskWatch.h"
#include "document/DocumentCommands.h"
#include "document/Recovery.h"
#include "editor/Edit.h"
#include "platform/Messages.h"
#include "text/core/FileNames.h"
#include "window/CommandIds.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

QString firstDroppedFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    return urls.isEmpty() || !urls.first().isLocalFile() ? QString() : urls.first().toLocalFile();
}

} // namespace

void DocumentCommands::openCommandLineFile()
{
    if (!m_actions.action(CommandId::Association)->isChecked())
        return;
    const QString &argument = m_commandLineFile;
    if (argument.isEmpty())
        return;
    const QString path = FileNames::absolute(argument);
    if (FileIdentity::of(path).exists) {
        load(path);
        return;
    }
    // A file that does not exist yet: the start-up text under its name, so Save creates it.
    setFile(path);
    m_disk->setFile(path, {});
}

bool DocumentCommands::mayClose()
{
    return askToSave(m_editor->isDocumentModified());
}

void DocumentCommands::dragEnter(QDragEnterEvent *event)
{
    if (!firstDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DocumentCommands::drop(QDropEvent *event)
{
    const QString path = firstDroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Prompts and messages come after the drop is over, not inside the drag and drop exchange.
    QMetaObject::invokeMethod(this, [this, path] { openDropped(path); }, Qt::QueuedConnection);
}

void DocumentCommands::openDropped(const QString &path)
{
    // Only ".wml", exactly; anything else is refused before it is read.
    if (!path.endsWith(QLatin1String(".wml"))) {
        Messages::warning(m_mainWindow, QStringLiteral("Файлы с такими расширениями не поддерживаются!"));
        return;
    }
    if (!askToSave(m_editor->isDocumentModified()))
        return;
    if (load(path))
        m_state.setFolderMarker(folderReset);
}

bool DocumentCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mainWindow)
        return windowEvent(event);
    if (watched == m_editor || watched == m_editor->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (firstDroppedFile(drag->mimeData()).isEmpty())
                break;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto *dropEvent = static_cast<QDropEvent *>(event);
            if (firstDroppedFile(dropEvent->mimeData()).isEmpty())
                break;
            drop(dropEvent);
            return true;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// True when the event is dealt with and the window must not see it.
bool DocumentCommands::windowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (!m_shown) {
            m_shown = true;
            openCommandLineFile();
            // Once the window is up: what a crash left behind.
            QTimer::singleShot(0, this, [this] {
                m_recovery->offer([this](const QString &path, const RecoveryFile::Info &info) { return restore(path, info); });
            });
        }
        return false;
    case QEvent::Close:
        event->setAccepted(mayClose());
        if (event->isAccepted())
            m_recovery->discard();
        return !event->isAccepted();
    case QEvent::DragEnter:
        dragEnter(static_cast<QDragEnterEvent *>(event));
        return true;
    case QEvent::Drop:
        drop(static_cast<QDropEvent *>(event));
        return true;
    default:
        return false;
    }
}
