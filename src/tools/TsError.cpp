#include "tools/TsError.h"

#include "markup/widgets/FormBuilder.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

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

TsError::TsError(QWidget *parent)
    : FixedDialog(parent, QStringLiteral("TsError"), QStringLiteral("Проверка кода на ошибки"), QSize(295, 115),
                  TitleButtons::Close)
{
    FormBuilder form(this);
    auto *group = form.add<QGroupBox>("bsSkinGroupBox1", {8, 5, 273, 68});
    group->setTitle(QStringLiteral("Результат проверки:"));
    FormBuilder inGroup(group);
    inGroup.label(QStringLiteral("Итог проверки:"), {8, 20})->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    LabelError = coloured(inGroup, "LabelError", QStringLiteral("В коде обнаружены ошибки."), {92, 20}, Qt::red);
    LabelNoError = coloured(inGroup, "LabelNoError", QStringLiteral("Ошибок не обнаружено."), {92, 20}, Qt::darkGreen);
    inGroup.label(QStringLiteral("Количество ошибок: "), {8, 40})->setObjectName(QStringLiteral("bsSkinStdLabel2"));
    LabesYes = coloured(inGroup, "LabesYes", QString(), {118, 40}, Qt::red);
    LabelNo = coloured(inGroup, "LabelNo", QStringLiteral("0"), {118, 40}, Qt::darkGreen);

    QPushButton *checkButton = form.button("bsSkinButton2", QStringLiteral("Проверить"), {207, 80, 75, 25});
    connect(checkButton, &QPushButton::clicked, this, &TsError::check);

    // Fires once: the number cannot change while the dialog is open.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TsError::showErrorCount);
}

void TsError::setCounts(qint64 greater, qint64 less)
{
    m_greater = greater;
    m_less = less;
}

void TsError::check()
{
    const bool errors = m_less != m_greater;
    LabelError->setVisible(errors);
    LabelNoError->setVisible(!errors);
    m_difference = m_less > m_greater ? m_less - m_greater : m_greater - m_less;
    Timer1->start();
}

void TsError::showErrorCount()
{
    if (m_difference == 0) {
        LabelNo->show();
        return;
    }
    LabesYes->setText(QString::number(m_difference));
    LabesYes->adjustSize();
    LabesYes->show();
}

void TsError::reset()
{
    Timer1->stop();
    LabesYes->clear();
    for (QLabel *label : {LabelError, LabelNoError, LabesYes, LabelNo})
        label->hide();
    m_difference = 0;
}

void TsError::hideEvent(QHideEvent *event)
{
    reset();
    FixedDialog::hideEvent(event);
}
