#pragma once

// Where the program's help menu and About box lead; the one place to change them.
namespace ProductLinks {

struct Link {
    const char *name;     // the About box's link label
    const char *caption;
    const char *address;
};

// The product's page: "Домашняя страница" and "Посетить сайт программы".
inline constexpr const char *homePage = "https://en.wikipedia.org/wiki/Wireless_Markup_Language";

inline constexpr Link aboutLinks[] = {
    {"bsSkinLinkLabel1", "Написать письмо автору", "mailto:?subject=Tavrena%200.6%20Pro"},
    {"bsSkinLinkLabel2", "Посетить сайт программы", homePage},
    {"bsSkinLinkLabel3", "Обсудить программу на форуме", "https://stackoverflow.com/questions/tagged/wml"},
    {"bsSkinLinkLabel4", "Пожертвовать за программу", "https://www.debian.org/donations"},
};

// The WML reference, looked for in the working folder.
inline constexpr const char *helpFile = "HelpWML.chm";

} // namespace ProductLinks
