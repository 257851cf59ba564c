#pragma once

#include <QWidget>

class QTimer;

// The splash window: a frameless 342 x 202 picture centred on the screen.
class SplashWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    // Keeps the splash painted until its timer has fired once.
    void waitForTimer();
    QTimer *timer() const { return m_timer; }
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void endWait();

    QPixmap m_picture;
    QTimer *m_timer = nullptr;
};
