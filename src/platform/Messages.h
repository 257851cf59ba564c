#pragma once

#include <QString>

class QWidget;

// The program's message boxes: captioned "Tavrena", with Russian buttons.
// Errors the program leaves to the toolkit are captioned with the application title.
namespace Messages {

enum class Answer { Yes, No, Cancel };

// "Да", "Нет", "Отмена"; closing the box counts as "Отмена".
Answer confirm(QWidget *parent, const QString &text);
// "Да" and "Нет"; closing the box counts as "Нет". True for "Да".
bool ask(QWidget *parent, const QString &text);
// One "OK" button.
void warning(QWidget *parent, const QString &text);
// A box of the confirmation kind with the single button "OK".
void notice(QWidget *parent, const QString &text);
// A file or system error, captioned "Tavrena Pro", one "OK" button.
void error(QWidget *parent, const QString &text);

inline const QString caption = QStringLiteral("Tavrena");
inline const QString applicationTitle = QStringLiteral("Tavrena Pro");

} // namespace Messages
