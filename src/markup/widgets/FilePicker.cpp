#include "markup/widgets/FilePicker.h"

#include "markup/core/NameFilters.h"

#include <QFileDialog>

FilePicker::FilePicker(QString title, const QString &filterPairs)
    : m_title(std::move(title)), m_filters(NameFilters::fromPairs(filterPairs))
{
}

QString FilePicker::pick(QWidget *parent) const
{
    if (m_chooser)
        return m_chooser();
    // The filters' own parentheses show; the pattern groups added for the dialog stay hidden.
    return QFileDialog::getOpenFileName(parent, m_title, QString(), m_filters.join(QStringLiteral(";;")), nullptr,
                                        QFileDialog::HideNameFilterDetails);
}
