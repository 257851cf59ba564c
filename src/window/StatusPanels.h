#pragma once

#include <QList>
#include <QStatusBar>
#include <QString>

#include <functional>

class QLabel;

// The status panels from left to right.
enum class StatusPanel { Caret, KeyboardLayout, Encoding, Size, FileName };

// Writes one panel's text: all the controllers get of the status bar.
using PanelWriter = std::function<void(StatusPanel, const QString &)>;

// The five status panels, StatusBar0 to StatusBar4, at their designed places:
// fixed widths from the left, neighbours sharing a border, and the file-name
// panel taking the rest of the width, never more.
class StatusPanels : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusPanels(QWidget *parent = nullptr);

    static constexpr int count = 5;
    QLabel *panel(int index) const { return m_panels.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QLabel *> m_panels;
};
