#include "phone/PhoneWindow.h"

#include "phone/PhoneDebugView.h"
#include "phone/PhoneEntry.h"
#include "phone/PhoneKeypad.h"
#include "phone/PhoneScreenView.h"
#include "phone/ScreenFocus.h"
#include "phone/core/CardScreen.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace {

// A key without a label of its own shows what its type does, as the agent names it.
QString softKeyLabel(const phone::SoftKey &key)
{
    return key.label.isEmpty() ? phone::defaultKeyLabel(key.type) : key.label;
}

int acceptKey(const phone::Screen &screen)
{
    for (int i = 0; i < screen.softKeys.size(); ++i) {
        if (screen.softKeys.at(i).type == QLatin1String("accept"))
            return i;
    }
    return -1;
}

} // namespace

// A deck given anew ends a field's entry: the field may be gone or another.
void PhoneWindow::startDeck(const phone::DeckText &text, const QString &path)
{
    m_entry->cancel();
    m_runner.give([text, path](phone::PhoneAgent &agent) { agent.start(text, path); });
}

void PhoneWindow::reloadDeck(const phone::DeckText &text)
{
    m_entry->cancel();
    m_runner.give([text](phone::PhoneAgent &agent) { agent.reload(text); });
}

void PhoneWindow::restartDeck()
{
    m_entry->cancel();
    m_runner.give([](phone::PhoneAgent &agent) { agent.restart(); });
}

void PhoneWindow::moveDown()
{
    m_entry->active() ? m_entry->move(1) : m_focus.move(1);
}

void PhoneWindow::moveUp()
{
    m_entry->active() ? m_entry->move(-1) : m_focus.move(-1);
}

bool PhoneWindow::focusedIsLink() const
{
    const phone::Screen &screen = agent().screen();
    return screen.focused >= 0 && screen.focused < screen.focusables.size() &&
           screen.focusables.at(screen.focused).kind == phone::Focusable::Kind::Link;
}

void PhoneWindow::activate()
{
    if (m_entry->active())
        return m_entry->ok();
    const phone::Screen &screen = agent().screen();
    if (screen.focused < 0 || screen.focused >= screen.focusables.size())
        return;
    if (screen.focusables.at(screen.focused).kind == phone::Focusable::Kind::Link)
        m_runner.press([](phone::PhoneAgent &agent) { agent.select(); });
    else if (!m_runner.busy())
        m_entry->start(screen.focused);
}

void PhoneWindow::pressKeypad(QChar key)
{
    if (m_entry->active())
        return m_entry->pressKey(key);
    if (m_runner.busy())
        return;
    const int focusable = phone::accessKeyFocusable(agent().screen(), key);
    if (focusable >= 0)
        activateFocusable(focusable);
}

void PhoneWindow::goBack()
{
    if (m_entry->active())
        return m_entry->erase();
    m_runner.press([](phone::PhoneAgent &agent) { agent.back(); });
}

void PhoneWindow::pressLeftSoftKey()
{
    if (m_entry->active())
        return m_entry->ok();
    const int index = acceptKey(agent().screen());
    if (index >= 0)
        m_runner.press([index](phone::PhoneAgent &agent) { agent.softKey(index); });
    else if (focusedIsLink())
        activate();
}

void PhoneWindow::pressRightSoftKey()
{
    if (m_entry->active())
        return m_entry->right();
    const QList<int> keys = rightKeys();
    if (keys.size() == 1) {
        m_runner.press([index = keys.first()](phone::PhoneAgent &agent) { agent.softKey(index); });
    } else if (keys.size() > 1) {
        m_options->popup(m_right->mapToGlobal(QPoint(0, m_right->height())));
    }
}

// The clock waits while a step runs on the worker, as a phone's does while it loads.
void PhoneWindow::tickClock()
{
    if (!m_runner.busy())
        m_runner.press([](phone::PhoneAgent &agent) { agent.tick(1); });
}

QList<int> PhoneWindow::rightKeys() const
{
    const phone::Screen &screen = agent().screen();
    const int accept = acceptKey(screen);
    QList<int> keys;
    for (int i = 0; i < screen.softKeys.size(); ++i) {
        if (i != accept)
            keys.append(i);
    }
    return keys;
}

void PhoneWindow::refresh()
{
    const phone::Screen shown = m_entry->screen();
    const bool opened = m_view->showScreen(shown);
    if (m_entry->active() || std::exchange(m_entryEnded, false)) {
        m_view->ensureFocusableShown(shown.focused);  // a list opens, or the card comes back, at its field
    } else {
        m_focus.cardShown(opened);
    }
    m_view->showTypingMode(m_entry->modeName());
    if (m_debug->isVisible())
        m_debug->showAgent(agent());
    showSoftKeys();
    showLog();
    updateClock();
}

