#pragma once

#include <QObject>

class TMain;

// Editing, view, find and print commands of the main window.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    explicit EditCommands(TMain &main);

    void N8Click();
    void N14Click();
    void N15Click();
    void N17Click();
    void N18Click();
    void N19Click();
    void N22Click();
    void N23Click();
    void N25Click();
    void N26Click();
    void N98Click();
    void N30Click();
    void N31Click();
    void N36Click();
    void WML1Click();
    void N38Click();
    void N91Click();

private:
    TMain &m_main;
};
