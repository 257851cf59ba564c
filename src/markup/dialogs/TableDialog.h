#pragma once

#include "widgets/FixedDialog.h"

class AlignmentBoxes;
class ColorList;
class QLineEdit;
class QPushButton;
class SpinEdit;

// The table wizard: size, caption and alignment on the first page, frame and
// colours on the second; "Готово" on the second page inserts the table.
class TableDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit TableDialog(QWidget *parent = nullptr);

    // The first page and the values every opening starts from.
    void reset();
    // The table as the fields now describe it, rows included.
    QString markup() const;

private:
    void showNextPage();
    void showPreviousPage();
    void showPage(int page);

    QWidget *m_sizePage;
    QWidget *m_stylePage;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_finish;
    QPushButton *m_cancel;  // "Отмена"

    SpinEdit *m_columns;
    SpinEdit *m_rows;
    SpinEdit *m_width;
    SpinEdit *m_height;  // object name "height"
    QLineEdit *m_name;
    AlignmentBoxes *m_alignment;

    SpinEdit *m_border;
    SpinEdit *m_cellSpacing;
    SpinEdit *m_cellPadding;
    ColorList *m_frameColour;
    ColorList *m_backgroundColour;
};
