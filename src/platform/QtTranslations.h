#pragma once

class QCoreApplication;

namespace QtTranslations {
// Gives Qt's own windows and menus (file dialogs, field menus) Russian texts,
// whatever the locale: the program speaks Russian throughout. Call before any
// window is built. Returns false when the translation is not installed.
bool installRussian(QCoreApplication &app);
}
