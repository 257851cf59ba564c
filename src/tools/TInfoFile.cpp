#include "tools/TInfoFile.h"

#include "markup/widgets/FormBuilder.h"
#include "tools/core/FileFigures.h"

#include <QLineEdit>

TInfoFile::TInfoFile(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TInfoFile"), QStringLiteral("Информация о файле"), QSize(326, 172),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    struct Row {
        const char *caption;
        int top;
        const char *box;
        int boxLeft;
        QLineEdit *TInfoFile::*member;
    };
    static constexpr Row rows[] = {
        {"Имя файла:", 8, "EditFN", 87, &TInfoFile::EditFN},
        {"Размещение:", 32, "EditFolder", 87, &TInfoFile::EditFolder},
        {"Размер файла:", 56, "EditSize", 87, &TInfoFile::EditSize},
        {"Количество строк:", 91, "EditLines", 112, &TInfoFile::EditLines},
        {"Количество символов:", 115, "EditSimv", 136, &TInfoFile::EditSimv},
        {"Количество тегов:", 139, "EditTeg", 112, &TInfoFile::EditTeg},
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

void TInfoFile::setFigures(const FileFigures &figures)
{
    EditFN->setText(figures.name);
    EditFolder->setText(figures.folder);
    EditSize->setText(figures.size);
    EditLines->setText(QString::number(figures.lines));
    EditSimv->setText(QString::number(figures.characters));
    EditTeg->setText(QString::number(figures.tags));
    // Long paths show from their start.
    for (QLineEdit *box : {EditFN, EditFolder})
        box->setCursorPosition(0);
}
