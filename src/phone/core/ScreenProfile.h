#pragma once

#include <QList>
#include <QSize>
#include <QString>

// The screen sizes the phone offers, as phones of the day had them.
namespace phone {

struct ScreenProfile {
    QString name;  // "176×208": the menu item and the setting's value
    QSize size;
};

const QList<ScreenProfile> &screenProfiles();
// The profile of that name; the default one (176×208) for any other name.
const ScreenProfile &screenProfile(const QString &name);

} // namespace phone
