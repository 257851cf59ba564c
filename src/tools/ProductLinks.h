#pragma once

#include <QString>
#include <QUrl>

// Where the program's help menu and About box lead; the one place to change
// them. The project has no pages of its own yet, so nothing leads to another
// organisation's page: the site and the forum are the installed README, the
// donation its section on supporting the project.
namespace ProductLinks {

enum class Target { Mail, Readme, Support };

struct Link {
    const char *name;  // the About box's link label
    const char *caption;
    Target target;
};

inline constexpr Link aboutLinks[] = {
    {"bsSkinLinkLabel1", "Написать письмо автору", Target::Mail},
    {"bsSkinLinkLabel2", "Посетить сайт программы", Target::Readme},
    {"bsSkinLinkLabel3", "Обсудить программу на форуме", Target::Readme},
    {"bsSkinLinkLabel4", "Пожертвовать за программу", Target::Support},
};

// The address behind a link: a mail to the author with the subject, or the
// README installed with the program (its section for Support).
QUrl address(Target target);
// "Домашняя страница" and "Посетить сайт программы".
inline QUrl homePage()
{
    return address(Target::Readme);
}

// The WML reference, looked for in the working folder.
inline constexpr const char *helpFile = "HelpWML.chm";

// The licence, as the About box tells it.
inline const QString licenceNotice = QStringLiteral(
    "Tavrena — свободная программа: её можно распространять и изменять на условиях GNU General Public "
    "License версии 3 или (по вашему выбору) любой более поздней версии (GPL-3.0-or-later). "
    "Она распространяется без каких-либо гарантий.");

} // namespace ProductLinks
