#pragma once

#include "phone/core/PhoneAgent.h"
#include "phone/core/PhoneRunner.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class PhoneScreenView;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// "Эмулятор телефона": a phone running the deck. Its screen shows one card;
// the soft keys under it carry the card's `do` labels (accept on the left,
// the others on the right, behind an options menu when there are several);
// the arrows move between links and fields, select follows a link or opens
// a field's editor, C goes back, and a button starts the deck over. The
// keyboard works too: arrows, Enter, Backspace, F1 and F2. Under the keys
// the phone's log says what it had to cut or refuse. The deck runs through
// a PhoneRunner: a step that needs long runs on a worker thread, and the
// window shows its result when it comes.
class PhoneWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneWindow(QWidget *parent = nullptr, phone::PhoneAgent::DeckReader reader = {});

    // The deck from its first card; `path` is its file, for relative addresses.
    void startDeck(const phone::DeckText &text, const QString &path);
    // The deck edited: the same card if it still exists.
    void reloadDeck(const phone::DeckText &text);
    void restartDeck();

    void moveUp();
    void moveDown();
    void activate();
    void goBack();
    void pressLeftSoftKey();
    void pressRightSoftKey();
    // A tenth of a second of the card's timer.
    void tickClock();

    const phone::PhoneAgent &agent() const { return m_runner.agent(); }
    phone::PhoneRunner &runner() { return m_runner; }
    PhoneScreenView *screenView() const { return m_view; }
    QPushButton *leftSoftKey() const { return m_left; }
    QPushButton *rightSoftKey() const { return m_right; }
    QMenu *optionsMenu() const { return m_options; }
    // The input's editor or the select's list while one is open.
    QDialog *fieldEditor() const { return m_fieldEditor; }
    QPlainTextEdit *log() const { return m_log; }
    bool clockRunning() const { return m_clock.isActive(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildKeys();
    void refresh();
    void showLog();
    void showSoftKeys();
    void updateClock();
    void editField(int focusable);
    void openFieldEditor(QDialog *editor, std::function<void()> apply);
    void activateFocusable(int focusable);
    QList<int> rightKeys() const;

    phone::PhoneRunner m_runner;
    PhoneScreenView *m_view;
    QPlainTextEdit *m_log;
    QStringList m_shownLog;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
    QMenu *m_options = nullptr;
    QPointer<QDialog> m_fieldEditor;
    QTimer m_clock;
};
