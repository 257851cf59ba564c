#pragma once

#include <QWidget>

class QPushButton;

// The phone's twelve keys, 1 2 3 / 4 5 6 / 7 8 9 / * 0 #, each named by
// its character for screen readers. A key shows the letters it types too.
class PhoneKeypad : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneKeypad(QWidget *parent = nullptr);

    // The key that types `key` ("0"–"9", "*", "#"), or null.
    QPushButton *button(QChar key) const;
    // Whether `text` is one of the keypad's characters.
    static bool isKey(const QString &text);

signals:
    void pressed(QChar key);
};
