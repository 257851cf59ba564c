#include "phone/core/CardScreen.h"

#include <QHash>

// What the phone's keys mean on a card: the keypad's accesskeys, the soft keys' labels.
namespace phone {

int accessKeyFocusable(const Screen &screen, QChar key)
{
    for (int i = 0; i < screen.focusables.size(); ++i) {
        if (screen.focusables.at(i).accessKey == key)
            return i;
    }
    return -1;
}

QString defaultKeyLabel(const QString &type)
{
    static const QHash<QString, QString> kLabels{
        {QStringLiteral("accept"), QStringLiteral("ОК")},       {QStringLiteral("prev"), QStringLiteral("Назад")},
        {QStringLiteral("help"), QStringLiteral("Справка")},    {QStringLiteral("reset"), QStringLiteral("Сброс")},
        {QStringLiteral("options"), QStringLiteral("Функции")}, {QStringLiteral("delete"), QStringLiteral("Удалить")},
    };
    return kLabels.value(type, type);
}

} // namespace phone
