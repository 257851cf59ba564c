#pragma once

#include "phone/core/PhoneScreen.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QWidget>

class QLabel;
class QTextBrowser;

// The phone's display: the card's title on a bar, then the card, scrolled
// when it is longer than the screen. It draws a screen model and answers
// where the focusables are; it takes no keyboard focus, the phone's keys do.
class PhoneScreenView : public QWidget
{
    Q_OBJECT

public:
    explicit PhoneScreenView(QWidget *parent = nullptr);

    // The screen's size in pixels, title bar included (176×208 at first).
    void setScreenSize(QSize size);

    // True when it opened another card, at its top.
    bool showScreen(const phone::Screen &screen);

    // Whether any of the focusable can be seen now.
    bool isFocusableShown(int focusable) const;
    // Scrolls one text line down (+1) or up (-1); false at the end.
    bool scrollLine(int direction);
    void ensureFocusableShown(int focusable);

    // The typing mode ("Кир", "Lat", "123") in a corner of the title bar; empty hides it.
    void showTypingMode(const QString &mode);

    QLabel *titleBar() const { return m_title; }
    QLabel *typingMode() const { return m_mode; }
    QTextBrowser *text() const { return m_text; }

signals:
    // A link or a field was clicked.
    void focusableClicked(int focusable);

private:
    struct CachedImage {
        QDateTime modified;
        QImage image;
        int serial = 0;  // its resource name: the document keeps what it loaded under a name
    };
    QString imageName(const QString &path);
    QRect focusableRect(int focusable) const;

    void showTitle();

    QLabel *m_title;
    QString m_fullTitle;
    QLabel *m_mode;
    QTextBrowser *m_text;
    QString m_shownHtml;
    QString m_shownCard;  // what tells one card from another, to keep the scroll within a card
    QHash<QString, CachedImage> m_images;
    int m_imagesRead = 0;
};
