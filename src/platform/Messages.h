#pragma once

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

// The program's message boxes: captioned "Tavrena", with Russian buttons.
// Errors the program leaves to the toolkit are captioned with the application title.
namespace Messages {

enum class Answer { Yes, No, Cancel };

// "Да", "Нет", "Отмена"; closing the box counts as "Отмена".
Answer confirm(QWidget *parent, const QString &text);
// "Да" and "Нет"; closing the box counts as "Нет". True for "Да".
bool ask(QWidget *parent, const QString &text);
// "Да" and "Нет"; closing the box (Escape, or the program told to end while
// it waits) answers neither: "Отмена".
Answer askOrLater(QWidget *parent, const QString &text);
// One "OK" button.
void warning(QWidget *parent, const QString &text);
// A warning box kept for a warning that comes again and again: built on first
// use and shown again after that, so a repeat costs no new window.
class RepeatedWarning
{
public:
    RepeatedWarning(QWidget *parent, const QString &text);
    void show();

private:
    QWidget *m_parent;
    QString m_text;
    QPointer<QMessageBox> m_box;  // owned by m_parent
};
// A box of the confirmation kind with the single button "OK".
void notice(QWidget *parent, const QString &text);
// A file or system error, captioned "Tavrena Pro", one "OK" button.
void error(QWidget *parent, const QString &text);

inline const QString caption = QStringLiteral("Tavrena");
inline const QString applicationTitle = QStringLiteral("Tavrena Pro");

} // namespace Messages
