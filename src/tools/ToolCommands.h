#pragma once

#include <QObject>

class TMain;

// Code check, preview, file information, help and About.
class ToolCommands : public QObject
{
    Q_OBJECT

public:
    explicit ToolCommands(TMain &main);

    void N10Click();
    void N28Click();
    void Wap1Click();
    void WML2Click();
    void N94Click();
    void N74Click();

private:
    TMain &m_main;
};
