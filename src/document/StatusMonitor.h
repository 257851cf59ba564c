#pragma once

#include "platform/Messages.h"
#include "window/StatusPanels.h"

#include <QObject>

class DocumentState;
class Edit;
class QTimer;

// The caret, keyboard-layout and size panels of the status bar, and the
// warning when an edit is made to a document grown beyond the size limit.
// Panels follow the editor's own change and caret events; only the keyboard
// layout, which has no event, is looked at every 100 ms.
class StatusMonitor : public QObject
{
    Q_OBJECT

public:
    StatusMonitor(QWidget *mainWindow, Edit &editor, PanelWriter showInPanel, const DocumentState &state, QObject *parent);

    // StatusBar0: the caret's line and column, "%4d:%4d".
    void showCaret();
    // The warning, when the length measured before this edit is above the limit.
    void warnAboutSize();
    // StatusBar1: "En" for the plain US English layout, "Ru" for every other.
    void showKeyboardLayout();
    // StatusBar3 and the measured length, from the document as it would be written.
    void updateSize();

    // The length found by the last measurement (the size panel's figure).
    qint64 measuredSize() const { return m_measured; }
    // That length in kilobytes, as the panel writes it.
    QString sizeInKilobytes() const;

private:
    void scheduleSize();

    Edit *m_editor;
    PanelWriter m_showInPanel;
    const DocumentState &m_state;
    QTimer *m_layoutTimer = nullptr;
    qint64 m_measured = 0;
    bool m_sizePending = false;
    bool m_warningPending = false;
    Messages::RepeatedWarning m_sizeWarning;
};
