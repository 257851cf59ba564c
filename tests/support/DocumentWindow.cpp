/*
 * Joins the program and its main window for tests, swapping the document commands' file picker for
 * a scripted one. It also offers helpers that run actions, open files, drop files and type text.
 */
#include "DocumentWindow.h"

#include "document/DocumentCommands.h"
#include "editor/Edit.h"
#include "text/core/Encoding.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace TestSupport {

DocumentWindow::DocumentWindow(const QString &commandLineFile) : program(commandLineFile)
{
    auto scripted = std::make_unique<ScriptedPicker>();
    // The raw pointer is taken before ownership moves to the document commands, so tests can keep
    // feeding the picker.
    picker = scripted.get();
    program.documents().setFilePicker(std::move(scripted));
}

Edit *DocumentWindow::edit() const
{
    return main.editor();
}

DocumentCommands *DocumentWindow::documents() const
{
    return &program.documents();
}

QString DocumentWindow::panel(int i) const
{
    return main.panel(StatusPanel(i))->text();
}

void DocumentWindow::run(const char *command)
{
    main.action(QString::fromLatin1(command))->trigger();
}

void DocumentWindow::open(const QString &path)
{
    // The path is queued for the scripted picker before the N4 action runs, so the picker answers
    // with it.
    picker->opens << path;
    run("N4");
}

void DocumentWindow::dropOn(QObject *target, const QStringList &paths)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    mime.setText(paths.join(QLatin1Char('\n')));
    // The drop goes to the widget that accepted the drag when it entered.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // QVERIFY returns from this function when it fails, so a refused drag enter means no drop is
    // sent.
    QVERIFY(enter.isAccepted());
    QDropEvent event(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    QVERIFY(event.isAccepted());
    QCoreApplication::processEvents();  // the dropped file opens once the drop is over
}

void type(QWidget *widget, const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

} // namespace TestSupport
