#pragma once

#include "markup/core/HyperlinkMarkup.h"
#include "platform/FixedDialog.h"

#include <functional>

class QFileDialog;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadioGroup;

// The hyperlink dialog: a link to a site, a file, a card or an e-mail address.
class TGipers : public FixedDialog
{
    Q_OBJECT

public:
    // Returns the full path of the chosen file, or an empty string when cancelled.
    using FilePicker = std::function<QString()>;

    explicit TGipers(QWidget *parent = nullptr);

    // Initial texts in every field; the link kind stays as it is.
    void resetFields();
    // The kind "site", with its enabling.
    void resetKind();
    // The anchor built from the fields of the chosen kind.
    QString markup() const;

    // Replaces the file-open dialog behind "Выбрать...".
    void setFilePicker(FilePicker picker) { m_picker = std::move(picker); }

private:
    HyperlinkMarkup::Kind kind() const;
    void enableKind(HyperlinkMarkup::Kind kind);
    void BitBtn11Click();
    QString openFile();

    QRadioButton *m_site;
    QLineEdit *m_editSite;
    QRadioButton *m_file;
    QLineEdit *m_editFiles;
    QPushButton *m_choose;
    QRadioButton *m_card;
    QLineEdit *m_editCard;
    QRadioButton *m_email;
    QLineEdit *m_editEM1;
    QLineEdit *m_editEM2;
    QLineEdit *m_editText;
    RadioGroup *m_kinds;
    FilePicker m_picker;
    QFileDialog *m_openDialog = nullptr;
};
