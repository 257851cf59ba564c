#include "widgets/FormBuilder.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace {

constexpr QSize buttonSize(75, 25);
// The gap from one button's left edge to the next in the closing row.
constexpr int buttonPitch = 81;
constexpr int rowLeft = 7;

} // namespace

QLineEdit *FormBuilder::edit(QAnyStringView name, const QRect &place)
{
    auto *field = add<QLineEdit>(name, place);
    // Any length: a field silently cut at Qt's default of 32,767 characters would lose the user's text.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QPushButton *FormBuilder::button(QAnyStringView name, const QString &caption, const QRect &place)
{
    auto *button = add<QPushButton>(name, place);
    button->setText(caption);
    // Otherwise the dialog makes the first button after the focused field its
    // default, and Enter in a field would cancel or open a file picker.
    button->setAutoDefault(false);
    return button;
}

QRadioButton *FormBuilder::radio(QAnyStringView name, const QString &caption, const QRect &place)
{
    auto *box = add<QRadioButton>(name, place);
    box->setText(caption);
    box->resize(std::max(place.width(), box->sizeHint().width()), place.height());
    return box;
}

QLabel *FormBuilder::label(const QString &text, QPoint at, QFont::Weight weight)
{
    auto *caption = new QLabel(text, m_form);
    if (weight != QFont::Normal) {
        QFont font = caption->font();
        font.setWeight(weight);
        caption->setFont(font);
    }
    caption->adjustSize();
    caption->move(at);
    return caption;
}

QFrame *FormBuilder::separator(QPoint at, int width)
{
    auto *line = new QFrame(m_form);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(at.x(), at.y(), width, 2);
    return line;
}

void FormBuilder::closingButtons(QDialog *dialog, QPoint cancelAt, std::function<void()> restore)
{
    QPushButton *cancel = button("bsSkinButton1", QStringLiteral("Отмена"), {cancelAt, buttonSize});
    QPushButton *ok = button("bsSkinButton2", QStringLiteral("ОК"), {cancelAt - QPoint(buttonPitch, 0), buttonSize});
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (restore) {
        QPushButton *reset = button("bsSkinButton3", QStringLiteral("Сброс"), {{rowLeft, cancelAt.y()}, buttonSize});
        QObject::connect(reset, &QPushButton::clicked, dialog, std::move(restore));
    }
}
