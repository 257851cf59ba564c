#include "find/SearchDialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int maxSearchLength = 255;

} // namespace

SearchDialog::SearchDialog(Kind kind, QWidget *parent) : QDialog(parent)
{
    const bool replace = kind == Kind::Replace;
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? QStringLiteral("Заменить") : QStringLiteral("Найти"));
    setModal(false);

    auto *left = new QVBoxLayout;
    left->addWidget(buildFields(kind));
    left->addWidget(buildOptions());
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(buildButtons(kind), 0, Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_searchText, &QLineEdit::textChanged, this, &SearchDialog::updateButtons);
    updateButtons();
}

QWidget *SearchDialog::buildFields(Kind kind)
{
    auto *fields = new QWidget(this);
    auto *form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    m_searchText = new QLineEdit(fields);
    m_searchText->setObjectName(QStringLiteral("searchText"));
    m_searchText->setMaxLength(maxSearchLength);
    m_searchText->setMinimumWidth(220);
    form->addRow(QStringLiteral("Что:"), m_searchText);
    if (kind == Kind::Replace) {
        m_replacement = new QLineEdit(fields);
        m_replacement->setObjectName(QStringLiteral("replaceText"));
        m_replacement->setMaxLength(maxSearchLength);
        form->addRow(QStringLiteral("Чем:"), m_replacement);
    }
    return fields;
}

QWidget *SearchDialog::buildOptions()
{
    auto *options = new QWidget(this);
    auto *row = new QHBoxLayout(options);
    row->setContentsMargins(0, 0, 0, 0);
    auto *boxes = new QVBoxLayout;
    m_wholeWord = new QCheckBox(QStringLiteral("Только члово целиком"), options);
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_matchCase = new QCheckBox(QStringLiteral("С учетом регистра"), options);
    m_matchCase->setObjectName(QStringLiteral("matchCase"));
    boxes->addStretch();
    boxes->addWidget(m_wholeWord);
    boxes->addWidget(m_matchCase);
    row->addLayout(boxes);

    auto *direction = new QGroupBox(QStringLiteral("Направление"), options);
    direction->setObjectName(QStringLiteral("direction"));
    auto *choices = new QHBoxLayout(direction);
    m_up = new QRadioButton(QStringLiteral("Вверх"), direction);
    m_up->setObjectName(QStringLiteral("up"));
    auto *down = new QRadioButton(QStringLiteral("Вниз"), direction);
    down->setObjectName(QStringLiteral("down"));
    down->setChecked(true);
    choices->addWidget(m_up);
    choices->addWidget(down);
    row->addWidget(direction);
    return options;
}

QWidget *SearchDialog::buildButtons(Kind kind)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *findNext = addButton(column, "findNext", QStringLiteral("Найти далее"));
    // Enter in the search field presses it.
    findNext->setDefault(true);
    connect(findNext, &QPushButton::clicked, this, &SearchDialog::findNextRequested);
    if (kind == Kind::Replace) {
        connect(addButton(column, "replace", QStringLiteral("Заменить")), &QPushButton::clicked, this,
                &SearchDialog::replaceRequested);
        connect(addButton(column, "replaceAll", QStringLiteral("Заменить все")), &QPushButton::clicked, this,
                &SearchDialog::replaceAllRequested);
    }
    m_actions = column->findChildren<QPushButton *>();
    QPushButton *close = addButton(column, "close", QStringLiteral("Закрыть"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    return column;
}

QPushButton *SearchDialog::addButton(QWidget *column, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, column);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    column->layout()->addWidget(button);
    return button;
}

void SearchDialog::updateButtons()
{
    const bool hasText = !m_searchText->text().isEmpty();
    for (QPushButton *button : std::as_const(m_actions))
        button->setEnabled(hasText);
}

QString SearchDialog::searchText() const
{
    return m_searchText->text();
}

QString SearchDialog::replacement() const
{
    return m_replacement ? m_replacement->text() : QString();
}

TextSearch::Options SearchDialog::options() const
{
    return {.matchCase = m_matchCase->isChecked(), .wholeWord = m_wholeWord->isChecked()};
}

bool SearchDialog::upward() const
{
    return m_up->isChecked();
}

void SearchDialog::present()
{
    show();
    raise();
    activateWindow();
    m_searchText->setFocus();
    m_searchText->selectAll();
}

void SearchDialog::keepClearOf(const QRect &band)
{
    const QRect frame = frameGeometry();
    if (!band.isValid() || !frame.intersects(band))
        return;
    constexpr int gap = 8;
    const QScreen *shown = screen();
    const QRect room = shown ? shown->availableGeometry() : QRect();
    // The frame's offset from the window's position, so that move() places the frame.
    const int top = frame.top() - pos().y();
    int y = band.bottom() + 1 + gap;
    if (room.isValid() && y + frame.height() > room.bottom() + 1)
        y = std::max(room.top(), band.top() - gap - frame.height());
    move(pos().x(), y - top);
}
