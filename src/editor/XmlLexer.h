#pragma once

#include <Qsci/qscilexerxml.h>

// XML colouring of the editor: maroon names, navy values, olive entities,
// grey comments on white, italic document type declarations.
class XmlLexer : public QsciLexerXML
{
    Q_OBJECT

public:
    explicit XmlLexer(QObject *parent = nullptr);

    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;
};
