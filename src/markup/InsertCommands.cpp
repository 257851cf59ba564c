#include "markup/InsertCommands.h"

#include "editor/Edit.h"
#include "editor/TMain.h"
#include "markup/Insertion.h"
#include "markup/TButtonV.h"
#include "markup/TComBox.h"
#include "markup/TEvents.h"
#include "markup/TField.h"
#include "markup/TGipers.h"
#include "markup/TLine.h"
#include "markup/TPicture.h"
#include "markup/TSim.h"
#include "markup/TTable.h"
#include "markup/TTimer.h"
#include "markup/core/DateTimeMarkup.h"
#include "markup/widgets/ColorList.h"

#include <QScopeGuard>

InsertCommands::InsertCommands(TMain &main) : QObject(&main), m_main(main)
{
    main.bind("N40", this, &InsertCommands::N40Click);
    main.bind("N43", this, &InsertCommands::N43Click);
    main.bind("N44", this, &InsertCommands::N44Click);
    main.bind("N45", this, &InsertCommands::N45Click);
    main.bind("N96", this, &InsertCommands::N96Click);
    main.bind("N47", this, &InsertCommands::N47Click);
    main.bind("N48", this, &InsertCommands::N48Click);
    main.bind("N51", this, &InsertCommands::N51Click);
    main.bind("N52", this, &InsertCommands::N52Click);
    main.bind("N53", this, &InsertCommands::N53Click);
    main.bind("N55", this, &InsertCommands::N55Click);
    main.bind("N56", this, &InsertCommands::N56Click);
    main.bind("N57", this, &InsertCommands::N57Click);
    main.bind("N60", this, &InsertCommands::N60Click);
    main.bind("N62", this, &InsertCommands::N62Click);
    main.bind("N59", this, &InsertCommands::N59Click);
    main.bind("N64", this, &InsertCommands::N64Click);
    main.bind("N65", this, &InsertCommands::N65Click);
    main.bind("N66", this, &InsertCommands::N66Click);
    main.bind("N67", this, &InsertCommands::N67Click);
    main.bind("N68", this, &InsertCommands::N68Click);
    main.bind("N97", this, &InsertCommands::N97Click);
    main.bind("N70", this, &InsertCommands::N70Click);
    main.bind("N69", this, &InsertCommands::N69Click);
}

void InsertCommands::N40Click()
{
    insert(QStringLiteral("<card id=\"NewCard\" title=\"NewCard\">\r\n\r\n</card>"));
}

void InsertCommands::N43Click()
{
    insertPair(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

void InsertCommands::N44Click()
{
    insertPair(QStringLiteral("<em>"), QStringLiteral("</em>"));
}

void InsertCommands::N45Click()
{
    insertPair(QStringLiteral("<u>"), QStringLiteral("</u>"));
}

void InsertCommands::N96Click()
{
    insertPair(QStringLiteral("<strike>"), QStringLiteral("</strike>"));
}

void InsertCommands::N47Click()
{
    insertPair(QStringLiteral("<big>"), QStringLiteral("</big>"));
}

void InsertCommands::N48Click()
{
    insertPair(QStringLiteral("<small>"), QStringLiteral("</small>"));
}

void InsertCommands::N51Click()
{
    insertPair(QStringLiteral("<p align=\"left\">"), QStringLiteral("</p>"));
}

void InsertCommands::N52Click()
{
    insertPair(QStringLiteral("<p align=\"center\">"), QStringLiteral("</p>"));
}

void InsertCommands::N53Click()
{
    insertPair(QStringLiteral("<p align=\"right\">"), QStringLiteral("</p>"));
}

void InsertCommands::N55Click()
{
    insertPair(QStringLiteral("<p>"), QStringLiteral("</p>"));
}

void InsertCommands::N56Click()
{
    insert(QStringLiteral("<br/>"));
}

void InsertCommands::N57Click()
{
    insert(QStringLiteral("&nbsp;"));
}

void InsertCommands::N60Click()
{
    insert(DateTimeMarkup::build(m_clock(), QLocale::system()));
}

void InsertCommands::N62Click()
{
    // Prepares the next opening after this one closes.
    TEvents &dialog = *m_main.forms().events;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::N59Click()
{
    TLine &dialog = *m_main.forms().line;
    dialog.resetPlacement();
    insertFrom(dialog);
    dialog.resetColor();
}

void InsertCommands::N64Click()
{
    TGipers &dialog = *m_main.forms().gipers;
    dialog.resetFields();
    insertFrom(dialog);
    dialog.resetKind();
}

void InsertCommands::N65Click()
{
    TField &dialog = *m_main.forms().field;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::N66Click()
{
    TButtonV &dialog = *m_main.forms().buttonV;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::N67Click()
{
    TPicture &dialog = *m_main.forms().picture;
    dialog.colorBox()->setEnabled(false);
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::N68Click()
{
    TTimer &dialog = *m_main.forms().timer;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::N97Click()
{
    TTable &dialog = *m_main.forms().table;
    dialog.reset();
    insertFrom(dialog);
}

void InsertCommands::N70Click()
{
    // Prepares the next opening after this one closes.
    TComBox &dialog = *m_main.forms().comBox;
    insertFrom(dialog);
    dialog.reset();
}

void InsertCommands::N69Click()
{
    // The palette writes on every click while it is open.
    TSim *palette = m_main.forms().sim;
    const QMetaObject::Connection writing = connect(palette, &TSim::symbolChosen, this, &InsertCommands::insert);
    const auto stopWriting = qScopeGuard([&writing] { disconnect(writing); });
    palette->exec();
}

template<typename Dialog>
void InsertCommands::insertFrom(Dialog &dialog)
{
    if (dialog.exec() == QDialog::Accepted)
        insert(dialog.markup());
}

void InsertCommands::insert(const QString &snippet)
{
    InsertAtCaret(*m_main.editor(), snippet);
}

// The selection start is taken now rather than from a periodic caret sample,
// which could lag behind the caret.
void InsertCommands::insertPair(const QString &opening, const QString &closing)
{
    Edit &edit = *m_main.editor();
    const int start = edit.selectionStartIndex();
    InsertAtCaret(edit, opening + closing);
    PlaceCaret(edit, start + int(opening.size()), 0);
}
