#pragma once

#include <QString>

// The input element written by the input field dialog.
namespace InputFieldMarkup {

struct Fields {
    QString name;
    QString format;
    QString maxLength;
    QString size;
    QString title;
};

// <input format=".." name=".." title=".." size=".." maxlength=".."/>: every
// attribute always present, in this order, texts unchanged.
QString build(const Fields &fields);

} // namespace InputFieldMarkup
