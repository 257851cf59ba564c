// Saving the document in the real window: Save As and its names, the real
// file dialogs, failed saves, permissions and links kept, and the encoding
// conversions, on real files in a temporary folder.
#include "BoxScript.h"
#include "DocumentCase.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"
#include "platform/DialogFilePicker.h"
#include "text/core/Encoding.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

using namespace TestSupport;

class TestDocumentsSave : public DocumentCase
{
    Q_OBJECT

private slots:
    // Save As appends ".wml" unless the name already ends so, in any letter case.
    void saveAsNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("page") << "page" << "page.wml";
        QTest::newRow("page.txt") << "page.txt" << "page.txt.wml";
        QTest::newRow("PAGE.WML") << "PAGE.WML" << "PAGE.WML";
        QTest::newRow("page.wml") << "page.wml" << "page.wml";
    }
    void saveAsNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QDir(m_dir.path()).remove(written);
        Window w;
        type(w.edit(), QStringLiteral("x"));
        w.picker->saves << path(typed);
        w.run("N6");
        QVERIFY(QFile::exists(path(written)));
        QCOMPARE(w.documents()->state().currentFile(), path(written));
        QCOMPARE(w.panel(4), written);
        QVERIFY(!w.edit()->isDocumentModified());
        QVERIFY(w.documents()->state().folderMarker().isEmpty());  // Save As leaves the marker
    }

    // The real dialogs: built for each use and freed when closed, with their
    // titles and filters; the name typed is joined with the folder shown, and ".wml" appended.
    void realDialogs()
    {
        Window w;
        w.documents()->setFilePicker(std::make_unique<DialogFilePicker>());
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
        type(w.edit(), QStringLiteral("x"));
        // What each dialog looked like; checked once it is closed, so a mismatch cannot leave it open.
        struct Seen {
            QString title, folder, filter;
            int mode = -1;
        };
        const auto look = [](QWidget *modal, Seen &seen) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                modal->close();
                return static_cast<QFileDialog *>(nullptr);
            }
            seen = {dialog->windowTitle(), dialog->directory().absolutePath(), dialog->nameFilters().join(u'|'),
                    int(dialog->acceptMode()) * 10 + int(dialog->fileMode())};
            return dialog;
        };
        const int patience = 60000;  // the first file dialog can be slow to build on a busy machine

        Seen save;
        onNextModal([&](QWidget *modal) {
            if (QFileDialog *dialog = look(modal, save)) {
                dialog->setDirectory(m_dir.path());
                // Typed into the name field (selectFile leaves a focused field alone).
                if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(QStringLiteral("page"));
                static_cast<QDialog *>(dialog)->accept();  // as the Save button does
                if (dialog->isVisible())
                    dialog->close();
            }
        }, patience);
        w.run("N6");
        QCOMPARE(save.title, QStringLiteral("Сохранить"));
        QCOMPARE(save.filter, QStringLiteral("WML файлы (*.wml)"));
        QCOMPARE(save.mode, int(QFileDialog::AcceptSave) * 10 + int(QFileDialog::AnyFile));
        QCOMPARE(save.folder, QCoreApplication::applicationDirPath());
        QCOMPARE(w.documents()->state().currentFile(), path(QStringLiteral("page.wml")));
        QVERIFY(QFile::exists(path(QStringLiteral("page.wml"))));

        // Next time it opens where the last file was chosen; cancelling changes nothing.
        Seen again;
        onNextModal([&](QWidget *modal) {
            look(modal, again);
            modal->close();
        }, patience);
        w.run("N6");
        QCOMPARE(again.folder, m_dir.path());
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
        QCOMPARE(w.documents()->state().currentFile(), path(QStringLiteral("page.wml")));

        Seen open;
        onNextModal([&](QWidget *modal) {
            look(modal, open);
            modal->close();
        }, patience);
        w.run("N4");
        QCOMPARE(open.title, QStringLiteral("Открыть"));
        QCOMPARE(open.filter, QStringLiteral("Поддерживаемые файлы (*.txt *.wml)"));
        QCOMPARE(open.mode, int(QFileDialog::AcceptOpen) * 10 + int(QFileDialog::ExistingFile));
        QCOMPARE(open.folder, QCoreApplication::applicationDirPath());
        QVERIFY(w.main.findChildren<QFileDialog *>().isEmpty());
    }

    // A save that fails leaves the old file, the document and the window as they were.
    void failedSaveKeepsEverything()
    {
        Window w;
        w.main.show();
        const QString target = QStringLiteral("/proc/version");
        const QByteArray old = readFile(target);
        w.open(target);
        QCOMPARE(w.documents()->state().currentFile(), target);
        type(w.edit(), QStringLiteral("edit"));
        const QString text = w.edit()->text();
        {
            BoxScript boxes;
            w.run("N5");
            QCOMPARE(boxes.seen().size(), 1);
            QCOMPARE(boxes.seen().first().title, QStringLiteral("Tavrena Pro"));
            QVERIFY2(boxes.seen().first().text.startsWith(QStringLiteral("Cannot create file \"/proc/version\". ")),
                     qPrintable(boxes.seen().first().text));
            QVERIFY(boxes.seen().first().text.size() > 38);  // the system's reason follows
        }
        QCOMPARE(readFile(target), old);
        QCOMPARE(w.edit()->text(), text);
        QVERIFY(w.edit()->isDocumentModified());
        {
            BoxScript boxes({yes});
            QVERIFY(!w.main.close());
            QCOMPARE(boxes.seen().size(), 2);  // the prompt, then the error
        }
        // Save As to a place that cannot be written keeps the old name.
        w.picker->saves << QStringLiteral("/proc/tavrena-test");
        {
            BoxScript boxes;
            w.run("N6");
            QCOMPARE(boxes.texts().size(), 1);
            QVERIFY(boxes.texts().first().startsWith(QStringLiteral("Cannot create file \"/proc/tavrena-test.wml\". ")));
        }
        QCOMPARE(w.documents()->state().currentFile(), target);
        QCOMPARE(w.panel(4), QStringLiteral("version"));
        QVERIFY(w.edit()->isDocumentModified());
        BoxScript boxes({no});
        QVERIFY(w.main.close());
    }

    void conversions()
    {
        const QString file = path(QStringLiteral("convert.wml"));
        writeFile(file, cp1251(QStringLiteral("Ёж")));
        Window w;
        w.open(file);
        type(w.edit(), QStringLiteral("ы"));
        QVERIFY(w.edit()->isDocumentModified());
        const auto enabled = [&w](const char *name) { return w.main.action(QString::fromLatin1(name))->isEnabled(); };

        w.run("UTF81");
        QCOMPARE(w.edit()->text(), QStringLiteral("ыЁж"));  // the characters stay
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        QVERIFY(!enabled("UTF81") && !enabled("bsSkinSpeedButton14"));
        QVERIFY(enabled("ANSI1") && enabled("bsSkinSpeedButton15"));
        QVERIFY(!w.edit()->isUndoAvailable());
        QVERIFY(w.edit()->isDocumentModified());
        QCOMPARE(w.edit()->caretIndex(), 0);
        QCOMPARE(w.documents()->state().writtenLength(), 6);

        // Typing into the converted document stores the new letter as UTF-8 too.
        type(w.edit(), QStringLiteral("Щ ✓"));
        w.run("N5");
        QCOMPARE(readFile(file), QStringLiteral("Щ ✓ыЁж").toUtf8());

        w.run("ANSI1");
        QCOMPARE(w.edit()->text(), QStringLiteral("Щ ?ыЁж"));
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        QVERIFY(enabled("UTF81") && enabled("bsSkinSpeedButton14"));
        QVERIFY(!enabled("ANSI1") && !enabled("bsSkinSpeedButton15"));
        QVERIFY(!w.edit()->isDocumentModified());  // the flag stays as the save left it
        QCOMPARE(w.documents()->state().writtenLength(), 6);
    }

    void asciiConvertsToUtf8Unchanged()
    {
        Window w;
        w.edit()->setWholeText(QStringLiteral("<p>plain</p>"));
        w.main.action(QStringLiteral("bsSkinSpeedButton14"))->trigger();
        QCOMPARE(w.edit()->text(), QStringLiteral("<p>plain</p>"));
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
    }

    // An ANSI document with characters Windows-1251 lacks is never saved with "?" unasked.
    void ansiSaveOfForeignCharacters_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("label");
        QTest::newRow("Да converts to UTF-8") << yes << QStringLiteral("Ж ✓").toUtf8() << "UTF-8";
        QTest::newRow("Нет writes ?") << no << cp1251(QStringLiteral("Ж ?")) << "ANSI";
        QTest::newRow("Отмена writes nothing") << cancel << QByteArray("old") << "ANSI";
    }
    void ansiSaveOfForeignCharacters()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, label);
        const QString file = path(QStringLiteral("foreign.wml"));
        writeFile(file, "old");
        Window w;
        w.open(file);
        w.edit()->selectAll();
        type(w.edit(), QStringLiteral("Ж ✓"));
        BoxScript boxes({answer});
        w.run("N5");
        QCOMPARE(boxes.seen().size(), 1);
        QVERIFY(boxes.texts().first().contains(QStringLiteral("ANSI")));
        QCOMPARE(boxes.seen().first().buttons, (QStringList{yes, no, cancel}));
        QCOMPARE(readFile(file), written);
        QCOMPARE(w.panel(2), label);
        QCOMPARE(w.edit()->isDocumentModified(), answer == cancel);
        QCOMPARE(w.edit()->text(), QStringLiteral("Ж ✓"));
    }

    // Saving keeps the old file's permissions and writes through a symbolic link.
    void saveKeepsPermissionsAndLinks()
    {
        const QString target = path(QStringLiteral("target.wml"));
        const QString link = path(QStringLiteral("link.wml"));
        writeFile(target, "old");
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(target);
        QFile::remove(link);
        QVERIFY(QFile::link(target, link));
        Window w;
        w.open(link);
        type(w.edit(), QStringLiteral("new "));
        w.run("N5");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readFile(target), QByteArray("new old"));
        QCOMPARE(QFile::permissions(target), permissions);
        QVERIFY(!(permissions & QFile::ReadOther));
    }
};

QTEST_MAIN(TestDocumentsSave)
#include "tst_documents_save.moc"
