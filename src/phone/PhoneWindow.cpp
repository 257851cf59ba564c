#include "phone/PhoneWindow.h"

#include "phone/PhoneFieldDialogs.h"
#include "phone/PhoneScreenView.h"
#include "phone/core/CardScreen.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kClockMs = 100;  // the timer counts in tenths of a second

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

const char *const kStyle = R"(
PhoneWindow { background: #2f343b; }
#phoneDisplay { background: #dfe7cf; border: 1px solid #11151a; }
#phoneTitle { background: #3d4a2f; color: #f2f6e8; font-weight: bold; padding: 1px 2px; }
#phoneTitle[problem="true"] { background: #8a2b1f; }
#phoneScreen { background: #dfe7cf; color: #111; }
#phoneScreen QScrollBar:vertical { width: 5px; background: #cfd8bd; margin: 0; }
#phoneScreen QScrollBar::handle:vertical { background: #3d4a2f; min-height: 12px; }
#phoneScreen QScrollBar::add-line, #phoneScreen QScrollBar::sub-line { height: 0; }
QPushButton { background: #4a515b; color: #f0f0f0; border: 1px solid #1d2126; border-radius: 9px;
              padding: 3px 6px; min-height: 18px; }
QPushButton:pressed { background: #68717d; }
QPushButton:disabled { color: #8a929c; }
#phoneLog { background: #1d2126; color: #d8dde3; border: 1px solid #11151a; font-size: 8pt; }
)";

QPushButton *key(QWidget *parent, const QString &text, const QString &name, const QString &hint)
{
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(hint);
    return button;
}

} // namespace

PhoneWindow::PhoneWindow(QWidget *parent, phone::PhoneAgent::DeckReader reader)
    : QWidget(parent, Qt::Window),
      m_runner(std::move(reader)),
      m_view(new PhoneScreenView(this)),
      m_log(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("phoneWindow"));
    setWindowTitle(QStringLiteral("Эмулятор телефона"));
    setStyleSheet(QString::fromUtf8(kStyle));
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(10);
    layout->addWidget(m_view, 0, Qt::AlignHCenter);
    layout->addWidget(buildKeys());
    m_log->setObjectName(QStringLiteral("phoneLog"));
    m_log->setReadOnly(true);
    m_log->setFocusPolicy(Qt::NoFocus);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->setPlaceholderText(QStringLiteral("Журнал телефона"));
    m_log->setAccessibleName(QStringLiteral("Журнал телефона"));
    m_log->setFixedSize(PhoneScreenView::contentSize.width(), 4 * m_log->fontMetrics().lineSpacing() + 8);
    layout->addWidget(m_log, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_view, &PhoneScreenView::focusableClicked, this, &PhoneWindow::activateFocusable);
    connect(&m_runner, &phone::PhoneRunner::changed, this, &PhoneWindow::refresh);
    m_clock.setInterval(kClockMs);
    connect(&m_clock, &QTimer::timeout, this, &PhoneWindow::tickClock);
}

// Soft keys left and right of the arrows, select in the middle, then C and the restart.
QWidget *PhoneWindow::buildKeys()
{
    auto *keys = new QWidget(this);
    auto *grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(6);
    m_left = key(keys, {}, {}, QStringLiteral("Левая клавиша (F1)"));
    m_right = key(keys, {}, {}, QStringLiteral("Правая клавиша (F2)"));
    m_left->setObjectName(QStringLiteral("phoneLeftKey"));
    m_right->setObjectName(QStringLiteral("phoneRightKey"));
    m_options = new QMenu(this);
    m_options->setObjectName(QStringLiteral("phoneOptions"));
    QPushButton *up = key(keys, QStringLiteral("\u25B2"), QStringLiteral("Вверх"), QStringLiteral("Вверх (\u2191)"));
    QPushButton *down = key(keys, QStringLiteral("\u25BC"), QStringLiteral("Вниз"), QStringLiteral("Вниз (\u2193)"));
    QPushButton *select = key(keys, QStringLiteral("\u25CF"), QStringLiteral("Выбор"), QStringLiteral("Выбор (Enter)"));
    QPushButton *back = key(keys, QStringLiteral("C"), QStringLiteral("Назад"), QStringLiteral("Назад (Backspace)"));
    QPushButton *restart = key(keys, QStringLiteral("\u21BA"), QStringLiteral("Сначала"),
                               QStringLiteral("Начать колоду с первой карты, без переменных"));
    restart->setObjectName(QStringLiteral("phoneRestart"));
    grid->addWidget(m_left, 0, 0);
    grid->addWidget(up, 0, 1);
    grid->addWidget(m_right, 0, 2);
    grid->addWidget(back, 1, 0);
    grid->addWidget(select, 1, 1);
    grid->addWidget(restart, 1, 2);
    grid->addWidget(down, 2, 1);
    for (int column : {0, 2})
        grid->setColumnMinimumWidth(column, 64);
    connect(m_left, &QPushButton::clicked, this, &PhoneWindow::pressLeftSoftKey);
    connect(m_right, &QPushButton::clicked, this, &PhoneWindow::pressRightSoftKey);
    connect(up, &QPushButton::clicked, this, &PhoneWindow::moveUp);
    connect(down, &QPushButton::clicked, this, &PhoneWindow::moveDown);
    connect(select, &QPushButton::clicked, this, &PhoneWindow::activate);
    connect(back, &QPushButton::clicked, this, &PhoneWindow::goBack);
    connect(restart, &QPushButton::clicked, this, &PhoneWindow::restartDeck);
    return keys;
}

void PhoneWindow::startDeck(const phone::DeckText &text, const QString &path)
{
    m_runner.give([text, path](phone::PhoneAgent &agent) { agent.start(text, path); });
}