void PhoneWindow::showLog()
{
    const QStringList &log = agent().log();
    if (log == m_shownLog)
        return;
    m_shownLog = log;
    m_log->setPlainText(log.join(u'\n'));
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
}

void PhoneWindow::showSoftKeys()
{
    m_options->clear();
    if (m_entry->active()) {
        showKeyLabels(m_entry->leftLabel(), m_entry->rightLabel());
        return;
    }
    const phone::Screen &screen = agent().screen();
    const int accept = acceptKey(screen);
    // Without an accept key the left key selects the focused link.
    const bool selectsLink = accept < 0 && focusedIsLink();
    const QString left = accept >= 0 ? softKeyLabel(screen.softKeys.at(accept))
                                     : selectsLink ? QStringLiteral("Выбор") : QString();
    const QList<int> keys = rightKeys();
    QString right = keys.size() == 1 ? softKeyLabel(screen.softKeys.at(keys.first())) : QString();
    if (keys.size() > 1) {
        right = QStringLiteral("Опции");
        for (int index : keys) {
            connect(m_options->addAction(softKeyLabel(screen.softKeys.at(index))), &QAction::triggered, this,
                    [this, index] { m_runner.press([index](phone::PhoneAgent &agent) { agent.softKey(index); }); });
        }
    }
    showKeyLabels(left, right);
}

// A key without a label does nothing; the label is what a screen reader says for the key.
void PhoneWindow::showKeyLabels(const QString &left, const QString &right)
{
    // A third of the keys' row each, less the button's padding.
    const int room = (m_keys->maximumWidth() - 12) / 3 - 14;
    const QFontMetrics metrics = m_left->fontMetrics();
    m_left->setText(metrics.elidedText(left, Qt::ElideRight, room));
    m_right->setText(metrics.elidedText(right, Qt::ElideRight, room));
    m_left->setEnabled(!left.isEmpty());
    m_right->setEnabled(!right.isEmpty());
    const auto name = [](const QString &key, const QString &label) {
        return label.isEmpty() ? key : QStringLiteral("%1: %2").arg(key, label);
    };
    m_left->setAccessibleName(name(QStringLiteral("Левая клавиша"), left));
    m_right->setAccessibleName(name(QStringLiteral("Правая клавиша"), right));
}

// The card's timer runs while the card shows and no field is being edited.
void PhoneWindow::updateClock()
{
    const bool counting = agent().screen().timerTenths >= 0 && !m_entry->active() && isVisible();
    if (counting && !m_clock.isActive())
        m_clock.start();
    else if (!counting)
        m_clock.stop();
}

// A click on a link or field moves the focus there, as the arrows would, and
// selects it. While a step runs on the worker the screen may be about to
// change, so a click then does nothing.
void PhoneWindow::activateFocusable(int focusable)
{
    if (m_runner.busy())
        return;
    m_focus.focusOn(focusable);
    if (agent().screen().focused == focusable)
        activate();
}

// While a field is filled in, Escape leaves it and typed text goes into an input.
bool PhoneWindow::entryKey(QKeyEvent *event)
{
    if (!m_entry->active())
        return false;
    if (event->key() == Qt::Key_Escape) {
        m_entry->cancel();
        return true;
    }
    const QString text = event->text();
    if (!m_entry->isInput() || text.isEmpty() || !text.front().isPrint())
        return false;
    m_entry->type(text);
    return true;
}

void PhoneWindow::keyPressEvent(QKeyEvent *event)
{
    if (entryKey(event))
        return event->accept();
    switch (event->key()) {
    case Qt::Key_Up:
        moveUp();
        break;
    case Qt::Key_Down:
        moveDown();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        activate();
        break;
    case Qt::Key_Backspace:
        goBack();
        break;
    case Qt::Key_F1:
        pressLeftSoftKey();
        break;
    case Qt::Key_F2:
        pressRightSoftKey();
        break;
    default:
        if (PhoneKeypad::isKey(event->text())) {
            pressKeypad(event->text().at(0));
            break;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PhoneWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_entry->active())
        m_focus.cardShown(false);
    updateClock();
}

void PhoneWindow::hideEvent(QHideEvent *event)
{
    m_clock.stop();
    QWidget::hideEvent(event);
}
