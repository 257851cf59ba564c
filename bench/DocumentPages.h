#pragma once

// The pages the document benchmarks open and the window that opens them:
// Cyrillic WML of a given size in Windows-1251 or UTF-8, or minified to one
// line, and a character typed into it.
#include "app/Composition.h"
#include "document/DocumentCommands.h"
#include "editor/Edit.h"
#include "platform/DocumentFilePicker.h"
#include "text/core/Encoding.h"
#include "window/MainWindow.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <memory>

namespace DocumentPages {

inline constexpr qint64 megabyte = 1024 * 1024;

// Answers the open dialog with one file, always.
class FixedPicker : public DocumentFilePicker
{
public:
    explicit FixedPicker(QString path) : m_path(std::move(path)) {}
    QString openFile(QWidget *) override { return m_path; }
    QString saveFile(QWidget *) override { return m_path; }

private:
    QString m_path;
};

inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

inline void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A WML page of cards with Russian paragraphs, `size` bytes in the chosen encoding.
inline QString documentPath(qint64 size, bool utf8)
{
    const QString path = folder().filePath(QStringLiteral("page-%1-%2.wml").arg(size).arg(utf8 ? "utf8" : "cp1251"));
    if (QFile::exists(path))
        return path;
    const auto encode = [utf8](const QString &text) {
        const QByteArray u = text.toUtf8();
        return utf8 ? u : Encoding::utf8ToCp1251(u);
    };
    const QByteArray head = encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                  "<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "
                                                  "\"http://www.wapforum.org/DTD/wml12.dtd\">\r\n<wml>\r\n"));
    const QByteArray tail = encode(QStringLiteral("</wml>"));
    const QByteArray paragraph =
        encode(QStringLiteral("<p>Съешь же ещё этих мягких французских булок, да выпей чаю. Широкая электрификация "
                              "южных губерний даст мощный толчок подъёму сельского хозяйства.</p>\r\n"));
    QByteArray data = head;
    data.reserve(size + megabyte);
    for (int card = 1; data.size() < size - tail.size(); ++card) {
        data += encode(QStringLiteral("<card id=\"c%1\" title=\"Страница %1\">\r\n").arg(card));
        for (int i = 0; i < 20; ++i)
            data += paragraph;
        data += "</card>\r\n";
    }
    data.truncate(size - tail.size());
    // Cut back to a whole line.
    data.truncate(data.lastIndexOf("\r\n") + 2);
    data += tail;
    writeFile(path, data);
    return path;
}

// The same page minified: one line of `size` bytes of UTF-8, no line breaks at all.
inline QString singleLinePath(qint64 size)
{
    const QString path = folder().filePath(QStringLiteral("line-%1.wml").arg(size));
    if (QFile::exists(path))
        return path;
    QFile source(documentPath(size + megabyte, true));
    if (!source.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(source.fileName()));
    QByteArray data = source.readAll().replace("\r\n", "");
    // Cut back to the end of a tag.
    data.truncate(data.lastIndexOf('>', size - 7) + 1);
    data += "</wml>";
    writeFile(path, data);
    return path;
}

struct Window {
    Composition program;
    MainWindow &main = program.window();
    explicit Window(const QString &path)
    {
        program.documents().setFilePicker(std::make_unique<FixedPicker>(path));
        main.show();
        QCoreApplication::processEvents();
    }
    // Open, then draw the first screen: the text is now editable.
    void open()
    {
        main.action(QStringLiteral("N4"))->trigger();
        QCoreApplication::processEvents();
        main.editor()->viewport()->repaint();
    }
    void save() { main.action(QStringLiteral("N5"))->trigger(); }
};

inline qint64 sizeArgument(const benchmark::State &state)
{
    return state.range(0) == 0 ? 1024 : state.range(0) * megabyte;
}

inline void setLabel(benchmark::State &state)
{
    state.SetLabel(state.range(1) ? "UTF-8" : "Windows-1251");
}

// Types one character in the middle of the text and lets the status panels follow.
inline void typeOne(Edit *edit, int n)
{
    const QString ch = (n % 2) ? QStringLiteral("ж") : QStringLiteral("z");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(edit, &press);
    QCoreApplication::sendEvent(edit, &release);
    QCoreApplication::processEvents();
}

// At the end of the text (as Ctrl+End leaves it) or in its middle.
inline Edit *prepareTyping(Window &w, bool atEnd = false)
{
    Edit *edit = w.main.editor();
    edit->setFocus();
    const long length = edit->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    edit->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, atEnd ? length : length / 2);
    QCoreApplication::processEvents();
    typeOne(edit, 0);  // the first edit in a region sets up the editor's structures there
    return edit;
}

} // namespace DocumentPages
