#pragma once

#include "window/CommandActions.h"

#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include <functional>

class PhoneWindow;
class QWidget;

// What the phone reads of the document being edited.
struct PhoneDocument {
    std::function<QByteArrayView()> text;  // UTF-8, as the editor holds it
    std::function<QString()> path;  // its file, empty while it has none
};

// "Эмулятор телефона": opens the phone on the document's deck and, while it
// shows, runs the deck again shortly after the user stops typing. Only a
// deck the phone takes is copied out of the editor; a larger one is refused
// by its size alone.
class PhoneCommands : public QObject
{
    Q_OBJECT

public:
    PhoneCommands(QWidget *mainWindow, CommandActions &actions, PhoneDocument document);

    void showPhoneEmulator();
    // The document's text changed.
    void documentChanged();
    PhoneWindow *window() const { return m_window; }
    // The pause after typing, before the phone follows.
    const QTimer &quietTimer() const { return m_quiet; }
    void followDocument();

private:
    QWidget *m_mainWindow;
    PhoneDocument m_document;
    PhoneWindow *m_window = nullptr;
    QString m_path;  // the file the phone's deck came from
    QTimer m_quiet;
};
