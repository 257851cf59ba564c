/*
 * Builds the non-modal problem window: a three-column list above a status label, refilled whole by
 * showReport from a check report. Each row keeps its problem's byte offset in the first column's
 * user data. chooseProblem turns an activated row back into that offset through problemChosen.
 */
#include "check/WmlCheckDialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

WmlCheckDialog::WmlCheckDialog(QWidget *parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_size(new QLabel(this))
{
    setObjectName(QStringLiteral("TWmlCheck"));
    setWindowTitle(QStringLiteral("Проверка WML 1.2"));
    // Not modal, so the editor keeps taking keystrokes while the list shows.
    setModal(false);
    resize(640, 320);
    m_list->setObjectName(QStringLiteral("problemList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Тип"), QStringLiteral("Место"), QStringLiteral("Сообщение")});
    // Each column fits its contents, and the message column takes whatever width is left.
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    m_size->setObjectName(QStringLiteral("deckSize"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(m_size);
    // itemActivated covers both the double-click and Enter.
    connect(m_list, &QTreeWidget::itemActivated, this, &WmlCheckDialog::chooseProblem);
}

void WmlCheckDialog::showReport(const WmlCheck::Report &report)
{
    // Rows are built first, then put in with one call after clear, so the list is replaced whole.
    QList<QTreeWidgetItem *> rows;
    rows.reserve(report.problems.size());
    for (const Problem &p : report.problems) {
        const bool error = p.severity == Severity::Error;
        auto *row = new QTreeWidgetItem({error ? QStringLiteral("Ошибка") : QStringLiteral("Предупреждение"),
                                         QStringLiteral("%1:%2").arg(p.line).arg(p.column), p.message});
        row->setIcon(0, style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        // The offset rides in the row itself, so choosing a row needs no lookup into the report.
        row->setData(0, Qt::UserRole, p.offset);
        rows.append(row);
    }
    m_list->clear();
    m_list->addTopLevelItems(rows);
    const QString counts = QStringLiteral("Ошибок: %1, предупреждений: %2").arg(report.errors()).arg(report.warnings());
    // A negative deckBytes means there is no compiled size, and the label then says the size is
    // unknown in place of sizeNote; otherwise, for instance, two errors and one warning read as
    // the counts, a semicolon and the size note.
    m_size->setText(report.deckBytes >= 0 ? counts + QStringLiteral("; ") + WmlCheck::sizeNote(report)
                                          : counts + QStringLiteral("; размер после компиляции не известен"));
}

void WmlCheckDialog::chooseProblem(QTreeWidgetItem *item)
{
    // A null item is ignored; the offset comes back out as a 64-bit integer from the value set in
    // showReport.
    if (item)
        emit problemChosen(item->data(0, Qt::UserRole).toLongLong());
}
