#pragma once

#include <QObject>

class TMain;

// The association option.
class OptionCommands : public QObject
{
    Q_OBJECT

public:
    explicit OptionCommands(TMain &main);

    void wml3Click();

private:
    TMain &m_main;
};
