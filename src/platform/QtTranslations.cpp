/*
 * Loads Qt's Russian base translation from Qt's installed translations folder and installs it; the
 * application then owns the translator.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

bool QtTranslations::installRussian(QCoreApplication &app)
{
    auto qtbase = std::make_unique<QTranslator>();
    if (!qtbase->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    qtbase->setParent(&app);  // lives as long as the application
    QCoreApplication::installTranslator(qtbase.release());
    return true;
}
