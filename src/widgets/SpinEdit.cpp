/*
 * An integer spin box built from a QLineEdit and two arrow buttons. A validator filters typing,
 * onTextEdited() turns typed text into a bounded value, and stepBy() and setValue() go through
 * display(), which rewrites the text. Typing, the arrows, the Up and Down keys, the wheel and
 * setValue() all end in changed(). While the text is no number, as in an empty field, the value
 * stays at the last one.
 */
#include "widgets/SpinEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

// Decimal text with an optional leading minus sign; nullopt for anything else
// (empty, "-", a misplaced minus). Values beyond 64 bits saturate.
std::optional<qint64> parseNumber(const QString &text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(text).mid(negative ? 1 : 0);
    if (digits.isEmpty())
        return std::nullopt;
    qint64 magnitude = 0;
    for (const QChar ch : digits) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        // The magnitude is capped at 2^40 digit by digit, so a long run of digits cannot overflow.
        // bounded() then clamps it, so "99999999999" becomes INT_MAX by default.
        magnitude = std::min<qint64>(magnitude * 10 + (ch.unicode() - '0'), qint64(1) << 40);
    }
    return negative ? -magnitude : magnitude;
}

// Lets through digits and one minus sign, refusing anything else with a beep;
// a number above the maximum becomes the maximum.
class SpinTextValidator : public QValidator
{
public:
    explicit SpinTextValidator(SpinEdit *box) : QValidator(box), m_box(*box) {}

    State validate(QString &input, int &pos) const override
    {
        const bool allowed = std::all_of(input.cbegin(), input.cend(), [](QChar ch) {
            return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-');
        });
        // Each character must be a digit or '-', with at most one '-'. "5-" still passes here and
        // is left to parseNumber(), which rejects it.
        if (!allowed || input.count(QLatin1Char('-')) > 1) {
            QApplication::beep();
            return Invalid;
        }
        // Only the upper bound rewrites the text. With a maximum of 100, typing "250" becomes
        // "100" with the cursor at its end, while a number below the minimum stays as typed and is
        // bounded only in the value.
        if (const auto number = parseNumber(input); number && *number > m_box.maximum()) {
            input = QString::number(m_box.maximum());
            pos = int(input.size());
        }
        return Acceptable;
    }

private:
    const SpinEdit &m_box;
};

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    // The validator is parented to this widget and reads its current maximum on every keystroke.
    m_edit->setValidator(new SpinTextValidator(this));
    m_edit->setText(QStringLiteral("0"));
    m_edit->installEventFilter(this);
    // Focus given to this widget goes to the field. The arrows never take focus, so clicking them
    // leaves the cursor in the field.
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    connect(m_edit, &QLineEdit::textEdited, this, &SpinEdit::onTextEdited);

    for (QToolButton *arrow : {m_up, m_down}) {
        arrow->setArrowType(arrow == m_up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
        connect(arrow, &QToolButton::clicked, this, [this, arrow] { stepBy(arrow == m_up ? 1 : -1); });
    }
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
}

void SpinEdit::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so setRange(10, 5) gives the range 10..10.
    m_maximum = std::max(minimum, maximum);
    // Only the stored value is brought into the new range; the text is not rewritten and changed()
    // is not raised.
    m_value = bounded(m_value);
}

void SpinEdit::setValue(int value)
{
    display(bounded(value));
}

QString SpinEdit::text() const
{
    return m_edit->text();
}

void SpinEdit::stepBy(int steps)
{
    // Widened to 64 bits so that stepping past INT_MAX or INT_MIN clamps instead of overflowing.
    display(bounded(qint64(m_value) + steps));
}

int SpinEdit::bounded(qint64 value) const
{
    return int(std::clamp<qint64>(value, m_minimum, m_maximum));
}

void SpinEdit::display(int value)
{
    m_value = value;
    m_edit->setText(QString::number(value));  // raises no textEdited()
    emit changed();
}

// A typed number sets the value; a text that is no number ("", "-") keeps the last one.
void SpinEdit::onTextEdited()
{
    if (const auto number = parseNumber(m_edit->text()))
        m_value = bounded(*number);
    emit changed();
}

bool SpinEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            stepBy(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int arrowWidth = 15;
    // The up arrow takes the upper half, rounded down, and the down arrow takes the rest, so a
    // height of 21 gives 10 and 11.
    const int upHeight = height() / 2;
    m_edit->setGeometry(0, 0, width() - arrowWidth, height());
    m_up->setGeometry(width() - arrowWidth, 0, arrowWidth, upHeight);
    m_down->setGeometry(width() - arrowWidth, upHeight, arrowWidth, height() - upHeight);
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    // Each wheel event moves one step, whatever the size of delta. The event is accepted even when
    // the widget is disabled, so it never reaches the parent.
    if (const int delta = event->angleDelta().y(); delta != 0 && isEnabled())
        stepBy(delta > 0 ? 1 : -1);
    event->accept();
}
