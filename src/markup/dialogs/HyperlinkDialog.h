#pragma once

#include "markup/core/HyperlinkMarkup.h"
#include "widgets/FilePicker.h"
#include "widgets/FixedDialog.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class RadioGroup;

// The hyperlink dialog: a link to a site, a file, a card or an e-mail address.
class HyperlinkDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit HyperlinkDialog(QWidget *parent = nullptr);

    // Initial texts in every field; the link kind stays as it is.
    void resetFields();
    // The kind "site", with its enabling.
    void resetKind();
    // The anchor built from the fields of the chosen kind.
    QString markup() const;
    // The file-open dialog behind "Выбрать...".
    FilePicker &picker() { return m_picker; }

private:
    HyperlinkMarkup::Kind kind() const;
    void enableKind(HyperlinkMarkup::Kind kind);
    void chooseFile();

    QRadioButton *m_site = nullptr;
    QLineEdit *m_editSite = nullptr;
    QRadioButton *m_file = nullptr;
    QLineEdit *m_editFiles = nullptr;
    QPushButton *m_choose = nullptr;
    QRadioButton *m_card = nullptr;
    QLineEdit *m_editCard = nullptr;
    QRadioButton *m_email = nullptr;
    QLineEdit *m_editEM1 = nullptr;
    QLineEdit *m_editEM2 = nullptr;
    QLineEdit *m_editText = nullptr;
    RadioGroup *m_kinds;
    FilePicker m_picker;
};
