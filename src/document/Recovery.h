#pragma once

#include "document/core/RecoveryFile.h"
#include "editor/Edit.h"

#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DocumentState;
class QWidget;

// Keeps the text of a document with unsaved changes in a recovery slot:
// every 30 s while it has changed since the last writing, and when the
// program is told to end (SIGTERM, SIGHUP). A save, or closing the window
// normally, removes it. At the next start the window offers what a crash
// left behind.
//
// The timer only copies the text; a worker thread encodes and writes it (at
// 50 MB the writing froze the window for a quarter of a second). Whatever
// removes the slot first stops a write in progress and waits for it, so no
// text outlives its save; the file itself is replaced whole (see RecoveryFile).
//
// Nothing is deleted that was not handed over: a text left behind goes only
// on "Нет", or once the document it was restored into is saved or discarded.
// Put off (Escape, or the program told to end while the question waits), it
// is offered again at the next start, and moved aside before this copy keeps
// a text of its own.
class Recovery : public QObject
{
public:
    // `report` tells the user, once, that texts cannot be kept.
    Recovery(QWidget *window, Edit &edit, const DocumentState &state, std::function<void(const QString &)> report);
    ~Recovery() override;

    // 30 s unless the environment's TAVRENA_RECOVERY_INTERVAL_MS says otherwise.
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    // What the timer does: starts writing the text when it changed since the
    // last time and no write is in progress.
    void tick();
    // Waits for a write in progress and takes its outcome.
    void finishWriting();
    // Where the texts go: RecoveryFile::write, on the worker thread. A test
    // puts a slow disk in its place.
    using Writer = std::function<bool(const QString &slot, QByteArrayView text, const ByteRanges &fileBytes,
                                      const RecoveryFile::Info &info, QString *error, const RecoveryFile::GoOn &goOn)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }
    // The document was saved or closed: nothing to recover.
    void discard();
    // Called from the event loop after SIGTERM or SIGHUP: keeps the text and ends the program.
    void onSignal(int number);
    // Asks about each text left behind, until one is taken: "Да" hands it to
    // `open` (false when it could not be read), "Нет" deletes it.
    using Open = std::function<bool(const QString &textPath, const RecoveryFile::Info &)>;
    void offer(const Open &open);
    // The slot this copy writes to; empty when texts cannot be kept.
    QString slot() const;

private:
    // What one write takes to the worker.
    struct Copy {
        QString slot;
        Edit::TextCopy text;
        ByteRanges fileBytes;
        RecoveryFile::Info info;
    };
    struct Outcome {
        bool written = false;
        QString error;
    };
    // Where and how the document goes, all but its text; nothing when there
    // is no slot to write (the reason in `error`).
    std::optional<Copy> prepare(QString *error);
    void startWriting(Copy copy);
    // Stops a write in progress and waits until it has given up or finished.
    void stopWriting();
    void takeOutcome();
    void failed(const QString &error);

    QWidget *m_window;
    Edit &m_edit;
    const DocumentState &m_state;
    std::function<void(const QString &)> m_report;
    QTimer m_timer;
    std::unique_ptr<RecoveryFile::Lock> m_own;
    QString m_claimError;  // why there is no slot
    // What the slot held at start is this copy's to overwrite only once handed over.
    bool m_ownsText = false;
    // A text left behind in another slot, restored into the document.
    std::unique_ptr<RecoveryFile::Lock> m_restored;
    bool m_changed = false;  // since the last copy was taken
    bool m_reported = false;
    Writer m_writer;
    QFutureWatcher<Outcome> m_writing;
    bool m_outcomePending = false;  // a write was started and its outcome not taken yet
    std::shared_ptr<std::atomic_bool> m_stop;  // tells the write in progress to give up
};
