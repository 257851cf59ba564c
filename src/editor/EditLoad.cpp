// A file read into a second Scintilla document, swapped in only when the
// whole file has arrived, so a failed read leaves the editor as it was;
// and where the file's own bytes that were not UTF-8 stand now.
#include "editor/Edit.h"
#include "editor/FileByteMarks.h"

#include <Qsci/qscilexer.h>

#include <algorithm>

// Scintilla's interface for building a document off to the side (SCI_CREATELOADER).
struct Edit::Load::Loader {
    virtual int Release() = 0;
    virtual int AddData(const char *data, ptrdiff_t length) = 0;
    virtual void *ConvertToDocument() = 0;
};

Edit::Load::Load(Edit &edit, qsizetype size) : m_edit(edit)
{
    m_loader = reinterpret_cast<Loader *>(edit.SendScintilla(SCI_CREATELOADER, bufferFor(size)));
}

Edit::Load::~Load()
{
    if (m_loader)
        m_loader->Release();
}

bool Edit::Load::append(QByteArrayView utf8)
{
    return m_loader && (utf8.isEmpty() || m_loader->AddData(utf8.data(), utf8.size()) == SC_STATUS_OK);
}

ByteRanges Edit::fileBytes() const
{
    return m_fileBytes->ranges();
}

bool Edit::isFileByte(qint64 position) const
{
    return m_fileBytes->marked(position);
}

void Edit::Load::commit(const ByteRanges &fileBytes)
{
    if (!m_loader)
        return;
    void *document = m_loader->ConvertToDocument();
    m_loader = nullptr;
    m_edit.beginReplacing();
    // The code page, line breaks, indentation, character index and lexer belong
    // to the document, not the view: the new one takes the old one's.
    const long eolMode = m_edit.SendScintilla(SCI_GETEOLMODE);
    const long useTabs = m_edit.SendScintilla(SCI_GETUSETABS);
    const long tabIndents = m_edit.SendScintilla(SCI_GETTABINDENTS);
    const long tabWidth = m_edit.SendScintilla(SCI_GETTABWIDTH);
    const long indent = m_edit.SendScintilla(SCI_GETINDENT);
    const long backspaceUnindents = m_edit.SendScintilla(SCI_GETBACKSPACEUNINDENTS);
    const long lexer = m_edit.SendScintilla(SCI_GETLEXER);
    m_edit.SendScintilla(SCI_SETDOCPOINTER, 0, document);
    m_edit.forgetIndexMark(0);
    m_edit.SendScintilla(SCI_RELEASEDOCUMENT, 0, document);
    m_edit.SendScintilla(SCI_SETCODEPAGE, SC_CP_UTF8);
    m_edit.SendScintilla(SCI_SETEOLMODE, eolMode);
    m_edit.SendScintilla(SCI_SETUSETABS, useTabs);
    m_edit.SendScintilla(SCI_SETTABINDENTS, tabIndents);
    m_edit.SendScintilla(SCI_SETTABWIDTH, tabWidth);
    m_edit.SendScintilla(SCI_SETINDENT, indent);
    m_edit.SendScintilla(SCI_SETBACKSPACEUNINDENTS, backspaceUnindents);
    m_edit.SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    // Not setLexer(), which colours the whole new document at once; what is
    // shown is coloured when it is drawn.
    m_edit.SendScintilla(SCI_SETLEXER, lexer);
    if (const QsciLexer *styler = m_edit.lexer())
        m_edit.SendScintilla(SCI_SETWORDCHARS, uintptr_t(0), styler->wordCharacters());
    // The first screen is laid out before it is drawn: coloured first, so a
    // long line is measured once, in its pieces.
    const long lastShown = std::min(m_edit.SendScintilla(SCI_GETLINECOUNT) - 1, m_edit.SendScintilla(SCI_LINESONSCREEN));
    m_edit.SendScintilla(SCI_COLOURISE, 0, m_edit.SendScintilla(SCI_GETLINEENDPOSITION, lastShown));
    m_edit.m_fileBytes->reset(fileBytes);
    m_edit.endReplacing();
    // The swap itself sends no text notifications.
    emit m_edit.textChanged();
    emit m_edit.linesChanged();
}
