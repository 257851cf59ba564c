#pragma once

#include "platform/FixedDialog.h"

class AlignmentBoxes;
class ColorList;
class QLineEdit;
class QPushButton;
class SpinEdit;

// The table wizard: size, caption and alignment on the first page, frame and
// colours on the second; "Готово" on the second page inserts the table.
class TTable : public FixedDialog
{
    Q_OBJECT

public:
    explicit TTable(QWidget *parent = nullptr);

    // The first page and the values every opening starts from.
    void reset();
    // The table as the fields now describe it, rows included.
    QString markup() const;

private:
    void btnnextClick();
    void btnbackClick();
    void showPage(int page);

    QWidget *Panel1;
    QWidget *Panel2;
    QPushButton *btnback;
    QPushButton *btnnext;
    QPushButton *btnSTART;
    QPushButton *bsSkinButton1;  // "Отмена"

    SpinEdit *EditKolStol;
    SpinEdit *EditKolStrok;
    SpinEdit *Widtht;
    SpinEdit *tableHeight;  // object name "height"
    QLineEdit *EditName;
    AlignmentBoxes *m_alignment;

    SpinEdit *border;
    SpinEdit *cellspasing;
    SpinEdit *cellpadding;
    ColorList *colorrmki;
    ColorList *colorfona;
};
