/*
 * Binds the phone emulator command and keeps the phone window in step with the edited document.
 * showPhoneEmulator() creates the window on first use and starts the deck only when the window is
 * not already showing. documentChanged() restarts a single-shot quiet timer, and on its timeout
 * followDocument() runs the deck again. m_path links the two by recording the file the current
 * deck came from.
 */
#include "phone/PhoneCommands.h"

#include "phone/PhoneWindow.h"
#include "window/CommandIds.h"

namespace {

constexpr int kQuietMs = 400;

} // namespace

PhoneCommands::PhoneCommands(QWidget *mainWindow, CommandActions &actions, PhoneDocument document)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_document(std::move(document))
{
    actions.bind(CommandId::PhoneEmulator, this, &PhoneCommands::showPhoneEmulator);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &PhoneCommands::followDocument);
}

void PhoneCommands::showPhoneEmulator()
{
    // The window is created once, with the main window as parent, and reused afterwards.
    if (!m_window)
        m_window = new PhoneWindow(m_mainWindow);
    if (!m_window->isVisible()) {
        m_path = m_document.path();
        m_window->startDeck(phone::DeckText::fromUtf8(m_document.text()), m_path);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void PhoneCommands::documentChanged()
{
    // start() restarts a running timer, so each keystroke pushes the follow 400 ms further out.
    // Edits made while the phone is hidden start nothing.
    if (m_window && m_window->isVisible())
        m_quiet.start();
}

// Another file opened in the meantime starts over; the same one keeps its card.
void PhoneCommands::followDocument()
{
    // Stopping first drops a pending timeout when this is called directly.
    m_quiet.stop();
    if (!m_window || !m_window->isVisible())
        return;
    const QString path = m_document.path();
    if (path != m_path) {
        m_path = path;
        m_window->startDeck(phone::DeckText::fromUtf8(m_document.text()), path);
    } else {
        m_window->reloadDeck(phone::DeckText::fromUtf8(m_document.text()));
    }
}
