#include "platform/Messages.h"

#include "platform/XThreadsTogether.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

#include <memory>

namespace Messages {

namespace {

// A box shown again and again with the same text keeps the size it found when
// first shown: QMessageBox would lay its text out again on every show.
class KeptBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        if (!m_measured) {
            m_measured = true;
            return QMessageBox::showEvent(event);
        }
        QDialog::showEvent(event);
        // The one other thing QMessageBox does on showing: tell a screen reader.
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }

private:
    bool m_measured = false;
};

template <class Box = QMessageBox>
QMessageBox *makeBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    auto *box = new Box(icon, title, text, QMessageBox::NoButton, parent);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setObjectName(QStringLiteral("bsSkinMessage1"));
    // Plain text drawn as a label draws it, without a text document to lay out each time a box shows.
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    return box;
}

template <class Box = QMessageBox>
QMessageBox *makeOkBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox *box = makeBox<Box>(parent, icon, title, text);
    box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    return box;
}

// Shows the box until answered, then hands the keyboard back to the window
// it stood over: with no window manager nobody else does, and the next key
// the user types, or the next box's answer, would go nowhere.
void runModal(QMessageBox &box)
{
    const XThreadsTogether together;
    box.exec();
    QWidget *owner = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        owner->activateWindow();
}

void showWithOk(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    std::unique_ptr<QMessageBox> box(makeOkBox(parent, icon, title, text));
    runModal(*box);
}

} // namespace

Answer confirm(QWidget *parent, const QString &text)
{
    std::unique_ptr<QMessageBox> box(makeBox(parent, QMessageBox::Question, caption, text));
    QPushButton *yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    QPushButton *cancel = box->addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box->setDefaultButton(yes);
    box->setEscapeButton(cancel);
    runModal(*box);
    if (box->clickedButton() == yes)
        return Answer::Yes;
    if (box->clickedButton() == no)
        return Answer::No;
    return Answer::Cancel;
}

namespace {

// "Да" and "Нет"; Escape answers "Нет" or, without `escapeSaysNo`, neither.
Answer yesNo(QWidget *parent, const QString &text, bool escapeSaysNo)
{
    std::unique_ptr<QMessageBox> box(makeBox(parent, QMessageBox::Question, caption, text));
    QPushButton *yes = box->addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton *no = box->addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box->setDefaultButton(yes);
    if (escapeSaysNo) {
        box->setEscapeButton(no);
    } else {
        // Without an escape button of its own the box would take "Нет" for Escape.
        QPushButton *later = box->addButton(QMessageBox::Cancel);
        later->hide();
        box->setEscapeButton(later);
    }
    runModal(*box);
    if (box->clickedButton() == yes)
        return Answer::Yes;
    return box->clickedButton() == no ? Answer::No : Answer::Cancel;
}

} // namespace

bool ask(QWidget *parent, const QString &text)
{
    return yesNo(parent, text, true) == Answer::Yes;
}

Answer askOrLater(QWidget *parent, const QString &text)
{
    return yesNo(parent, text, false);
}

void warning(QWidget *parent, const QString &text)
{
    showWithOk(parent, QMessageBox::Warning, caption, text);
}

RepeatedWarning::RepeatedWarning(QWidget *parent, const QString &text) : m_parent(parent), m_text(text)
{
}

void RepeatedWarning::show()
{
    if (!m_parent)
        return warning(nullptr, m_text);
    if (!m_box) {
        m_box = makeOkBox<KeptBox>(m_parent, QMessageBox::Warning, caption, m_text);
        // "OK" hides the box rather than closing it: a closed window gives up
        // its X window, which the next warning would have to make again.
        if (auto *buttons = m_box->findChild<QDialogButtonBox *>()) {
            QObject::disconnect(buttons, &QDialogButtonBox::clicked, m_box, nullptr);
            QObject::connect(buttons, &QDialogButtonBox::clicked, m_box, &QWidget::hide);
        }
    }
    runModal(*m_box);
}

void notice(QWidget *parent, const QString &text)
{
    showWithOk(parent, QMessageBox::Question, caption, text);
}

void error(QWidget *parent, const QString &text)
{
    showWithOk(parent, QMessageBox::Critical, applicationTitle, text);
}

} // namespace Messages
