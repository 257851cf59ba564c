#pragma once

#include <QWidget>

#include <climits>

class QLineEdit;
class QToolButton;

// An integer entry with up and down arrows, step 1. It has two faces: a
// numeric value kept within the bounds, and the displayed text, which is what
// the user typed (digits and at most one minus sign) or the decimal form of the
// value after the arrows or code set it. Without bounds it takes any int.
class SpinEdit : public QWidget
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

    int value() const { return m_value; }
    // Shows the value (brought within the bounds) and raises changed(), even when it is the same.
    void setValue(int value);
    QString text() const;
    // Moves the value by `steps` within the bounds and shows it.
    void stepBy(int steps);

    QLineEdit *lineEdit() const { return m_edit; }

signals:
    // The text changed by typing, by the arrows or by code.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onTextEdited();
    int bounded(qint64 value) const;
    void display(int value);

    QLineEdit *m_edit;
    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = INT_MIN;
    int m_maximum = INT_MAX;
    int m_value = 0;
};
