// What a hostile file or a failing disk may not do to the document, in the
// real window on real files in a temporary folder: a read that fails
// partway, pipes, devices and folders, private-use characters the user
// typed, hard links, and the system's reasons in the error texts.
#include "BoxScript.h"
#include "DocumentWindow.h"
#include "TestSupport.h"
#include "document/DocumentCommands.h"
#include "document/core/DocumentState.h"
#include "editor/Edit.h"
#include "text/core/FileNames.h"
#include "text/core/SafeSave.h"
#include "text/core/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestSupport;

namespace {

const QString typedEscape = QString(QChar(0xF7C0));  // the character that stands for byte 0xC0

QString cannotOpen(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason);
}

// Commits text as an input method does (keys give no private-use characters).
void commitText(Edit *edit, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit, &event);
}

// What the user sees of the document, to compare before and after.
struct Seen {
    QString text, file, namePanel, encodingPanel, folder;
    bool modified;
    bool operator==(const Seen &) const = default;
};

Seen seen(DocumentWindow &w)
{
    return {w.edit()->text(), w.documents()->state().currentFile(), w.panel(4), w.panel(2),
            w.documents()->state().folderMarker(), w.edit()->isDocumentModified()};
}

} // namespace

class TestDocumentSafety : public QObject
{
    Q_OBJECT

private:
    TempFiles m_files;

private slots:
    void initTestCase() { QVERIFY(m_files.isValid()); }
    void cleanup()
    {
        TextFile::setReadCall({});
        SafeSave::setCaller({});
    }

    // The disk fails after the first MiB of the second pass: the editor,
    // its undo history, the name, the labels and the folder marker stay.
    void readFailingPartwayChangesNothing()
    {
        const QString old = m_files.path(QStringLiteral("old.wml"));
        writeFile(old, cp1251(QStringLiteral("<p>старый</p>")));
        const QString failing = m_files.path(QStringLiteral("failing.wml"));
        writeFile(failing, QStringLiteral("<p>новый</p>\n").toUtf8().repeated(300000));  // about 5 MB
        DocumentWindow w;
        w.open(old);
        w.edit()->setCaretIndex(3);
        type(w.edit(), QStringLiteral("ж"));
        const Seen before = seen(w);
        int calls = 0;
        int firstPass = -1;
        TextFile::setReadCall([&](int fd, char *buffer, qint64 size) -> qint64 {
            ++calls;
            const qint64 got = ::read(fd, buffer, size);
            if (got == 0 && firstPass < 0)
                firstPass = calls;
            else if (firstPass > 0 && calls == firstPass + 2) {
                errno = EIO;
                return -1;
            }
            return got;
        });
        {
            BoxScript boxes({no});
            w.open(failing);
            QCOMPARE(boxes.texts().last(), cannotOpen(failing, QStringLiteral("Input/output error")));
        }
        QVERIFY(firstPass > 0);
        QVERIFY(seen(w) == before);
        QCOMPARE(w.edit()->caretIndex(), 4);
        w.edit()->undo();
        QCOMPARE(w.edit()->text(), QStringLiteral("<p>старый</p>"));
        QVERIFY(!w.edit()->isDocumentModified());
        // Saving now writes the old document, not a fragment of the new one.
        type(w.edit(), QStringLiteral("!"));
        w.run("N5");
        QCOMPARE(readFile(old), cp1251(QStringLiteral("<p>!старый</p>")));
    }

