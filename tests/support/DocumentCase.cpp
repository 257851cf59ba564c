/*
 * Makes the temporary folder the process's current one for the whole test case and restores the
 * old one at the end; after each test it checks that no Noname.wml landed there.
 */
#include "DocumentCase.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace TestSupport {

QString savePrompt(const QString &name)
{
    return QStringLiteral("Сохранить изменения в ") + name + QStringLiteral(" ?");
}

void DocumentCase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Whatever happens, nothing may land in the process's current folder.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void DocumentCase::cleanup()
{
    QVERIFY2(!QFile::exists(path(QStringLiteral("Noname.wml"))), "wrote Noname.wml in the current folder");
}

void DocumentCase::cleanupTestCase()
{
    QDir::setCurrent(m_oldCurrent);
}

} // namespace TestSupport
