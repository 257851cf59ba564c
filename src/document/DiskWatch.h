#pragma once

#include "platform/Messages.h"
#include "text/core/FileIdentity.h"

#include <QObject>

#include <functional>

class QWidget;

// Notices when another program changed or deleted the document's file since
// it was read or saved: Save asks before overwriting it, and when the window
// becomes active again the document may be read anew - after asking, and
// never replacing unsaved changes without asking. Nothing polls the disk:
// the file is looked at (size, time, inode) only then.
class DiskWatch : public QObject
{
public:
    // `reload` reads the file anew; `modified` tells whether the document has unsaved changes.
    DiskWatch(QWidget *window, std::function<bool()> modified, std::function<void()> reload);

    // The document's file as just read or written; an empty path for none.
    void setFile(const QString &path, const FileIdentity &identity);
    // Before Save writes over the document's own file: "Да" to go on, "Нет"
    // for Save As, "Отмена" to stop. Yes at once when the file is as it was.
    Messages::Answer confirmOverwrite();
    // The check the window's activation runs.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool changed() const;

    QWidget *m_window;
    std::function<bool()> m_modified;
    std::function<void()> m_reload;
    QString m_path;
    FileIdentity m_identity;   // as read or written
    FileIdentity m_declined;   // the change the user chose not to read in
    bool m_asking = false;
};
