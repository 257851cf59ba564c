#pragma once

#include "phone/core/PhoneAgent.h"
#include "phone/core/PhoneRunner.h"
#include "phone/ScreenFocus.h"

#include <QTimer>
#include <QWidget>

class PhoneDebugView;
class PhoneEntry;
class QMenuBar;
class QToolButton;
class PhoneKeypad;
class PhoneScreenView;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// "Эмулятор телефона": a phone running the deck. Its screen shows one card;
// the soft keys under it carry the card's `do` labels (accept on the left,
// the others on the right, behind an options menu when there are several);
// the arrows move between the links and fields on the screen (scrolling by
// lines, the focus following), select follows a link or starts filling in
// a field on the screen (see PhoneEntry), C goes back, and a button starts the deck over. The keypad's keys
// act on the element whose accesskey they are. The keyboard works too:
// arrows, Enter, Backspace, F1, F2, digits, * and #. Under the keys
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
    // A key of the keypad: "0"–"9", "*" or "#".
    void pressKeypad(QChar key);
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
    PhoneKeypad *keypad() const { return m_keypad; }
    // "Экран": the screen sizes by name ("176×208" at first).
    QMenu *screenMenu() const { return m_screenMenu; }
    void setScreenProfile(const QString &name);
    QString screenProfile() const { return m_profile; }
    QToolButton *debugToggle() const { return m_debugToggle; }
    PhoneDebugView *debugView() const { return m_debug; }
    QMenu *optionsMenu() const { return m_options; }
    // The input or select being filled in on the screen.
    PhoneEntry *entry() const { return m_entry; }
    QPlainTextEdit *log() const { return m_log; }
    bool clockRunning() const { return m_clock.isActive(); }

signals:
    // The user chose another screen size in "Экран".
    void screenProfileChanged(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildKeys();
    QMenuBar *buildMenuBar();
    void refresh();
    void showLog();
    void showSoftKeys();
    void showKeyLabels(const QString &left, const QString &right);
    void updateClock();
    bool entryKey(QKeyEvent *event);
    void activateFocusable(int focusable);
    bool focusedIsLink() const;
    QList<int> rightKeys() const;

    phone::PhoneRunner m_runner;
    PhoneScreenView *m_view;
    PhoneKeypad *m_keypad;

    QPlainTextEdit *m_log;
    PhoneDebugView *m_debug;
    QWidget *m_keys = nullptr;
    QMenu *m_screenMenu = nullptr;
    QToolButton *m_debugToggle = nullptr;
    QString m_profile;
    QStringList m_shownLog;
    QPushButton *m_left = nullptr;
    QPushButton *m_right = nullptr;
    QMenu *m_options = nullptr;
    PhoneEntry *m_entry;
    ScreenFocus m_focus;
    bool m_entryEnded = false;  // the card shows again after a field's entry
    QTimer m_clock;
};
