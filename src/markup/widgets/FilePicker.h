#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// An open-file dialog for one existing file, with a title and name filters.
// The dialog is built only when a file is picked.
class FilePicker
{
public:
    // `filterPairs`: "Description|*.a;*.b|..." as the dialog's filters, the first one preselected.
    FilePicker(QString title, const QString &filterPairs);

    // The chosen file's full path, or an empty string when the user cancels.
    QString pick(QWidget *parent) const;

    const QString &title() const { return m_title; }
    const QStringList &filters() const { return m_filters; }

    // Answers pick() with `chooser` instead of a dialog (for tests).
    void replace(std::function<QString()> chooser) { m_chooser = std::move(chooser); }

private:
    QString m_title;
    QStringList m_filters;
    std::function<QString()> m_chooser;
};