    // A pipe would block for ever and a device never ends: Open, a drop and
    // the command line refuse them, and folders, without reading them.
    void specialFilesRefused_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        const QString notRegular = QStringLiteral("Not a regular file");
        for (const char *way : {"open", "drop", "command line"}) {
            QTest::addRow("pipe, %s", way) << way << "x.wml" << notRegular;
            QTest::addRow("link to /dev/zero, %s", way) << way << "zero.wml" << notRegular;
            QTest::addRow("folder, %s", way) << way << "folder.wml" << "Is a directory";
        }
    }
    void specialFilesRefused()
    {
        QFETCH(QString, way);
        QFETCH(QString, name);
        QFETCH(QString, reason);
        const QString file = m_files.path(name);
        if (!QFileInfo::exists(m_files.path(QStringLiteral("x.wml")))) {
            QCOMPARE(::mkfifo(QFile::encodeName(m_files.path(QStringLiteral("x.wml"))).constData(), 0644), 0);
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_files.path(QStringLiteral("zero.wml"))));
            QVERIFY(QDir(m_files.folder()).mkdir(QStringLiteral("folder.wml")));
        }
        BoxScript boxes;
        DocumentWindow w(way == QLatin1String("command line") ? file : QString());
        w.main.action(QStringLiteral("wml3"))->setChecked(true);
        w.main.show();
        const Seen before = seen(w);
        if (way == QLatin1String("open"))
            w.open(file);
        else if (way == QLatin1String("drop"))
            w.drop({file});
        QTRY_COMPARE(boxes.texts(), QStringList{cannotOpen(file, reason)});
        QCOMPARE(w.edit()->text(), before.text);
        QCOMPARE(w.panel(2), before.encodingPanel);
        QVERIFY(w.documents()->state().folderMarker().isEmpty());
    }

    // A private-use character the user typed is written as itself; only
    // those that came from the file for bytes that were not UTF-8 turn back
    // into those bytes. In ANSI it is one of the characters ANSI lacks.
    void typedPrivateUseCharactersStayCharacters()
    {
        const QString utf8File = m_files.path(QStringLiteral("bytes.wml"));
        writeFile(utf8File, bytes({'<', 0xD0, 0x96, 0xC0, 0x80, '>'}));
        DocumentWindow w;
        w.open(utf8File);
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        w.edit()->setCaretIndex(5);  // after the file's two stand-ins
        commitText(w.edit(), typedEscape);
        w.edit()->setCaretIndex(0);
        commitText(w.edit(), typedEscape);
        // The size counts each typed one as its three bytes, each of the file's as one.
        const DocumentState &state = w.documents()->state();
        QCOMPARE(state.writtenLength(), 6 + 2 * 3);
        w.run("N5");
        const QByteArray typed = typedEscape.toUtf8();
        QCOMPARE(readFile(utf8File), typed + bytes({'<', 0xD0, 0x96, 0xC0, 0x80, '>'}) + typed);
        // It reads back as the same characters, still UTF-8.
        w.open(utf8File);
        QCOMPARE(w.panel(2), QStringLiteral("UTF-8"));
        w.edit()->setCaretIndex(0);
        type(w.edit(), QStringLiteral("x"));
        w.run("N5");
        QCOMPARE(readFile(utf8File), "x" + typed + bytes({'<', 0xD0, 0x96, 0xC0, 0x80, '>'}) + typed);
        QCOMPARE(state.writtenLength(), readFile(utf8File).size());
        // Typing, deleting stand-ins of both kinds and undoing keep the count with what would be written.
        const auto written = [&] { return state.writtenBytes(w.edit()->fileBytes()).size(); };
        w.edit()->setCaretIndex(w.edit()->text().size());
        commitText(w.edit(), typedEscape);
        QCOMPARE(state.writtenLength(), written());
        w.edit()->selectRange(3, w.edit()->text().size() - 1);
        w.edit()->removeSelectedText();
        QCOMPARE(state.writtenLength(), written());
        w.edit()->undo();
        QCOMPARE(state.writtenLength(), written());
        const qint64 length = state.writtenLength();
        w.run("N5");
        QCOMPARE(readFile(utf8File).size(), length);

        const QString ansiFile = m_files.path(QStringLiteral("ansi.wml"));
        writeFile(ansiFile, cp1251(QStringLiteral("Да")));
        w.open(ansiFile);
        QCOMPARE(w.panel(2), QStringLiteral("ANSI"));
        commitText(w.edit(), typedEscape);
        BoxScript boxes({no});
        w.run("N5");
        QCOMPARE(boxes.texts().size(), 1);
        QVERIFY(boxes.texts().first().startsWith(QStringLiteral("В тексте есть символы, которых нет в кодировке ANSI.")));
        QCOMPARE(readFile(ansiFile), QByteArray("?") + cp1251(QStringLiteral("Да")));
    }

    // Saving a hard-linked file keeps the link; the error texts end with the system's reason.
    void saveKeepsLinksAndReportsTheReason()
    {
        const QString file = m_files.path(QStringLiteral("linked.wml"));
        const QString other = m_files.path(QStringLiteral("second name.wml"));
        writeFile(file, "old");
        QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(other).constData()), 0);
        DocumentWindow w;
        w.open(file);
        type(w.edit(), QStringLiteral("new "));
        w.run("N5");
        QCOMPARE(readFile(other), QByteArray("new old"));

        QVERIFY(QDir(m_files.folder()).mkdir(QStringLiteral("taken.wml")));
        w.picker->saves << m_files.path(QStringLiteral("taken.wml"));
        BoxScript boxes;
        w.run("N6");
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Cannot create file \"%1\". Is a directory")
                                                .arg(m_files.path(QStringLiteral("taken.wml")))});
        QCOMPARE(w.documents()->state().currentFile(), file);
    }

    // Save of a file the user may not write: the error names the file, the
    // document stays modified, and Save As is offered until a name takes the
    // document or the user cancels. Run as root, SafeSave decides as user
    // 1000, the files' owner; otherwise the user is that owner.
    void refusedSaveOffersSaveAs_data()
    {
        QTest::addColumn<int>("refusedNames");  // names chosen in Save As that are refused as well
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Save As cancelled") << 0 << true;
        QTest::newRow("another name") << 0 << false;
        QTest::newRow("a refused name, then another") << 1 << false;
    }
    void refusedSaveOffersSaveAs()
    {
        QFETCH(int, refusedNames);
        QFETCH(bool, cancelled);
        const auto readOnly = [&](const QString &name) {
            const QString path = m_files.path(name);
            writeFile(path, "old");
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
            if (::geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(path).constData(), 1000, 1000), 0);
        };
        if (::geteuid() == 0) {
            QCOMPARE(::chown(QFile::encodeName(m_files.folder()).constData(), 1000, 1000), 0);
            SafeSave::setCaller(SafeSave::Caller{1000, {1000}});
        }
        const QString file = m_files.path(QStringLiteral("read-only.wml"));
        readOnly(QStringLiteral("read-only.wml"));
        const QString other = m_files.path(QStringLiteral("another name.wml"));
        QFile::remove(other);
        DocumentWindow w;
        w.open(file);
        type(w.edit(), QStringLiteral("new "));
        QStringList expected{QStringLiteral("Cannot create file \"%1\". Permission denied").arg(file)};
        for (int i = 0; i < refusedNames; ++i) {
            const QString name = QStringLiteral("refused %1.wml").arg(i);
            readOnly(name);
            w.picker->saves << m_files.path(name);
            expected << QStringLiteral("Cannot create file \"%1\". Permission denied").arg(m_files.path(name));
        }
        if (!cancelled)
            w.picker->saves << other;
        BoxScript boxes;
        w.run("N5");
        QCOMPARE(boxes.texts(), expected);
        QCOMPARE(w.picker->saveAsked, refusedNames + 1);
        QCOMPARE(readFile(file), QByteArray("old"));
        QCOMPARE(QFileInfo(file).permissions() & QFile::WriteOwner, QFile::Permissions());
        QCOMPARE(w.edit()->isDocumentModified(), cancelled);
        QCOMPARE(w.documents()->state().currentFile(), cancelled ? file : other);
        QCOMPARE(readFile(other), cancelled ? QByteArray("<missing>") : QByteArray("new old"));
    }

    // A file named by bytes that are not UTF-8 opens from the command line as
    // itself, shows in the status bar and the prompts with U+FFFD, and is saved.
    void nameNotUtf8OpensAndSaves()
    {
        const QByteArray path = QFile::encodeName(m_files.folder()) + "/bad\xFF\xFE.wml";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // QDir cannot see the name to remove it with the temporary folder.
        const auto removeFile = qScopeGuard([&] { ::unlink(path.constData()); });
        QCOMPARE(::write(fd, "<wml/>", 6), ssize_t(6));
        ::close(fd);
        const auto contents = [&] {
            QFile file;
            return file.open(::open(path.constData(), O_RDONLY), QIODevice::ReadOnly, QFile::AutoCloseHandle)
                ? file.readAll()
                : QByteArray("<missing>");
        };
        const QString shown = QStringLiteral("bad\uFFFD\uFFFD.wml");
        DocumentWindow w(FileNames::fromNative(path));
        w.main.action(QStringLiteral("wml3"))->setChecked(true);
        w.main.show();
        QCOMPARE(w.edit()->text(), QStringLiteral("<wml/>"));
        QCOMPARE(w.panel(4), shown);
        type(w.edit(), QStringLiteral("x"));
        {
            // Read anew, the typed character given up.
            BoxScript boxes({no});
            w.open(FileNames::fromNative(path));
            QCOMPARE(boxes.texts(), QStringList{QStringLiteral("Сохранить изменения в %1 ?").arg(shown)});
        }
        type(w.edit(), QStringLiteral("y"));
        w.run("N5");
        QCOMPARE(contents(), QByteArray("y<wml/>"));
        QVERIFY(!w.edit()->isDocumentModified());
    }
};

QTEST_MAIN(TestDocumentSafety)
#include "tst_document_safety.moc"
