/*
 * Holds the fixed list of screen sizes, built once on first use, and finds a profile by its name,
 * falling back to a default.
 */
#include "phone/core/ScreenProfile.h"

namespace phone {

namespace {

// Index into the list above: the 176×208 profile.
constexpr int kDefault = 2;

} // namespace

const QList<ScreenProfile> &screenProfiles()
{
    static const QList<ScreenProfile> kProfiles{
        {QStringLiteral("96×65"), QSize(96, 65)},
        {QStringLiteral("128×128"), QSize(128, 128)},
        {QStringLiteral("176×208"), QSize(176, 208)},
        {QStringLiteral("240×320"), QSize(240, 320)},
    };
    return kProfiles;
}

const ScreenProfile &screenProfile(const QString &name)
{
    for (const ScreenProfile &profile : screenProfiles()) {
        if (profile.name == name)
            return profile;
    }
    // Any name not in the list, the empty one included, gets the default.
    return screenProfiles().at(kDefault);
}

} // namespace phone
