/*
 * Builds the phone window's body: the screen view, soft keys, keypad, log and hidden debug view in
 * one fixed-size column, plus a menu bar with the screen sizes. The constructor lays the parts out
 * and applies the profile at index 2. It then wires screen clicks, keypad presses, entry changes
 * and runner results to refresh or the matching handler, and the clock to tickClock.
 * setScreenProfile resizes the screen, widens keys, keypad and log to match, and redraws.
 */
#include "phone/PhoneWindow.h"

#include "phone/PhoneDebugView.h"
#include "phone/PhoneEntry.h"
#include "phone/PhoneKeypad.h"
#include "phone/PhoneScreenView.h"
#include "phone/core/ScreenProfile.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The phone's body: its parts laid out, the menu, the screen sizes.

namespace {

// Each timeout calls tickClock, which advances the card's timer by one, so 100 ms makes that one a
// tenth.
constexpr int kClockMs = 100;  // the timer counts in tenths of a second
// A 176-pixel screen gives keys, keypad and log a width of 200.
constexpr int kBodyMargin = 24;  // the keys are this much wider than the screen

// The ids select widgets by the object names set here and in the screen view. The problem="true"
// rule matches the property PhoneScreenView::showScreen sets and repolishes, giving the title
// another background on a problem screen.
const char *const kStyle = R"(
PhoneWindow { background: #2f343b; }
#phoneDisplay { background: #dfe7cf; border: 1px solid #11151a; }
#phoneTitle { background: #3d4a2f; color: #f2f6e8; font-weight: bold; padding: 1px 2px; }
#phoneTitle[problem="true"] { background: #8a2b1f; }
#phoneTypingMode { background: #f2f6e8; color: #3d4a2f; font-size: 7pt; padding: 0 2px; border-radius: 2px; }
#phoneScreen { background: #dfe7cf; color: #111; }
#phoneScreen QScrollBar:vertical { width: 5px; background: #cfd8bd; margin: 0; }
#phoneScreen QScrollBar::handle:vertical { background: #3d4a2f; min-height: 12px; }
#phoneScreen QScrollBar::add-line, #phoneScreen QScrollBar::sub-line { height: 0; }
QPushButton { background: #4a515b; color: #f0f0f0; border: 1px solid #1d2126; border-radius: 9px;
              padding: 3px 6px; min-height: 18px; }
QPushButton:pressed { background: #68717d; }
QPushButton:disabled { color: #8a929c; }
QMenuBar { background: #2f343b; color: #f0f0f0; }
QMenuBar::item:selected { background: #4a515b; }
QToolButton#phoneDebugToggle { color: #f0f0f0; background: #2f343b; border: 1px solid #4a515b; padding: 1px 6px; }
QToolButton#phoneDebugToggle:checked { background: #4a515b; }
#phoneDebug QLabel { color: #f0f0f0; }
#phoneDebug QPlainTextEdit { background: #1d2126; color: #d8dde3; border: 1px solid #11151a; font-size: 8pt; }
#phoneLog { background: #1d2126; color: #d8dde3; border: 1px solid #11151a; font-size: 8pt; }
)";

// With no focus of its own, a button leaves keyboard focus on the window, so keyPressEvent still
// sees every key after a click.
QPushButton *key(QWidget *parent, const QString &text, const QString &name, const QString &hint)
{
    auto *button = new QPushButton(text, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);
    button->setToolTip(hint);
    // The window's width follows the screen, never a label: the label is cut instead.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

} // namespace

// Members are initialised in declaration order, so m_runner exists before m_entry and m_focus,
// which take it.
PhoneWindow::PhoneWindow(QWidget *parent, phone::PhoneAgent::DeckReader reader)
    : QWidget(parent, Qt::Window),
      m_runner(std::move(reader)),
      m_view(new PhoneScreenView(this)),
      m_keypad(new PhoneKeypad(this)),
      m_log(new QPlainTextEdit(this)),
      m_debug(new PhoneDebugView(this)),
      m_entry(new PhoneEntry(m_runner, this)),
      m_focus(m_runner, m_view)
{
    setObjectName(QStringLiteral("phoneWindow"));
    setWindowTitle(QStringLiteral("Эмулятор телефона"));
    setStyleSheet(QString::fromUtf8(kStyle));
    // Every child button and the log refuse focus, so the window itself takes the keys.
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QHBoxLayout(this);
    outer->setMenuBar(buildMenuBar());
    outer->setContentsMargins(18, 12, 18, 14);
    outer->setSpacing(14);
    auto *layout = new QVBoxLayout;
    layout->setSpacing(10);
    layout->addWidget(m_view, 0, Qt::AlignHCenter);
    m_keys = buildKeys();
    layout->addWidget(m_keys, 0, Qt::AlignHCenter);
    layout->addWidget(m_keypad, 0, Qt::AlignHCenter);
    m_log->setObjectName(QStringLiteral("phoneLog"));
    m_log->setReadOnly(true);
    m_log->setFocusPolicy(Qt::NoFocus);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->setPlaceholderText(QStringLiteral("Журнал телефона"));
    m_log->setAccessibleName(QStringLiteral("Журнал телефона"));
    layout->addWidget(m_log, 0, Qt::AlignHCenter);
    layout->addStretch();
    outer->addLayout(layout);
    outer->addWidget(m_debug, 0, Qt::AlignTop);
    m_debug->hide();
    // The window takes its layout's size, so a new screen profile resizes the whole window.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // This comes after buildMenuBar and buildKeys because it checks the menu's actions and sizes
    // m_keys. Its refresh draws the first screen and labels.
    setScreenProfile(phone::screenProfiles().at(2).name);
    connect(m_view, &PhoneScreenView::focusableClicked, this, &PhoneWindow::activateFocusable);
    connect(m_keypad, &PhoneKeypad::pressed, this, &PhoneWindow::pressKeypad);
    connect(m_entry, &PhoneEntry::changed, this, &PhoneWindow::refresh);
    // The flag is set before refresh so that refresh scrolls back to the field instead of handing
    // the card to m_focus. refresh clears the flag again.
    connect(m_entry, &PhoneEntry::ended, this, [this] {
        m_entryEnded = true;
        refresh();
    });
    // Results of steps run on the worker reach the window here.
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
    // Both soft keys start blank. showSoftKeys sets their labels on each refresh, and a blank
    // label disables the key.
    m_left = key(keys, {}, {}, QStringLiteral("Левая клавиша (F1)"));
    m_right = key(keys, {}, {}, QStringLiteral("Правая клавиша (F2)"));
    m_left->setObjectName(QStringLiteral("phoneLeftKey"));
    m_right->setObjectName(QStringLiteral("phoneRightKey"));
    // pressRightSoftKey pops this up under the right key when more than one soft key goes there.
    // showSoftKeys clears and refills it on each refresh.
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
    // Equal stretch gives each column a third of the row, which showKeyLabels relies on. At a
    // width of 200 a label gets (200 - 12) / 3 - 14 = 48 pixels.
    for (int column : {0, 1, 2})
        grid->setColumnStretch(column, 1);
    connect(m_left, &QPushButton::clicked, this, &PhoneWindow::pressLeftSoftKey);
    connect(m_right, &QPushButton::clicked, this, &PhoneWindow::pressRightSoftKey);
    connect(up, &QPushButton::clicked, this, &PhoneWindow::moveUp);
    connect(down, &QPushButton::clicked, this, &PhoneWindow::moveDown);
    connect(select, &QPushButton::clicked, this, &PhoneWindow::activate);
    connect(back, &QPushButton::clicked, this, &PhoneWindow::goBack);
    connect(restart, &QPushButton::clicked, this, &PhoneWindow::restartDeck);
    return keys;
}

// "Экран" with the screen sizes, and the debugging view's toggle in the corner.
QMenuBar *PhoneWindow::buildMenuBar()
{
    auto *bar = new QMenuBar(this);
    m_screenMenu = bar->addMenu(QStringLiteral("Экран"));
    m_screenMenu->setObjectName(QStringLiteral("phoneScreenMenu"));
    // The group keeps one size checked at a time. setScreenProfile also sets the checks, so a size
    // set from code shows in the menu too.
    auto *sizes = new QActionGroup(m_screenMenu);
    for (const phone::ScreenProfile &profile : phone::screenProfiles()) {
        QAction *action = m_screenMenu->addAction(profile.name);
        action->setCheckable(true);
        sizes->addAction(action);
        // Only a choice in the menu emits screenProfileChanged; a direct setScreenProfile call
        // does not.
        connect(action, &QAction::triggered, this, [this, name = profile.name] {
            setScreenProfile(name);
            emit screenProfileChanged(name);
        });
    }
    m_debugToggle = new QToolButton(bar);
    m_debugToggle->setObjectName(QStringLiteral("phoneDebugToggle"));
    m_debugToggle->setText(QStringLiteral("Отладка"));
    m_debugToggle->setAccessibleName(QStringLiteral("Отладка"));
    m_debugToggle->setToolTip(QStringLiteral("Переменные, история, таймеры и события колоды"));
    m_debugToggle->setCheckable(true);
    m_debugToggle->setFocusPolicy(Qt::NoFocus);
    bar->setCornerWidget(m_debugToggle, Qt::TopRightCorner);
    // The view is filled when it is shown. While it stays shown, refresh keeps it up to date.
    connect(m_debugToggle, &QToolButton::toggled, this, [this](bool on) {
        m_debug->setVisible(on);
        if (on)
            m_debug->showAgent(agent());
    });
    return bar;
}

void PhoneWindow::setScreenProfile(const QString &name)
{
    const phone::ScreenProfile &profile = phone::screenProfile(name);
    // m_profile keeps the returned profile's own name, not the argument.
    m_profile = profile.name;
    for (QAction *action : m_screenMenu->actions())
        action->setChecked(action->text() == m_profile);
    // setScreenSize drops the view's drawn html and pictures, so the refresh below redraws even an
    // unchanged screen.
    m_view->setScreenSize(profile.size);
    const int body = profile.size.width() + kBodyMargin;
    m_keys->setFixedWidth(body);
    m_keypad->setFixedWidth(body);
    // The log is four text lines high, plus 8 pixels.
    m_log->setFixedSize(body, 4 * m_log->fontMetrics().lineSpacing() + 8);
    // This redraws the screen at its new size and recomputes the soft-key labels from the new key
    // width.
    refresh();
}
