/*
 * A fixed dialog that compares two counts given through setCounts. The Check button calls check(),
 * which at once shows either the red "errors" caption or the green "no errors" caption. It then
 * starts a 50 ms single-shot timer whose timeout shows the count of errors, the difference between
 * the two counts. Hiding the dialog resets it, so the next showing starts with every result label
 * hidden.
 */
#include "check/BracketCheckDialog.h"

#include "widgets/FormBuilder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Builds a label that starts hidden and takes its text colour from the palette's WindowText role;
// check() and showErrorCount() reveal it later.
QLabel *coloured(FormBuilder &form, const char *name, const QString &text, QPoint at, Qt::GlobalColor colour)
{
    QLabel *label = form.label(text, at);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->hide();
    return label;
}

} // namespace

BracketCheckDialog::BracketCheckDialog(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TsError"), QStringLiteral("Проверка кода на ошибки"), QSize(295, 115),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    auto *group = form.add<QGroupBox>("bsSkinGroupBox1", {8, 5, 273, 68});
    group->setTitle(QStringLiteral("Результат проверки:"));
    FormBuilder inGroup(group);
    inGroup.label(QStringLiteral("Итог проверки:"), {8, 20})->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    // The two captions share one spot; check() makes only one of them visible.
    m_errorCaption = coloured(inGroup, "LabelError", QStringLiteral("В коде обнаружены ошибки."), {92, 20}, Qt::red);
    m_noErrorCaption = coloured(inGroup, "LabelNoError", QStringLiteral("Ошибок не обнаружено."), {92, 20}, Qt::darkGreen);
    inGroup.label(QStringLiteral("Количество ошибок: "), {8, 40})->setObjectName(QStringLiteral("bsSkinStdLabel2"));
    m_errorCount = coloured(inGroup, "LabesYes", QString(), {118, 40}, Qt::red);
    m_noErrorMark = coloured(inGroup, "LabelNo", QStringLiteral("0"), {118, 40}, Qt::darkGreen);

    QPushButton *checkButton = form.button("bsSkinButton2", QStringLiteral("Проверить"), {207, 80, 75, 25});
    connect(checkButton, &QPushButton::clicked, this, &BracketCheckDialog::check);

    // Fires once: the number cannot change while the dialog is open.
    m_countTimer = new QTimer(this);
    m_countTimer->setObjectName(QStringLiteral("Timer1"));
    m_countTimer->setInterval(50);
    m_countTimer->setSingleShot(true);
    connect(m_countTimer, &QTimer::timeout, this, &BracketCheckDialog::showErrorCount);
}

// Only stores the counts; nothing on screen changes until the next check().
void BracketCheckDialog::setCounts(qint64 greater, qint64 less)
{
    m_greater = greater;
    m_less = less;
}

void BracketCheckDialog::check()
{
    // Example: greater 5 and less 3 show the error caption, and the difference 2 later appears in
    // red.
    const bool errors = m_less != m_greater;
    m_errorCaption->setVisible(errors);
    m_noErrorCaption->setVisible(!errors);
    m_difference = m_less > m_greater ? m_less - m_greater : m_greater - m_less;
    // Starting again restarts a timer that is already running, so repeated clicks show the count
    // once, 50 ms after the last click.
    m_countTimer->start();
}

void BracketCheckDialog::showErrorCount()
{
    // With equal counts, the green "0" label takes the count's place.
    if (m_difference == 0) {
        m_noErrorMark->show();
        return;
    }
    m_errorCount->setText(QString::number(m_difference));
    // Resizes the label to fit the number's width.
    m_errorCount->adjustSize();
    m_errorCount->show();
}

void BracketCheckDialog::reset()
{
    // Stopping the timer keeps a pending timeout from showing a count after the dialog has been
    // hidden.
    m_countTimer->stop();
    m_errorCount->clear();
    for (QLabel *label : {m_errorCaption, m_noErrorCaption, m_errorCount, m_noErrorMark})
        label->hide();
    m_difference = 0;
}

void BracketCheckDialog::hideEvent(QHideEvent *event)
{
    reset();
    FixedDialog::hideEvent(event);
}
