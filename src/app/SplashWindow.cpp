#include "app/SplashWindow.h"

#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QTimer>

SplashWindow::SplashWindow(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The picture lives in a static library, whose resources are not registered by themselves.
    Q_INIT_RESOURCE(tavrena);
    m_picture.load(QStringLiteral(":/splash.jpg"));
    setObjectName(QStringLiteral("TLogo"));
    setFixedSize(342, 202);
    if (QScreen *screen = this->screen())
        move(screen->geometry().center() - rect().center());

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(4000);
    m_timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early, cutting the splash short of its four seconds.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::endWait);
    m_timer->start();
}

void SplashWindow::endWait()
{
    m_timer->stop();
}

void SplashWindow::waitForTimer()
{
    if (!m_timer->isActive())
        return;
    QEventLoop loop;
    connect(m_timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}
