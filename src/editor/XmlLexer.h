#pragma once

#include <Qsci/qscilexercustom.h>

#include <QByteArray>

// XML colouring of the editor: blue tag marks and processing instructions,
// maroon names, navy values, red namespace attributes, olive entities and
// italic CDATA, grey comments on white, italic document type declarations.
class XmlLexer : public QsciLexerCustom
{
    Q_OBJECT

public:
    explicit XmlLexer(QObject *parent = nullptr);

    const char *language() const override;
    QString description(int style) const override;
    const char *wordCharacters() const override;
    void styleText(int start, int end) override;

    QColor defaultColor(int style) const override;
    QColor defaultPaper(int style) const override;
    QFont defaultFont(int style) const override;

public slots:
    // One face for every style; the italic styles stay italic.
    void setFont(const QFont &font, int style = -1) override;

private:
    QByteArray m_tokens;
};