void PhoneWindow::reloadDeck(const phone::DeckText &text)
{
    m_runner.give([text](phone::PhoneAgent &agent) { agent.reload(text); });
}

void PhoneWindow::restartDeck()
{
    m_runner.give([](phone::PhoneAgent &agent) { agent.restart(); });
}

// Down goes to the next link or field once it is on the screen; until then it scrolls.
void PhoneWindow::moveDown()
{
    const phone::Screen &screen = agent().screen();
    const int next = screen.focused + 1;
    const bool hasNext = next < screen.focusables.size();
    if (hasNext && (m_view->isFocusableShown(next) || !m_view->scrollLine(1)))
        m_runner.press([](phone::PhoneAgent &agent) { agent.focusNext(); });
    else if (!hasNext)
        m_view->scrollLine(1);
}

void PhoneWindow::moveUp()
{
    const phone::Screen &screen = agent().screen();
    const int previous = screen.focused - 1;
    const bool hasPrevious = screen.focused > 0;
    if (hasPrevious && (m_view->isFocusableShown(previous) || !m_view->scrollLine(-1)))
        m_runner.press([](phone::PhoneAgent &agent) { agent.focusPrevious(); });
    else if (!hasPrevious)
        m_view->scrollLine(-1);
}

void PhoneWindow::activate()
{
    const phone::Screen &screen = agent().screen();
    if (screen.focused < 0 || screen.focused >= screen.focusables.size())
        return;
    if (screen.focusables.at(screen.focused).kind == phone::Focusable::Kind::Link)
        m_runner.press([](phone::PhoneAgent &agent) { agent.select(); });
    else
        editField(screen.focused);
}

void PhoneWindow::goBack()
{
    m_runner.press([](phone::PhoneAgent &agent) { agent.back(); });
}

void PhoneWindow::pressLeftSoftKey()
{
    const int index = acceptKey(agent().screen());
    if (index >= 0)
        m_runner.press([index](phone::PhoneAgent &agent) { agent.softKey(index); });
}

void PhoneWindow::pressRightSoftKey()
{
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
    m_view->showScreen(agent().screen());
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
    const phone::Screen &screen = agent().screen();
    const int accept = acceptKey(screen);
    m_left->setText(accept >= 0 ? softKeyLabel(screen.softKeys.at(accept)) : QString());
    m_left->setEnabled(accept >= 0);
    const QList<int> keys = rightKeys();
    m_options->clear();
    if (keys.size() > 1) {
        m_right->setText(QStringLiteral("Опции"));
        for (int index : keys) {
            connect(m_options->addAction(softKeyLabel(screen.softKeys.at(index))), &QAction::triggered, this,
                    [this, index] { m_runner.press([index](phone::PhoneAgent &agent) { agent.softKey(index); }); });
        }
    } else {
        m_right->setText(keys.isEmpty() ? QString() : softKeyLabel(screen.softKeys.at(keys.first())));
    }
    m_right->setEnabled(!keys.isEmpty());
    // The label is what a screen reader says for the key.
    const auto name = [](const QString &key, const QString &label) {
        return label.isEmpty() ? key : QStringLiteral("%1: %2").arg(key, label);
    };
    m_left->setAccessibleName(name(QStringLiteral("Левая клавиша"), m_left->text()));
    m_right->setAccessibleName(name(QStringLiteral("Правая клавиша"), m_right->text()));
}

// The card's timer runs while the card shows and no field is being edited.
void PhoneWindow::updateClock()
{
    const bool counting = agent().screen().timerTenths >= 0 && !m_fieldEditor && isVisible();
    if (counting && !m_clock.isActive())
        m_clock.start();
    else if (!counting)
        m_clock.stop();
}

void PhoneWindow::editField(int focusable)
{
    const phone::Focusable &field = agent().screen().focusables.at(focusable);
    if (field.kind == phone::Focusable::Kind::Input) {
        auto *editor = new PhoneInputDialog(field, this);
        openFieldEditor(editor, [this, editor, field, focusable] {
            const QString value = editor->value();
            if (!phone::inputAccepts(field, value))
                return QApplication::beep();
            m_runner.press([focusable, value](phone::PhoneAgent &agent) { agent.setInput(focusable, value); });
        });
    } else {
        auto *list = new PhoneSelectDialog(field, this);
        openFieldEditor(list, [this, list, focusable] {
            m_runner.press([focusable, chosen = list->chosen()](phone::PhoneAgent &agent) {
                agent.choose(focusable, chosen);
            });
        });
    }
}

void PhoneWindow::openFieldEditor(QDialog *editor, std::function<void()> apply)
{
    m_fieldEditor = editor;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, std::move(apply));
    connect(editor, &QDialog::finished, this, [this] {
        m_fieldEditor = nullptr;
        refresh();
    });
    updateClock();
    editor->open();
}

// A click on a link or field moves the focus there, as the arrows would, and
// selects it. While a step runs on the worker the screen may be about to
// change, so a click then does nothing.
void PhoneWindow::activateFocusable(int focusable)
{
    if (m_runner.busy())
        return;
    m_runner.press([focusable](phone::PhoneAgent &agent) {
        for (int step = 0; step < agent.screen().focusables.size() && agent.screen().focused != focusable; ++step)
            agent.screen().focused < focusable ? agent.focusNext() : agent.focusPrevious();
    });
    if (agent().screen().focused == focusable)
        activate();
}

void PhoneWindow::keyPressEvent(QKeyEvent *event)
{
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
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PhoneWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateClock();
}

void PhoneWindow::hideEvent(QHideEvent *event)
{
    m_clock.stop();
    QWidget::hideEvent(event);
}
