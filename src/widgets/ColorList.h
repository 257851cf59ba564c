#pragma once

#include <QComboBox>
#include <QRgb>

// A drop-down of the 16 basic web colours, each shown as a swatch and its
// English name. It cannot be typed into; typing the start of a name picks the
// colour. Its text is the chosen colour's name.
class ColorList : public QComboBox
{
    Q_OBJECT

public:
    explicit ColorList(QWidget *parent = nullptr);

    // Chooses the listed colour of this red-green-blue value; any other value leaves the choice alone.
    void setColor(QRgb rgb);
    QRgb color() const;
    QString text() const { return currentText(); }
};
