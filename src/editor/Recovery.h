#pragma once

#include "editor/core/RecoveryFile.h"

#include <QObject>
#include <QTimer>

#include <functional>

class DocumentState;
class Edit;
class QWidget;

// Keeps the text of a document with unsaved changes in the recovery file:
// every 30 s while it has changed since the last writing, and when the
// program is told to end (SIGTERM, SIGHUP). A save, or closing the window
// normally, removes the file. At the next start the window offers what a
// crash left behind.
class Recovery : public QObject
{
public:
    Recovery(QWidget *window, Edit &edit, const DocumentState &state);
    ~Recovery() override;

    // 30 s unless the environment's TAVRENA_RECOVERY_INTERVAL_MS says otherwise.
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    // What the timer does: writes the text when it changed since the last time.
    void tick();
    // The document was saved or closed: nothing to recover.
    void discard();
    // Called from the event loop after SIGTERM or SIGHUP: keeps the text and ends the program.
    void onSignal(int number);
    // Asks about a recovery left behind; "Да" hands it to `open`, "Нет" deletes it.
    void offer(const std::function<void(const QString &textPath, const RecoveryFile::Info &)> &open);

private:
    void write();

    QWidget *m_window;
    Edit &m_edit;
    const DocumentState &m_state;
    QTimer m_timer;
    bool m_changed = false;  // since the last writing
};
