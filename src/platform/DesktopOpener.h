#pragma once

#include <QUrl>

#include <functional>

// Hands a file or an address to the desktop, which opens it with the user's
// program for it (browser, mail program, help viewer). Whether that works is
// the desktop's affair: the program reports nothing of its own.
namespace DesktopOpener {

using Opener = std::function<void(const QUrl &)>;

void open(const QUrl &target);
// Replaces how targets are opened (tests record them instead); returns the previous way.
Opener replace(Opener opener);

} // namespace DesktopOpener
