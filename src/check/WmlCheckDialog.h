#pragma once

#include "check/core/WmlCheck.h"

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The "Проверка WML 1.2" window: the problems of the document (severity,
// line:column, message) and the compiled size below them. Not modal, so the
// user edits while it shows; choosing a row asks for the caret there.
class WmlCheckDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WmlCheckDialog(QWidget *parent = nullptr);

    void showReport(const WmlCheck::Report &report);
    QTreeWidget *problemList() const { return m_list; }
    QLabel *sizeLabel() const { return m_size; }

signals:
    // A problem was chosen (double-click or Enter): its byte offset in the text.
    void problemChosen(qsizetype offset);

private:
    void chooseProblem(QTreeWidgetItem *item);

    QTreeWidget *m_list;
    QLabel *m_size;
};
