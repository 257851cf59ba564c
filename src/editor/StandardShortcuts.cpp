#include "editor/StandardShortcuts.h"

#include "editor/CommandActions.h"

#include <QKeySequence>

namespace StandardShortcuts {

namespace {

struct Row {
    const char *name;
    QKeySequence::StandardKey key;
    QKeyCombination fallback;  // for desktops that give the standard key nothing
};

constexpr Row kRows[] = {
    {"N2", QKeySequence::New, Qt::CTRL | Qt::Key_N},
    {"N4", QKeySequence::Open, Qt::CTRL | Qt::Key_O},
    {"N5", QKeySequence::Save, Qt::CTRL | Qt::Key_S},
    {"N6", QKeySequence::SaveAs, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {"N8", QKeySequence::Print, Qt::CTRL | Qt::Key_P},
    {"N30", QKeySequence::Find, Qt::CTRL | Qt::Key_F},
    {"N31", QKeySequence::Replace, Qt::CTRL | Qt::Key_H},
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
