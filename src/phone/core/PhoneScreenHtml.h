#pragma once

#include "phone/core/PhoneScreen.h"

#include <QString>

#include <functional>

// The phone screen's content as rich text for a QTextDocument: styled runs,
// links, fields and tables, every focusable an anchor "f:<index>" with the
// focused one marked, and pictures by the name `imageName` gives their file
// (empty when it cannot be shown, and then the alt text stands in).
namespace PhoneScreenHtml {

using ImageName = std::function<QString(const QString &path)>;

QString body(const phone::Screen &screen, const ImageName &imageName);
// The rules the body's classes refer to.
QString styleSheet();
// The anchor of a focusable, and back (-1 when it names none).
QString anchor(int focusable);
int focusableOf(const QString &anchor);

} // namespace PhoneScreenHtml
