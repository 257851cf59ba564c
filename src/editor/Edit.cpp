#include "editor/Edit.h"

#include "editor/EditAccessibility.h"
#include "editor/EnhancedEnd.h"
#include "editor/FileByteMarks.h"
#include "editor/InsertionPoint.h"
#include "editor/XmlLexer.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

namespace {

// Groups everything done during its life into one undo step.
class UndoGroup
{
public:
    explicit UndoGroup(QsciScintilla &sci) : m_sci(sci) { m_sci.beginUndoAction(); }
    ~UndoGroup() { m_sci.endUndoAction(); }
    UndoGroup(const UndoGroup &) = delete;
    UndoGroup &operator=(const UndoGroup &) = delete;

private:
    QsciScintilla &m_sci;
};

} // namespace

Edit::Edit(QWidget *parent) : QsciScintilla(parent)
{
    setObjectName(QStringLiteral("Edit"));
    setUtf8(true);
    setEolMode(EolWindows);

    setLexer(new XmlLexer(this));
    setEditorFont(standardFont());

    // No gutter and no right-margin line.
    for (int margin = 0; margin < 5; ++margin)
        setMarginWidth(margin, 0);
    setEdgeMode(EdgeNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SendScintilla(SCI_SETHSCROLLBAR, 0);

    // Scintilla paints in its own colours, whatever the palette says; one
    // palette for an active and an inactive window spares a repaint of the
    // whole text each time a message box comes and goes.
    QPalette pal = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        pal.setBrush(QPalette::Inactive, r, pal.brush(QPalette::Active, r));
    }
    setPalette(pal);

    setAutoIndent(true);
    setIndentationsUseTabs(false);
    setTabIndents(true);
    SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_USERACCESSIBLE | SCVS_RECTANGULARSELECTION);
    SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 1);
    // Alt with the mouse selects a column block (X11 builds default to Ctrl).
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, SCMOD_ALT);
    // Logarithmic index <-> position lookups, however long the document.
    SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    // Keep the laid-out lines of the whole screen, not only the caret's: a
    // repaint (a message box closing, a scroll back) then only draws.
    SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    // Room for the measured pieces of a long line (see XmlScanner::cutRuns);
    // entries are filled only as pieces are met.
    SendScintilla(SCI_SETPOSITIONCACHE, 16384);
    // A jump far into a long document (find, go to line) shows the text at once
    // and colours what lies before it in idle time, instead of lexing it all first.
    SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);

    EditAccessibility::attach(this);
    m_fileBytes = new FileByteMarks(*this, indicator(QStringLiteral("file bytes")));
    m_normalEventMask = SendScintilla(SCI_GETMODEVENTMASK);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &Edit::onModified);
    // QScintilla's own caret report counts the caret's column byte by byte
    // from the line start on every move, which in a long line costs more than
    // the keystroke itself; the editor reports the move without it.
    disconnect(this, SIGNAL(SCN_UPDATEUI(int)), this, SLOT(handleUpdateUI(int)));
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &Edit::reportCaretMove);
    connect(this, &QsciScintilla::selectionChanged, this, &Edit::caretMoved);
    connect(this, &QsciScintilla::modificationChanged, this, &Edit::reportModified);
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, &Edit::characterTyped);
}

QFont Edit::standardFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    // Scintilla sizes fonts in points; 11 pixels at the usual 96 dpi.
    font.setPointSizeF(11 * 72.0 / 96.0);
    return font;
}

void Edit::setEditorFont(const QFont &font)
{
    // QsciScintilla::setFont() is ignored while a lexer is set; the widget's own font answers font().
    QWidget::setFont(font);
    lexer()->setDefaultFont(font);
    lexer()->setFont(font);
}

void Edit::setWholeText(const QString &text)
{
    setWholeUtf8(text.toUtf8());
}

void Edit::setWholeUtf8(const QByteArray &utf8)
{
    beginWholeText(utf8.size());
    appendWholeText(utf8);
    endWholeText();
}

void Edit::beginWholeText(qsizetype size)
{
    beginReplacing();
    m_fileBytes->reset({});
    SendScintilla(SCI_SETUNDOCOLLECTION, 0);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_ALLOCATE, bufferFor(size));
}

void Edit::appendWholeText(QByteArrayView utf8)
{
    // SCI_SETTEXT would stop at the first NUL byte; appending takes a length.
    if (!utf8.isEmpty())
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
}

void Edit::endWholeText()
{
    endReplacing();
}

void Edit::beginReplacing()
{
    beginQuiet();
    m_replacingModified = isDocumentModified();
    m_replacingReadOnly = isReadOnly();
    m_silent = true;
    setReadOnly(false);
}

void Edit::endReplacing()
{
    SendScintilla(SCI_SETUNDOCOLLECTION, 1);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    setReadOnly(m_replacingReadOnly);
    m_forcedModified = m_replacingModified;
    m_editedLine = -1;
    m_caretLine = 0;
    SendScintilla(SCI_GOTOPOS, 0);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0);
    m_silent = false;
    endQuiet();
    reportModified();
    emit caretMoved();
}

// One undo step written by the program, even while read-only.
template<typename F>
void Edit::programEdit(F &&f)
{
    const bool wasReadOnly = isReadOnly();
    beginQuiet();
    m_silent = true;
    setReadOnly(false);
    {
        UndoGroup group(*this);
        f();
    }
    setReadOnly(wasReadOnly);
    m_silent = false;
    endQuiet();
    SendScintilla(SCI_SCROLLCARET);
    emit changed();
}

