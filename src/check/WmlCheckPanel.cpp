/*
 * Dockable form of the problem list, with the same columns and per-row offsets as the dialog, plus
 * a spin box for the compiled-size limit beside the status label. User changes to the box go out
 * as limitChanged, while setLimit moves it from code without that signal. showReport also opens
 * the status with the rules note, capitalised. Closing the panel emits closed after the dock's own
 * close handling.
 */
#include "check/WmlCheckPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

WmlCheckPanel::WmlCheckPanel(QWidget *parent)
    : QDockWidget(parent), m_list(new QTreeWidget), m_size(new QLabel), m_limit(new QSpinBox)
{
    setObjectName(QStringLiteral("TWmlCheck"));
    setWindowTitle(QStringLiteral("Проверка WML 1.2"));
    // Only the top and bottom dock areas are allowed.
    setAllowedAreas(Qt::BottomDockWidgetArea | Qt::TopDockWidgetArea);
    m_list->setObjectName(QStringLiteral("problemList"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({QStringLiteral("Тип"), QStringLiteral("Место"), QStringLiteral("Сообщение")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    m_size->setObjectName(QStringLiteral("deckSize"));
    // A long status must not widen the main window; it is cut at the panel's edge.
    m_size->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_limit->setObjectName(QStringLiteral("deckLimit"));
    // The range runs from 1 to 1 << 24, which is 16,777,216 bytes, so the box can hold neither
    // zero nor a negative limit.
    m_limit->setRange(1, 1 << 24);
    m_limit->setSuffix(QStringLiteral(" байт"));
    m_limit->setValue(int(DeckSize::defaultLimit));
    auto *limitLabel = new QLabel(QStringLiteral("Предел размера колоды:"));
    limitLabel->setBuddy(m_limit);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_size, 1);
    bottom->addWidget(limitLabel);
    bottom->addWidget(m_limit);
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 0, 4, 4);
    layout->addWidget(m_list);
    layout->addLayout(bottom);
    setWidget(body);
    // itemActivated covers both the double-click and Enter.
    connect(m_list, &QTreeWidget::itemActivated, this, &WmlCheckPanel::chooseProblem);
    // The lambda widens the box's int to the qsizetype of limitChanged.
    connect(m_limit, &QSpinBox::valueChanged, this, [this](int bytes) { emit limitChanged(bytes); });
}

void WmlCheckPanel::setLimit(qsizetype bytes)
{
    // The blocker silences valueChanged while code sets the value, so a limit set from outside
    // does not echo back as a user change.
    const QSignalBlocker quiet(m_limit);
    // Clamped to the box's range before the cast to int: 0 becomes 1, and 20,000,000 becomes
    // 16,777,216.
    m_limit->setValue(int(std::clamp<qsizetype>(bytes, m_limit->minimum(), m_limit->maximum())));
}

void WmlCheckPanel::showReport(const WmlCheck::Report &report)
{
    QList<QTreeWidgetItem *> rows;
    rows.reserve(report.problems.size());
    for (const Problem &p : report.problems) {
        const bool error = p.severity == Severity::Error;
        auto *row = new QTreeWidgetItem({error ? QStringLiteral("Ошибка") : QStringLiteral("Предупреждение"),
                                         QStringLiteral("%1:%2").arg(p.line).arg(p.column), p.message});
        row->setIcon(0, style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning));
        row->setData(0, Qt::UserRole, p.offset);
        row->setToolTip(2, p.message);  // the whole text where the column cuts it
        rows.append(row);
    }
    m_list->clear();
    m_list->addTopLevelItems(rows);
    QString rules = WmlCheck::rulesNote(report);
    // The note's first letter is raised because the note now opens the status text.
    rules[0] = rules[0].toUpper();
    // With three errors and one warning, this reads as the rules note followed by "; ошибок: 3,
    // предупреждений: 1".
    const QString counts = QStringLiteral("%1; ошибок: %2, предупреждений: %3").arg(rules).arg(report.errors()).arg(report.warnings());
    m_size->setText(report.deckBytes >= 0 ? counts + QStringLiteral("; ") + WmlCheck::sizeNote(report)
                                          : counts + QStringLiteral("; размер после компиляции не известен"));
}

void WmlCheckPanel::closeEvent(QCloseEvent *event)
{
    // The dock's own handling runs first, and closed is sent after it.
    QDockWidget::closeEvent(event);
    emit closed();
}

void WmlCheckPanel::chooseProblem(QTreeWidgetItem *item)
{
    if (item)
        emit problemChosen(item->data(0, Qt::UserRole).toLongLong());
}
