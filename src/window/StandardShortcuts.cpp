#include "window/StandardShortcuts.h"

#include "window/CommandActions.h"
#include "window/CommandIds.h"

#include <QKeySequence>

namespace StandardShortcuts {

namespace {

struct Row {
    const char *name;
    QKeySequence::StandardKey key;
    QKeyCombination fallback;  // for desktops that give the standard key nothing
};

constexpr Row kRows[] = {
    {CommandId::NewDocument, QKeySequence::New, Qt::CTRL | Qt::Key_N},
    {CommandId::Open, QKeySequence::Open, Qt::CTRL | Qt::Key_O},
    {CommandId::Save, QKeySequence::Save, Qt::CTRL | Qt::Key_S},
    {CommandId::SaveAs, QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {CommandId::Print, QKeySequence::Print, Qt::CTRL | Qt::Key_P},
    {CommandId::Find, QKeySequence::Find, Qt::CTRL | Qt::Key_F},
    {CommandId::Replace, QKeySequence::Replace, Qt::CTRL | Qt::Key_H},
};


} // namespace

void apply(const CommandActions &actions)
{
    for (const Row &row : kRows) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.key);
        if (keys.isEmpty())
            keys << QKeySequence(row.fallback);
        actions.action(QString::fromLatin1(row.name))->setShortcuts(keys);
    }
    // Go to line has no standard key; Ctrl+G is the usual one on Linux editors.
    actions.action(QStringLiteral("N98"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
}

} // namespace StandardShortcuts