void Edit::replaceSelection(const QString &text)
{
    programEdit([&] {
        InsertionPoint::clearSelection(*this);
        SendScintilla(SCI_REPLACESEL, text.toUtf8().constData());
    });
}

void Edit::replaceRange(qsizetype start, qsizetype end, QByteArrayView utf8)
{
    programEdit([&] {
        SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(start), static_cast<long>(end));
        // Scintilla stops the program on a null text, which an empty view may carry.
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()), utf8.isEmpty() ? "" : utf8.data());
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(start + utf8.size()));
    });
}

bool Edit::isDocumentModified() const
{
    return m_forcedModified || isModified();
}

void Edit::markSaved()
{
    m_forcedModified = false;
    setModified(false);
    reportModified();
}

void Edit::markUnsaved()
{
    m_forcedModified = true;
    reportModified();
}

void Edit::reportModified()
{
    const bool now = isDocumentModified();
    if (now != m_lastReportedModified) {
        m_lastReportedModified = now;
        emit documentModifiedChanged(now);
    }
}

void Edit::onModified(int position, int type, const char *, int length, int, int, int, int, int, int)
{
    if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)) {
        forgetIndexMark(position);
        emit textAboutToChange(position, length, type & SC_MOD_BEFOREINSERT);
    }
    const int changes = m_quiet ? (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE) : (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT);
    if (!(type & changes))
        return;
    if (m_quiet)
        m_quietChanged = true;
    if (m_silent)
        return;
    if (type & (SC_PERFORMED_UNDO | SC_PERFORMED_REDO)) {
        // A grouped undo or redo is several steps; report it once.
        if ((type & SC_MULTISTEPUNDOREDO) && !(type & SC_LASTSTEPINUNDOREDO))
            return;
    } else if (!(type & SC_PERFORMED_USER)) {
        return;
    }
    if (type & SC_PERFORMED_USER)
        m_editedLine = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
    if (m_userEventDepth > 0)
        m_pendingChange = true;  // typing over a selection deletes and inserts: one change
    else
        emit changed();
}

// Text notifications are held back while the program replaces text and
// while a key, input-method or drop event is handled: QScintilla answers each
// one for accessibility by counting the characters from the start of the text
// to the edit, so in a long document every keystroke would cost time in
// proportion to its position. The "before" notifications, which describe the
// same change, still come (EditAccessibility reports them to assistive
// technology); textChanged() and linesChanged() are raised once at the end.
void Edit::beginQuiet()
{
    if (m_quietDepth++ > 0)
        return;
    m_quiet = true;
    m_quietChanged = false;
    m_quietLines = lines();
    constexpr long textNotifications = SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_PERFORMED_USER | SC_PERFORMED_UNDO
        | SC_PERFORMED_REDO | SC_MULTISTEPUNDOREDO | SC_LASTSTEPINUNDOREDO | SC_MULTILINEUNDOREDO | SC_STARTACTION;
    SendScintilla(SCI_SETMODEVENTMASK, m_normalEventMask & ~textNotifications);
}

void Edit::endQuiet()
{
    if (--m_quietDepth > 0 || !m_quiet)
        return;
    m_quiet = false;
    SendScintilla(SCI_SETMODEVENTMASK, m_normalEventMask);
    if (m_quietChanged) {
        emit textChanged();
        if (lines() != m_quietLines)
            emit linesChanged();
    }
}

template<typename F>
void Edit::userEdit(F &&f)
{
    beginQuiet();
    ++m_userEventDepth;
    f();
    --m_userEventDepth;
    endQuiet();
    if (m_userEventDepth == 0 && m_pendingChange) {
        m_pendingChange = false;
        emit changed();
    }
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    if (EnhancedEnd::handle(*this, *event))
        return;
    userEdit([&] { QsciScintilla::keyPressEvent(event); });
    // Scintilla reports caret moves when it next repaints. Reported from inside
    // that paint, the new caret panel text would cost the window a second paint,
    // and the line check must not wait for it either.
    reportCaretMove();
    checkCaretLine();
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QsciScintilla::mouseReleaseEvent(event);
    checkCaretLine();
}

void Edit::inputMethodEvent(QInputMethodEvent *event)
{
    userEdit([&] { QsciScintilla::inputMethodEvent(event); });
}

void Edit::dropEvent(QDropEvent *event)
{
    userEdit([&] { QsciScintilla::dropEvent(event); });
}

// Typing moves the caret without a selection update: compare positions.
void Edit::reportCaretMove()
{
    const long position = SendScintilla(SCI_GETCURRENTPOS);
    if (position != m_reportedCaret) {
        m_reportedCaret = position;
        onCaretMoved();
    }
}

void Edit::onCaretMoved()
{
    checkCaretLine();
    emit caretMoved();
}

void Edit::checkCaretLine()
{
    const int line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
    if (line == m_caretLine)
        return;
    const int left = m_caretLine;
    m_caretLine = line;
    if (left == m_editedLine) {
        m_editedLine = -1;
        trimTrailingSpaces(left);
    }
}

// Spaces left at the end of a line the user edited are dropped when the caret leaves it.
void Edit::trimTrailingSpaces(int line)
{
    if (line < 0 || line >= lines() || isReadOnly())
        return;
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    long cut = end;
    while (cut > start) {
        const int ch = static_cast<int>(SendScintilla(SCI_GETCHARAT, cut - 1));
        if (ch != ' ' && ch != '\t')
            break;
        --cut;
    }
    if (cut == end)
        return;
    m_silent = true;
    SendScintilla(SCI_DELETERANGE, cut, end - cut);
    m_silent = false;
    emit changed();
}
