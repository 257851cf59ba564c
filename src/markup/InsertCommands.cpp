#include "markup/InsertCommands.h"

#include "editor/Edit.h"
#include "editor/TMain.h"
#include "markup/TButtonV.h"
#include "markup/TComBox.h"
#include "markup/TEvents.h"
#include "markup/TField.h"
#include "markup/TGipers.h"
#include "markup/TSim.h"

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
}

void InsertCommands::N43Click()
{
}

void InsertCommands::N44Click()
{
}

void InsertCommands::N45Click()
{
}

void InsertCommands::N96Click()
{
}

void InsertCommands::N47Click()
{
}

void InsertCommands::N48Click()
{
}

void InsertCommands::N51Click()
{
}

void InsertCommands::N52Click()
{
}

void InsertCommands::N53Click()
{
}

void InsertCommands::N55Click()
{
}

void InsertCommands::N56Click()
{
}

void InsertCommands::N57Click()
{
}

void InsertCommands::N60Click()
{
}

void InsertCommands::N62Click()
{
    // Prepares the next opening after this one closes.
    TEvents *dialog = m_main.forms().events;
    if (dialog->exec() == QDialog::Accepted)
        insert(dialog->markup());
    dialog->reset();
}

void InsertCommands::N59Click()
{
}

void InsertCommands::N64Click()
{
    TGipers *dialog = m_main.forms().gipers;
    dialog->resetFields();
    if (dialog->exec() == QDialog::Accepted)
        insert(dialog->markup());
    dialog->resetKind();
}

void InsertCommands::N65Click()
{
    TField *dialog = m_main.forms().field;
    dialog->reset();
    if (dialog->exec() == QDialog::Accepted)
        insert(dialog->markup());
}

void InsertCommands::N66Click()
{
    TButtonV *dialog = m_main.forms().buttonV;
    dialog->reset();
    if (dialog->exec() == QDialog::Accepted)
        insert(dialog->markup());
}

void InsertCommands::N67Click()
{
}

void InsertCommands::N68Click()
{
}

void InsertCommands::N97Click()
{
}

void InsertCommands::N70Click()
{
    // Prepares the next opening after this one closes.
    TComBox *dialog = m_main.forms().comBox;
    if (dialog->exec() == QDialog::Accepted)
        insert(dialog->markup());
    dialog->reset();
}

void InsertCommands::N69Click()
{
    // The palette writes on every click while it is open.
    TSim *palette = m_main.forms().sim;
    const QMetaObject::Connection writing = connect(palette, &TSim::symbolChosen, this, &InsertCommands::insert);
    const auto stopWriting = qScopeGuard([&writing] { disconnect(writing); });
    palette->exec();
}

void InsertCommands::insert(const QString &snippet)
{
    m_main.editor()->replaceSelection(snippet);
}
