// Files changed or deleted by another program while the document is open:
// Save asks before overwriting, and the window's activation offers to read
// the file anew. Real files in a temporary folder, the real window.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace TestSupport;

namespace {

QString overwriteQuestion(const QString &name)
{
    return QStringLiteral("Файл \"%1\" изменён другой программой. Перезаписать его?").arg(name);
}

void activate(QWidget *window)
{
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(window, &event);
}

} // namespace

class TestDiskWatch : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }

    // "Да" overwrites, "Нет" goes to Save As, "Отмена" writes nothing; a deleted file counts as changed.
    void saveAsksFirst_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("answer");
        for (const bool deleted : {false, true})
            for (const QString &answer : {yes, no, cancel})
                QTest::addRow("%s, %s", deleted ? "deleted" : "changed", qPrintable(answer)) << deleted << answer;
    }
    void saveAsksFirst()
    {
        QFETCH(bool, deleted);
        QFETCH(QString, answer);
        const QString file = m_files.path(QStringLiteral("page.wml"));
        const QString other = m_files.path(QStringLiteral("other.wml"));
        QFile::remove(other);
        writeFile(file, "mine");
        DocumentWindow w;
        w.open(file);
        type(w.edit(), QStringLiteral("x"));
        {
            // Unchanged on disk: no question.
            BoxScript boxes;
            w.run("N5");
            QCOMPARE(boxes.texts(), QStringList());
            QCOMPARE(readFile(file), QByteArray("xmine"));
        }
        type(w.edit(), QStringLiteral("y"));
        if (deleted)
            QFile::remove(file);
        else
            writeFile(file, "theirs");
        const QByteArray onDisk = readFile(file);
        w.picker->saves << other;
        BoxScript boxes({answer});
        w.run("N5");
        QCOMPARE(boxes.texts().value(0), overwriteQuestion(QStringLiteral("page.wml")));
        QCOMPARE(readFile(file), answer == yes ? QByteArray("xymine") : onDisk);
        QCOMPARE(readFile(other), answer == no ? QByteArray("xymine") : QByteArray("<missing>"));
        QCOMPARE(w.edit()->isDocumentModified(), answer == cancel);
        QCOMPARE(w.documents()->state().currentFile(), answer == no ? other : file);
        // Once written, the file is the program's again.
        if (answer != cancel) {
            BoxScript quiet;
            w.run("N5");
            QCOMPARE(quiet.texts(), QStringList());
        }
    }

    // On activation, a changed file is offered anew; unsaved changes are
    // never replaced without asking, and a declined change is not asked about again.
    void activationOffersTheNewFile_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("answer");
        for (const bool modified : {false, true})
            for (const QString &answer : {yes, no})
                QTest::addRow("%s, %s", modified ? "modified" : "unmodified", qPrintable(answer)) << modified << answer;
    }
    void activationOffersTheNewFile()
    {
        QFETCH(bool, modified);
        QFETCH(QString, answer);
        const QString file = m_files.path(QStringLiteral("watched.wml"));
        writeFile(file, "first");
        DocumentWindow w;
        w.main.show();
        w.open(file);
        if (modified)
            type(w.edit(), QStringLiteral("z"));
        const QString before = w.edit()->text();
        {
            BoxScript quiet;
            activate(&w.main);
            QTest::qWait(20);
            QCOMPARE(quiet.texts(), QStringList());
        }
        writeFile(file, "second version");
        {
            BoxScript boxes({answer});
            activate(&w.main);
            QTRY_COMPARE(boxes.texts().size(), 1);
            const QString question = QStringLiteral("Файл \"watched.wml\" изменён другой программой. Загрузить его заново?");
            QCOMPARE(boxes.texts().first(),
                     modified ? question + QStringLiteral(" Несохранённые изменения будут потеряны.") : question);
        }
        QCOMPARE(w.edit()->text(), answer == yes ? QStringLiteral("second version") : before);
        QCOMPARE(w.edit()->isDocumentModified(), answer == no && modified);
        BoxScript again({no});
        activate(&w.main);
        QTest::qWait(20);
        QCOMPARE(again.texts(), QStringList());
    }
};

QTEST_MAIN(TestDiskWatch)
#include "tst_disk_watch.moc"
