#pragma once

#include <QObject>

class QDragEnterEvent;
class QDropEvent;
class TMain;

// The document and its files: New, Open, Save, Save As, Exit, the close prompt,
// the command line, dropped files and the encoding conversions.
class DocumentCommands : public QObject
{
    Q_OBJECT

public:
    explicit DocumentCommands(TMain &main);

    void N2Click();
    void N4Click();
    void N5Click();
    void N6Click();
    void N12Click();
    void UTF81Click();
    void ANSI1Click();
    void FormShow();
    // Whether the window may close.
    bool FormClose();
    void dragEnter(QDragEnterEvent *event);
    void drop(QDropEvent *event);

private:
    TMain &m_main;
};
