/*
 * Lets the user choose one existing file through a QFileDialog built fresh on each pick(), using
 * filters worked out once in the constructor, or through a test chooser when one is set.
 */
#include "widgets/FilePicker.h"

#include "platform/core/NameFilters.h"

#include <QFileDialog>
#include <QLineEdit>

FilePicker::FilePicker(QString name, QString title, const QString &filterPairs)
    : m_name(std::move(name)), m_title(std::move(title))
{
    NameFilters::DialogFilters filters = NameFilters::forDialog(filterPairs);
    m_filters = std::move(filters.filters);
    m_hidePatterns = filters.hidePatterns;
}

QString FilePicker::pick(QWidget *parent) const
{
    // Any non-empty chooser bypasses the dialog entirely.
    if (m_chooser)
        return m_chooser();
    QFileDialog dialog(parent, m_title);
    dialog.setObjectName(m_name);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails, m_hidePatterns);
    dialog.setNameFilters(m_filters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string if no file is selected.
    return dialog.selectedFiles().value(0);
}

void FilePicker::pickInto(QLineEdit *field) const
{
    // window() places the dialog over the top-level window rather than over the field.
    if (const QString path = pick(field->window()); !path.isEmpty())
        field->setText(path);
}
