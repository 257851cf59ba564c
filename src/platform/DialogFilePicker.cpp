/*
 * Both pickers share run, which builds a new QFileDialog from a constant Kind. Each picker keeps
 * its own folder member, which moves to the folder of the last chosen file. A cancelled dialog
 * leaves that folder as it was.
 */
#include "platform/DialogFilePicker.h"

#include <utility>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

struct Kind {
    const char *name;
    const char *title;
    const char *filter;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode files;
};

// Shows the dialog in `folder` (with `proposed` chosen, when given) and, when a
// file is chosen, moves `folder` to the file's.
QString run(QWidget *parent, const Kind &kind, QString &folder, const QString &proposed = {})
{
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    QFileDialog dialog(parent, QString::fromUtf8(kind.title), folder, QString::fromUtf8(kind.filter));
    dialog.setObjectName(QString::fromLatin1(kind.name));
    dialog.setAcceptMode(kind.accept);
    dialog.setFileMode(kind.files);
    // With this option the dialog itself never asks before naming an existing file.
    if (kind.accept == QFileDialog::AcceptSave)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // selectedFiles may be empty. value(0) then gives an empty string, which leaves the folder
    // unchanged and is returned.
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty())
        folder = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QString DialogFilePicker::openFile(QWidget *parent)
{
    static constexpr Kind open{"OpenDialog1", "Открыть", "Поддерживаемые файлы (*.txt *.wml)", QFileDialog::AcceptOpen,
                               QFileDialog::ExistingFile};
    return run(parent, open, m_openFolder);
}

QString DialogFilePicker::saveFile(QWidget *parent)
{
    static constexpr Kind save{"SaveDialog1", "Сохранить", "WML файлы (*.wml)", QFileDialog::AcceptSave,
                               QFileDialog::AnyFile};
    // The proposed name serves once: exchange empties it, so the next save starts without it even
    // if this one is cancelled.
    return run(parent, save, m_saveFolder, std::exchange(m_proposed, QString()));
}
