#include "platform/DialogFilePicker.h"

#include <utility>

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// The dialog belongs to `parent`, which outlives every use of it.
QFileDialog *makeDialog(QWidget *parent, const char *name, const QString &title, const QString &filter)
{
    auto *dialog = new QFileDialog(parent, title, QCoreApplication::applicationDirPath(), filter);
    dialog->setObjectName(QString::fromLatin1(name));
    return dialog;
}

QString run(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

} // namespace

QString DialogFilePicker::openFile(QWidget *parent)
{
    if (!m_open) {
        m_open = makeDialog(parent, "OpenDialog1", QStringLiteral("Открыть"),
                            QStringLiteral("Поддерживаемые файлы (*.txt *.wml)"));
        m_open->setAcceptMode(QFileDialog::AcceptOpen);
        m_open->setFileMode(QFileDialog::ExistingFile);
    }
    return run(m_open);
}

QString DialogFilePicker::saveFile(QWidget *parent)
{
    if (!m_save) {
        m_save = makeDialog(parent, "SaveDialog1", QStringLiteral("Сохранить"), QStringLiteral("WML файлы (*.wml)"));
        m_save->setAcceptMode(QFileDialog::AcceptSave);
        m_save->setFileMode(QFileDialog::AnyFile);
        m_save->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!m_proposed.isEmpty())
        m_save->selectFile(std::exchange(m_proposed, QString()));
    return run(m_save);
}
