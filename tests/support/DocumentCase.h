#pragma once

// The common ground of the document tests: a temporary home, and a
// temporary folder made the process's current one, so that a file written
// where no folder was chosen lands where the tests look for it.
#include "DocumentWindow.h"
#include "TestSupport.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// The question before work would be lost.
QString savePrompt(const QString &name);

class DocumentCase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

protected:
    using Window = DocumentWindow;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    TempHome m_home;
    QTemporaryDir m_dir;

private:
    QString m_oldCurrent;
};

} // namespace TestSupport
