/*
 * Builds a three-by-four grid of buttons from kKeys, one per character, and turns each click into
 * a pressed signal carrying that character. The tooltip shows the key's letters in the Cyrillic
 * and Latin typing modes. button() finds a key again by the object name given here, and isKey
 * accepts only a one-character string that is one of the same characters.
 */
#include "phone/PhoneKeypad.h"

#include "phone/core/KeypadLetters.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

const QString kKeys = QStringLiteral("123456789*0#");

} // namespace

PhoneKeypad::PhoneKeypad(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("phoneKeypad"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int i = 0; i < kKeys.size(); ++i) {
        const QChar key = kKeys.at(i);
        auto *button = new QPushButton(QString(key), this);
        button->setObjectName(QStringLiteral("phoneKey") + key);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(QString(key));
        button->setToolTip(QStringLiteral("%1  %2  %3")
                               .arg(key)
                               .arg(phone::keyLetters(key, phone::TypingMode::Cyrillic),
                                    phone::keyLetters(key, phone::TypingMode::Latin)));
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Index i goes to row i / 3, column i % 3: "*" at index 9 lands in row 3, column 0.
        grid->addWidget(button, i / 3, i % 3);
        connect(button, &QPushButton::clicked, this, [this, key] { emit pressed(key); });
    }
}

QPushButton *PhoneKeypad::button(QChar key) const
{
    return findChild<QPushButton *>(QStringLiteral("phoneKey") + key, Qt::FindDirectChildrenOnly);
}

bool PhoneKeypad::isKey(const QString &text)
{
    return text.size() == 1 && kKeys.contains(text.at(0));
}
