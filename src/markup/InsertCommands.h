#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

class TMain;

// The tag commands and the launchers of the element dialogs.
class InsertCommands : public QObject
{
    Q_OBJECT

public:
    explicit InsertCommands(TMain &main);

    void N40Click();
    void N43Click();
    void N44Click();
    void N45Click();
    void N96Click();
    void N47Click();
    void N48Click();
    void N51Click();
    void N52Click();
    void N53Click();
    void N55Click();
    void N56Click();
    void N57Click();
    void N60Click();
    void N62Click();
    void N59Click();
    void N64Click();
    void N65Click();
    void N66Click();
    void N67Click();
    void N68Click();
    void N97Click();
    void N70Click();
    void N69Click();

    // The clock the date and time command reads (replaceable for tests).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

private:
    // Inserts an empty tag pair and puts the caret between the tags.
    void insertPair(const QString &opening, const QString &closing);
    // Writes a snippet over the editor's selection as one undo step.
    void insert(const QString &snippet);
    // Shows an element dialog modally and writes its markup if it is accepted.
    template<typename Dialog>
    void insertFrom(Dialog &dialog);

    TMain &m_main;
    std::function<QDateTime()> m_clock = &QDateTime::currentDateTime;
};
