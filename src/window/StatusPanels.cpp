#include "window/StatusPanels.h"

#include "platform/FormFont.h"

#include <QLabel>

#include <algorithm>

namespace {

struct Design {
    int left;
    int width;  // the last panel stretches instead
    Qt::Alignment alignment;
    const char *text;
};

constexpr Design designs[StatusPanels::count] = {
    {0, 60, Qt::AlignCenter, "   1:   1"},
    {59, 35, Qt::AlignCenter, ""},
    {93, 48, Qt::AlignCenter, "ANSI"},
    {140, 160, Qt::AlignLeft | Qt::AlignVCenter, ""},
    {299, 423, Qt::AlignLeft | Qt::AlignVCenter, ""},
};

constexpr int panelHeight = 20;

} // namespace

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    setFixedHeight(panelHeight);
    // The panels are placed by hand, not by the status bar's layout, which
    // would add gaps and let a long file name widen the window.
    setFont(FormFont::standard());
    for (int i = 0; i < count; ++i) {
        auto *label = new QLabel(QString::fromLatin1(designs[i].text), this);
        label->setObjectName(QStringLiteral("StatusBar%1").arg(i));
        label->setAlignment(designs[i].alignment);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setIndent(designs[i].alignment.testFlag(Qt::AlignLeft) ? 3 : 0);
        m_panels.append(label);
    }
}

void StatusPanels::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    for (int i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const int width = last ? std::max(0, this->width() - designs[i].left) : designs[i].width;
        // A fixed size keeps a new caption from asking the whole window to lay
        // itself out again, which the caret panel would do on every keystroke.
        m_panels[i]->setFixedSize(width, panelHeight);
        m_panels[i]->move(designs[i].left, 0);
    }
}
