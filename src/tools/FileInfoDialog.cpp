#include "tools/FileInfoDialog.h"

#include "tools/core/FileFigures.h"
#include "widgets/FormBuilder.h"

#include <QLineEdit>

FileInfoDialog::FileInfoDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TInfoFile"), QStringLiteral("Информация о файле"), QSize(326, 172),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    struct Row {
        const char *caption;
        int top;
        const char *box;
        int boxLeft;
        QLineEdit *FileInfoDialog::*member;
    };
    static constexpr Row rows[] = {
        {"Имя файла:", 8, "EditFN", 87, &FileInfoDialog::m_name},
        {"Размещение:", 32, "EditFolder", 87, &FileInfoDialog::m_folder},
        {"Размер файла:", 56, "EditSize", 87, &FileInfoDialog::m_size},
        {"Количество строк:", 91, "EditLines", 112, &FileInfoDialog::m_lines},
        {"Количество символов:", 115, "EditSimv", 136, &FileInfoDialog::m_characters},
        {"Количество тегов:", 139, "EditTeg", 112, &FileInfoDialog::m_tags},
    };
    constexpr int right = 312;
    for (const Row &row : rows) {
        form.label(QString::fromUtf8(row.caption), {8, row.top});
        QLineEdit *box = form.edit(row.box, {row.boxLeft, row.top - 2, right - row.boxLeft, 18});
        box->setReadOnly(true);
        this->*row.member = box;
    }
    form.separator({8, 80}, 305)->setObjectName(QStringLiteral("Bevel1"));
}

void FileInfoDialog::setFigures(const FileFigures &figures)
{
    m_name->setText(figures.name);
    m_folder->setText(figures.folder);
    m_size->setText(figures.size);
    m_lines->setText(QString::number(figures.lines));
    m_characters->setText(QString::number(figures.characters));
    m_tags->setText(QString::number(figures.tags));
    // Long paths show from their start.
    for (QLineEdit *box : {m_name, m_folder})
        box->setCursorPosition(0);
}
