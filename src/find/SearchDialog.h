#pragma once

#include "text/core/TextSearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find window, or with the replacement field and its two buttons the
// replace window. It stays open beside the editor and keeps its texts and
// options for the whole run; its buttons only raise requests.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Find, Replace };

    SearchDialog(Kind kind, QWidget *parent);

    QString searchText() const;
    QString replacement() const;
    TextSearch::Options options() const;
    // "Вверх" is chosen.
    bool upward() const;

    // Shows the window, or raises it, with the search field focused.
    void present();
    // Moves the window off `band` (global coordinates), below it or else
    // above it, within the screen, when it covers any of it.
    void keepClearOf(const QRect &band);

signals:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();

private:
    QWidget *buildFields(Kind kind);
    QWidget *buildOptions();
    QWidget *buildButtons(Kind kind);
    QPushButton *addButton(QWidget *column, const char *name, const QString &caption);
    void updateButtons();

    QLineEdit *m_searchText = nullptr;
    QLineEdit *m_replacement = nullptr;
    QCheckBox *m_wholeWord = nullptr;
    QCheckBox *m_matchCase = nullptr;
    QRadioButton *m_up = nullptr;
    QList<QPushButton *> m_actions;
};
