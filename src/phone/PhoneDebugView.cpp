/*
 * Builds the debug column as four captioned, read-only text parts stacked in a fixed-width
 * vertical layout, and refreshes them from a PhoneAgent in showAgent(). addPart() reaches that
 * layout through layout(), so the constructor must set it before adding any part.
 */
#include "phone/PhoneDebugView.h"

#include "phone/core/PhoneAgent.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 260;

// Only the events part passes toEnd, so the newest event stays in view after a rewrite.
void setText(QPlainTextEdit *part, const QString &text, bool toEnd = false)
{
    if (part->toPlainText() == text)
        return;
    part->setPlainText(text);
    if (toEnd)
        part->verticalScrollBar()->setValue(part->verticalScrollBar()->maximum());
}

} // namespace

PhoneDebugView::PhoneDebugView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("phoneDebug"));
    setFixedWidth(kWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_variables = addPart(QStringLiteral("Переменные"), QStringLiteral("phoneDebugVariables"), 8);
    m_history = addPart(QStringLiteral("История"), QStringLiteral("phoneDebugHistory"), 4);
    m_timers = addPart(QStringLiteral("Таймеры"), QStringLiteral("phoneDebugTimers"), 1);
    m_events = addPart(QStringLiteral("События"), QStringLiteral("phoneDebugEvents"), 10);
}

QPlainTextEdit *PhoneDebugView::addPart(const QString &title, const QString &name, int lines)
{
    auto *label = new QLabel(title, this);
    auto *part = new QPlainTextEdit(this);
    part->setObjectName(name);
    part->setReadOnly(true);  // text can still be selected and copied
    part->setLineWrapMode(QPlainTextEdit::NoWrap);
    part->setAccessibleName(title);
    // A part's height is its line count times the font's line spacing, plus 10 pixels. With a
    // 15-pixel spacing, the variables part is 8 * 15 + 10 = 130 pixels high.
    part->setFixedHeight(lines * part->fontMetrics().lineSpacing() + 10);
    label->setBuddy(part);
    layout()->addWidget(label);
    layout()->addWidget(part);
    return part;
}

void PhoneDebugView::showAgent(const phone::PhoneAgent &agent)
{
    setText(m_variables, agent.variableLines().join(u'\n'));
    const QStringList history = agent.historyLines();
    setText(m_history, history.join(u'\n'));
    const int tenths = agent.screen().timerTenths;
    // A negative tenths count or an empty history leaves the part blank. Otherwise it names the
    // current card, and 25 tenths show after it as "25 (2.5 с)".
    setText(m_timers, tenths < 0 || history.isEmpty()
                          ? QString()
                          : QStringLiteral("%1: %2 (%3 с)").arg(history.first()).arg(tenths).arg(tenths / 10.0, 0, 'f', 1));
    setText(m_events, agent.events().join(u'\n'), true);
}
