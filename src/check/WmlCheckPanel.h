#pragma once

#include "check/core/WmlCheck.h"

#include <QDockWidget>

class QLabel;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// The "Проверка WML 1.2" panel, docked under the editor: the problems of the
// document (severity, line:column, message), the rules used and the compiled
// size below them, and the size limit. Choosing a row asks for the caret there.
class WmlCheckPanel : public QDockWidget
{
    Q_OBJECT

public:
    explicit WmlCheckPanel(QWidget *parent = nullptr);

    void showReport(const WmlCheck::Report &report);
    QTreeWidget *problemList() const { return m_list; }
    QLabel *sizeLabel() const { return m_size; }
    QSpinBox *limitBox() const { return m_limit; }
    void setLimit(qsizetype bytes);

signals:
    // A problem was chosen (double-click or Enter): its byte offset in the text.
    void problemChosen(qsizetype offset);
    // The user set another compiled-size limit.
    void limitChanged(qsizetype bytes);
    // The panel was closed (its close button, or the command again).
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseProblem(QTreeWidgetItem *item);

    QTreeWidget *m_list;
    QLabel *m_size;
    QSpinBox *m_limit;
};
