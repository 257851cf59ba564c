/*
 * Every open goes through one function-local Opener, by default QDesktopServices::openUrl, which
 * replace swaps out.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace DesktopOpener {

namespace {

Opener &current()
{
    static Opener opener = [](const QUrl &target) { QDesktopServices::openUrl(target); };
    return opener;
}

} // namespace

void open(const QUrl &target)
{
    current()(target);
}

Opener replace(Opener opener)
{
    return std::exchange(current(), std::move(opener));
}

} // namespace DesktopOpener
