#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;

// An open-file dialog for one existing file, with a title and name filters.
// The dialog is built each time a file is picked and gone afterwards.
class FilePicker
{
public:
    // `name`: the dialog's object name. `filterPairs`: "Description|*.a;*.b|..."
    // as the dialog's filters, the first one preselected, each shown by its description.
    FilePicker(QString name, QString title, const QString &filterPairs);

    // The chosen file's full path, or an empty string when the user cancels.
    QString pick(QWidget *parent) const;
    // Picks over `field`'s window and puts the chosen path into `field`; a cancel leaves its text.
    void pickInto(QLineEdit *field) const;

    const QString &title() const { return m_title; }
    // The filters as the dialog is given them.
    const QStringList &filters() const { return m_filters; }

    // Answers pick() with `chooser` instead of a dialog (for tests); an empty one brings the dialog back.
    void replace(std::function<QString()> chooser) { m_chooser = std::move(chooser); }

private:
    QString m_name;
    QString m_title;
    QStringList m_filters;
    bool m_hidePatterns;
    std::function<QString()> m_chooser;
};
