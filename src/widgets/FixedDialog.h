#pragma once

#include <QDialog>
#include <optional>

// A dialog of fixed client size with only a close button on its title bar,
// centred over its parent each time it is shown unless it has a designed place.
// All its controls use the one face the program's dialogs were laid out for.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    enum class TitleButtons { Close, None };

    FixedDialog(QWidget *parent, const QString &formName, const QString &caption, QSize clientSize,
                TitleButtons buttons = TitleButtons::Close);

    // Opens at this screen position instead of centred over the parent.
    void setDesignedPosition(QPoint topLeft) { m_designedPosition = topLeft; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::optional<QPoint> m_designedPosition;
};
