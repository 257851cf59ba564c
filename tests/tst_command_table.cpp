// The main window's command table as the user sees it: menus, toolbars, popup
// menu and status panels, their captions, names, states and wiring.
#include "app/Composition.h"
#include "editor/Edit.h"
#include "window/MainWindow.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// "name caption" rows; a caption of "-" is a separator. Markers after the
// name: '*' checked at start, '!' disabled at start, '>' opens a submenu.
struct Row {
    QString name;
    QString caption;
    bool checked = false;
    bool disabled = false;
    bool submenu = false;
};

// Menu items whose enabled state follows the editor and the clipboard.
const QStringList &editingCommands()
{
    static const QStringList names{"N14", "N15", "N17", "N18", "N19", "N20", "N22", "N23"};
    return names;
}

// Splits at the first space; trailing markers are stripped in any order and number. "N26* Перенос
// по словам" gives name N26, checked, caption "Перенос по словам". "ANSI1! ANSI" gives ANSI1,
// disabled.
Row parse(const char *text)
{
    const QString s = QString::fromUtf8(text);
    const int space = s.indexOf(QLatin1Char(' '));
    Row row;
    QString name = s.left(space);
    // Loops so a name may carry several markers, such as "N5*!". Each one sets its flag and is
    // chopped off.
    while (name.endsWith(QLatin1Char('*')) || name.endsWith(QLatin1Char('!')) || name.endsWith(QLatin1Char('>'))) {
        const QChar mark = name.back();
        row.checked |= mark == QLatin1Char('*');
        row.disabled |= mark == QLatin1Char('!');
        row.submenu |= mark == QLatin1Char('>');
        name.chop(1);
    }
    row.name = name;
    row.caption = s.mid(space + 1);
    return row;
}

// Built once on first call by the immediately invoked lambda. Keys are menu object names, and
// "bar" stands for the menu bar itself. Each list is in on-screen order.
const QMap<QString, QStringList> &expectedMenus()
{
    static const QMap<QString, QStringList> menus = [] {
        QMap<QString, QStringList> m;
        // Appends to the menu's list, so a second add for the same menu would extend it rather
        // than replace it.
        auto add = [&m](const char *menu, std::initializer_list<const char *> rows) {
            for (const char *r : rows)
                m[QString::fromLatin1(menu)] << QString::fromUtf8(r);
        };
        add("bar", {"N1> Файл", "N13> Правка", "N29> Поиск", "N35> Вид", "N73> Опции", "N32> Сервис",
                    "N39> Вставка", "N71> Помощь"});
        add("N1", {"N2 Создать", "N3 -", "N4 Открыть", "N5 Сохранить", "N6 Сохранить как...", "N7 -",
                   "N8 Печать...", "N9 -", "N10 Информация о файле", "N11 -", "N12 Выход"});
        add("N13", {"N14 Отменить", "N15 Вернуть", "N16 -", "N17 Вырезать", "N18 Копировать", "N19 Вставить",
                    "N20 Удалить", "N21 -", "N22 Очистить все", "N23 Выделить все", "N24 -",
                    "N25 Только чтение", "N26* Перенос по словам", "N95 -", "N98 Перейти на строку"});
        add("N29", {"N30 Найти", "N31 Заменить"});
        add("N35", {"N36* Панель инструментов", "WML1* Инструменты для работы с WML", "N37 -",
                    "N38* Строка состояния"});
        add("N73", {"wml3 Ассоциировать с *.wml"});
        add("N32", {"N91 Шрифт", "N89 -", "N33> Кодировка", "N34 -", "Wap1 Wap эмулятор", "N27 -",
                    "N28 Проверка кода на ошибки",
                    // Appended after the specified items by the WML 1.2 check and the phone.
                    "wmlCheckSeparator -", "wmlCheck Проверка WML 1.2",
                    "phoneEmulatorSeparator -", "phoneEmulator Эмулятор телефона"});
        add("N33", {"UTF81 UTF-8", "ANSI1! ANSI"});
        add("N39", {"N40 Новая карта", "N41 -", "N42> Шрифт", "N49 -", "N50> Выравнивание", "N54 -",
                    "N55 Параграф", "N56 Разрыв строки", "N57 Отступ", "N58 -", "N60 Дата и время", "N61 -",
                    "N62 Событие", "N63 -", "N59 Линия", "N64 Гиперссылка", "N65 Поле", "N66 Кнопка",
                    "N67 Изображение", "N68 Таймер", "N97 Таблица", "N70 Выпадающее меню", "N69 Символы"});
        add("N42", {"N43 Жирный", "N44 Курсив", "N45 Подчеркнутый", "N96 Зачеркнутый", "N46 -", "N47 Большой",
                    "N48 Маленький"});
        add("N50", {"N51 По левому краю", "N52 По центру", "N53 По правому краю"});
        add("N71", {"WML2 Справка по WML", "N72 -", "N94 Домашняя страница", "N93 -", "N74 О программе..."});
        return m;
    }();
    return menus;
}

// Toolbar rows: "name twin hint", or "|" for a divider.
const QStringList generalBar = {
    "|", "bsSkinSpeedButton1 N2 Создать", "|", "bsSkinSpeedButton2 N4 Открыть",
    "bsSkinSpeedButton3 N5 Сохранить", "|", "bsSkinSpeedButton4 N8 Печать", "|",
    "bsSkinSpeedButton5 N14 Отменить", "bsSkinSpeedButton6 N15 Вернуть", "|",
    "bsSkinSpeedButton7 N17 Вырезать", "bsSkinSpeedButton8 N18 Копировать", "bsSkinSpeedButton9 N19 Вставить", "|",
    "bsSkinSpeedButton12 N30 Найти", "bsSkinSpeedButton13 N31 Заменить", "|", "bsSkinSpeedButton10 N91 Шрифт", "|",
    "bsSkinSpeedButton14 UTF81 Перекодировка текста в UTF-8", "bsSkinSpeedButton15 ANSI1 Перекодировка текста в ANSI",
    "|", "bsSkinSpeedButton16 N10 Информация о файле", "|", "bsSkinSpeedButton11 N28 Проверка кода на ошибки", "|",
    "bsSkinSpeedButton17 Wap1 Wap эмулятор", "|",
};
// Same layout as generalBar. The hint (third field on) may contain spaces, so readers join the
// remaining fields again.
const QStringList wmlBar = {
    "|", "bsSkinSpeedButton18 N40 Новая карта", "|", "bsSkinSpeedButton19 N43 Жирный",
    "bsSkinSpeedButton20 N44 Курсив", "bsSkinSpeedButton21 N45 Подчеркнутый", "bsSkinSpeedButton40 N96 Зачеркнутый",
    "|", "bsSkinSpeedButton22 N47 Увеличить шрифт", "bsSkinSpeedButton23 N48 Уменьшить шрифт", "|",
    "bsSkinSpeedButton24 N51 Выравнивание по левому краю", "bsSkinSpeedButton25 N52 Выравнивание по центру",
    "bsSkinSpeedButton26 N53 Выравнивание по правому краю", "|", "bsSkinSpeedButton27 N55 Новый параграф",
    "bsSkinSpeedButton28 N56 Разрыв строки", "bsSkinSpeedButton29 N57 Отступ", "|",
    "bsSkinSpeedButton31 N60 Дата и время", "|", "bsSkinSpeedButton32 N62 Событие", "|",
    "bsSkinSpeedButton30 N59 Линия", "bsSkinSpeedButton33 N64 Гиперссылка", "bsSkinSpeedButton34 N65 Поле",
    "bsSkinSpeedButton35 N66 Кнопка", "bsSkinSpeedButton36 N67 Изображение", "bsSkinSpeedButton37 N68 Таймер",
    "bsSkinSpeedButton41 N97 Таблица", "bsSkinSpeedButton39 N70 Выпадающее меню", "bsSkinSpeedButton38 N69 Символы",
    "|",
};
// Popup rows: "name twin caption" ("-" twin for separators); '*' after the name: checked.
const QStringList popup = {
    "N75 N14 Отменить", "N76 N15 Вернуть", "N77 - -", "N78 N17 Вырезать", "N79 N18 Копировать",
    "N80 N19 Вставить", "N81 N20 Удалить", "N82 - -", "N83 N22 Очистить все", "N84 N23 Выделить все", "N85 - -",
    "N86 N25 Только чтение", "N87* N26 Перенос по словам", "N99 - -", "N100 N98 Перейти на строку",
};

// findChild searches all descendants of the menu bar by object name, so nested submenus are found
// too. It returns nullptr when no menu has that name.
QMenu *menuNamed(MainWindow &main, const QString &name)
{
    return main.menuBar()->findChild<QMenu *>(name);
}

} // namespace

// init builds a fresh Composition before each test and cleanup destroys it after. Disconnected
// handlers and changed states therefore never reach the next test.
class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void menus_data();
    void menus();
    void toolbars_data();
    void toolbars();
    void barsMirrorTheViewMenu();
    void toolbarButtonsRunTheirTwin_data();
    void toolbarButtonsRunTheirTwin();
    void popupMenu();
    void popupItemsRunTheirTwinAndMirrorChecks();
    void everyMenuCommandHasAHandler();
    void statusPanels();
    void formsAreCreatedOnceInOrder();

private:
    // Owns the whole program. m_main points into it and is valid only between init and cleanup.
    std::unique_ptr<Composition> m_program;
    MainWindow *m_main = nullptr;
};

void TestCommandTable::init()
{
    m_program = std::make_unique<Composition>();
    m_main = &m_program->window();
}

void TestCommandTable::cleanup()
{
    // The composition is destroyed first, and then the pointer into it is cleared.
    m_program.reset();
    m_main = nullptr;
}

void TestCommandTable::window()
{
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tavrena 0.6 Pro"));
    QCOMPARE(m_main->size(), QSize(723, 512));
    const QString text = m_main->editor()->text();
    // Splitting on CRLF proves the editor's line breaks are CRLF: with LF-only text the whole
    // document would be one part and the size check would fail.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines.at(1), QStringLiteral("<!DOCTYPE wml PUBLIC \"-//WAPFORUM//DTD WML 1.2//EN\" "));
    QCOMPARE(lines.at(2), QStringLiteral("\"http://www.wapforum.org/DTD/wml12.dtd\">"));
    QCOMPARE(lines.at(5), QString::fromUtf8("<card id=\"MainCard\" title=\"Главная страница\">"));
    QCOMPARE(lines.at(9), QStringLiteral("</wml>"));
    // Loading the start document must not count as an edit.
    QVERIFY(!m_main->editor()->isDocumentModified());
}

void TestCommandTable::menus_data()
{
    QTest::addColumn<QString>("menu");
    // QMap iterates keys in sorted order, so data rows come out sorted by menu name, not in
    // menu-bar order.
    for (auto it = expectedMenus().begin(); it != expectedMenus().end(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestCommandTable::menus()
{
    QFETCH(QString, menu);
    const QList<QAction *> actions =
        menu == QLatin1String("bar") ? m_main->menuBar()->actions() : menuNamed(*m_main, menu)->actions();
    const QStringList &expected = expectedMenus().value(menu);
    QCOMPARE(actions.size(), expected.size());
    for (int i = 0; i < actions.size(); ++i) {
        const Row row = parse(expected.at(i).toUtf8().constData());
        QAction *a = actions.at(i);
        QCOMPARE(a->objectName(), row.name);
        // A plain item must be the very QAction the window hands out by name. Submenu entries and
        // menu-bar entries are exempt.
        QCOMPARE(m_main->action(row.name) == a || row.submenu || menu == QLatin1String("bar"), true);
        if (row.caption == QLatin1String("-")) {
            QVERIFY2(a->isSeparator(), qPrintable(row.name));
            continue;
        }
        QCOMPARE(a->text(), row.caption);
        QCOMPARE(a->menu() != nullptr, row.submenu);
        QCOMPARE(a->isChecked(), row.checked);
        // The editing commands are offered by the editor's state (see tst_editing).
        if (!editingCommands().contains(row.name))
            QCOMPARE(a->isEnabled(), !row.disabled);
        // Only the file, print, find and go-to-line commands have keys (the desktop's standard ones).
        static const QStringList withKeys = {QStringLiteral("N2"), QStringLiteral("N4"), QStringLiteral("N5"),
                                             QStringLiteral("N6"), QStringLiteral("N8"), QStringLiteral("N30"),
                                             QStringLiteral("N31"), QStringLiteral("N98")};
        // True exactly when "has no shortcut" differs from "is listed". So listed names must have
        // a shortcut, and every other item must have none.
        QVERIFY2(a->shortcut().isEmpty() != withKeys.contains(row.name), qPrintable(row.name));
    }
}

void TestCommandTable::toolbars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("general") << QStringLiteral("bsSkinToolBar1") << generalBar;
    QTest::newRow("wml") << QStringLiteral("bsSkinToolBar2") << wmlBar;
}

void TestCommandTable::toolbars()
{
    QFETCH(QString, bar);
    QFETCH(QStringList, rows);
    // Looked up by object name among all the window's descendants.
    auto *toolbar = m_main->findChild<QToolBar *>(bar);
    QVERIFY(toolbar);
    const QList<QAction *> actions = toolbar->actions();
    QCOMPARE(actions.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        // Each toolbar action must have a widget. Dividers are QFrame widgets, not QToolBar's own
        // separators.
        QWidget *widget = toolbar->widgetForAction(actions.at(i));
        QVERIFY(widget);
        if (rows.at(i) == QLatin1String("|")) {
            // A visible divider line.
            auto *divider = qobject_cast<QFrame *>(widget);
            QVERIFY(divider);
            QCOMPARE(divider->frameShape(), QFrame::VLine);
            continue;
        }
        const QStringList parts = rows.at(i).split(QLatin1Char(' '));
        // Fields from the third on form the tooltip, so hints with spaces survive the split.
        const QString hint = parts.mid(2).join(QLatin1Char(' '));
        auto *button = qobject_cast<QToolButton *>(widget);
        QVERIFY(button);
        QCOMPARE(button->objectName(), parts.at(0));
        QCOMPARE(actions.at(i)->objectName(), parts.at(0));
        QCOMPARE(button->toolTip(), hint);
        QVERIFY2(!button->icon().isNull(), qPrintable(parts.at(0)));
        // Asking for a 16×16 pixmap requires an image that actually renders, not just a non-null
        // icon object.
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(parts.at(0)));
        QCOMPARE(button->size(), QSize(25, 22));
        // A button starts enabled exactly when its twin menu command is.
        QCOMPARE(button->isEnabled(), m_main->action(parts.at(1))->isEnabled());
    }
}

// The bars are titled like their items under "Вид", and the context menu of
// the menu bar and the bars offers exactly those items.
void TestCommandTable::barsMirrorTheViewMenu()
{
    QCOMPARE(m_main->generalToolbar()->windowTitle(), QStringLiteral("Панель инструментов"));
    QCOMPARE(m_main->wmlToolbar()->windowTitle(), QStringLiteral("Инструменты для работы с WML"));
    // Qt hands ownership of this menu to the caller, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(m_main->createPopupMenu());
    QVERIFY(menu);
    QList<QAction *> expected;
    for (const char *name : {"N36", "WML1", "N37", "N38"})
        expected << m_main->action(QString::fromLatin1(name));
    // Action pointers are compared, so the context menu reuses the View menu's own actions,
    // separator N37 included, in that order.
    QCOMPARE(menu->actions(), expected);
}

void TestCommandTable::toolbarButtonsRunTheirTwin_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("twin");
    // One row per button on both bars, dividers skipped. Each row names the button and the menu
    // command it forwards to.
    for (const QStringList *rows : {&generalBar, &wmlBar})
        for (const QString &row : *rows)
            if (row != QLatin1String("|")) {
                const QStringList parts = row.split(QLatin1Char(' '));
                QTest::newRow(qPrintable(parts.at(0))) << parts.at(0) << parts.at(1);
            }
}

void TestCommandTable::toolbarButtonsRunTheirTwin()
{
    QFETCH(QString, button);
    QFETCH(QString, twin);
    QAction *twinAction = m_main->action(twin);
    QAction *buttonAction = m_main->action(button);
    // The handlers themselves are not the point here; keep their dialogs from opening.
    QObject::disconnect(twinAction, &QAction::triggered, nullptr, nullptr);
    const bool enabled = twinAction->isEnabled();
    QSignalSpy spy(twinAction, &QAction::triggered);
    buttonAction->trigger();
    // A disabled QAction ignores trigger(). With a disabled twin the button must be disabled too,
    // so nothing reaches the twin.
    QCOMPARE(spy.count(), enabled ? 1 : 0);

    // A button follows its twin's enabled state.
    twinAction->setEnabled(!enabled);
    QCOMPARE(buttonAction->isEnabled(), !enabled);
}

void TestCommandTable::popupMenu()
{
    const QList<QAction *> actions = m_main->popupMenu()->actions();
    QCOMPARE(m_main->popupMenu()->objectName(), QStringLiteral("bsSkinPopupMenu1"));
    // With a custom policy the editor emits customContextMenuRequested instead of showing Qt's
    // default menu.
    QCOMPARE(m_main->editor()->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(actions.size(), popup.size());
    for (int i = 0; i < popup.size(); ++i) {
        const QStringList parts = popup.at(i).split(QLatin1Char(' '));
        QString name = parts.at(0);
        // A trailing '*' marks an item checked at start and is stripped before the name is
        // compared.
        const bool checked = name.endsWith(QLatin1Char('*'));
        if (checked)
            name.chop(1);
        QCOMPARE(actions.at(i)->objectName(), name);
        if (parts.at(1) == QLatin1String("-")) {
            QVERIFY(actions.at(i)->isSeparator());
            continue;
        }
        QCOMPARE(actions.at(i)->text(), parts.mid(2).join(QLatin1Char(' ')));
        QCOMPARE(actions.at(i)->isChecked(), checked);
    }
}

void TestCommandTable::popupItemsRunTheirTwinAndMirrorChecks()
{
    for (const QString &row : popup) {
        const QStringList parts = row.split(QLatin1Char(' '));
        if (parts.at(1) == QLatin1String("-"))
            continue;
        QString name = parts.at(0);
        // Drops the '*' check marker so the name matches the action's object name.
        name.remove(QLatin1Char('*'));
        QAction *twin = m_main->action(parts.at(1));
        QObject::disconnect(twin, &QAction::triggered, nullptr, nullptr);
        QSignalSpy spy(twin, &QAction::triggered);
        // Enabled first, since a disabled twin would drop the forwarded trigger and leave the
        // count at 0.
        twin->setEnabled(true);
        m_main->action(name)->trigger();
        // Exactly once: the popup item forwards to its twin a single time, with the twin's
        // handlers detached.
        QVERIFY2(spy.count() == 1, qPrintable(name));
    }
    // The check marks of the twins stay equal whichever one is chosen.
    QAction *menuReadOnly = m_main->action(QStringLiteral("N25"));
    QAction *popupReadOnly = m_main->action(QStringLiteral("N86"));
    const bool before = menuReadOnly->isChecked();
    QCOMPARE(popupReadOnly->isChecked(), before);
    // Checking the menu item must update the popup item at once, with no event loop in between.
    menuReadOnly->setChecked(!before);
    QCOMPARE(popupReadOnly->isChecked(), !before);
}

void TestCommandTable::everyMenuCommandHasAHandler()
{
    for (auto it = expectedMenus().begin(); it != expectedMenus().end(); ++it) {
        for (const QString &text : it.value()) {
            const Row row = parse(text.toUtf8().constData());
            // Separators and submenus have no command; "Удалить" has none of its own.
            if (row.caption == QLatin1String("-") || row.submenu || row.name == QLatin1String("N20"))
                continue;
            // boundCommands holds the names of commands with a handler attached. Every other
            // listed item must appear in it.
            QVERIFY2(m_main->boundCommands().contains(row.name), qPrintable(row.name));
        }
    }
}

void TestCommandTable::statusPanels()
{
    struct Expected {
        int width;
        Qt::Alignment alignment;
        const char *text;
    };
    const Expected expected[] = {
        {60, Qt::AlignHCenter, "   1:   1"}, {35, Qt::AlignHCenter, nullptr}, {48, Qt::AlignHCenter, "ANSI"},
        {160, Qt::AlignLeft, nullptr}, {423, Qt::AlignLeft, nullptr},
    };
    // Each left equals the previous left plus the previous width minus one. For example 93 = 59 +
    // 35 − 1, so neighbouring panels overlap by one pixel.
    const int lefts[] = {0, 59, 93, 140, 299};
    m_main->show();
    // Widths and positions are only settled after the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
    for (int i = 0; i < 5; ++i) {
        QLabel *panel = m_main->panel(StatusPanel(i));
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("StatusBar%1").arg(i));
        QVERIFY(panel->alignment() & expected[i].alignment);
        // Only the first four widths are fixed. The last panel stretches, so it just has to reach
        // about its nominal width.
        if (i < 4)
            QCOMPARE(panel->width(), expected[i].width);
        else
            QVERIFY(panel->width() >= expected[i].width - 2);
        if (expected[i].text)
            QCOMPARE(panel->text(), QString::fromLatin1(expected[i].text));
        QCOMPARE(panel->x(), lefts[i]);
        QCOMPARE(panel->font().pixelSize(), 11);
    }
    QCOMPARE(m_main->statusBar()->height(), 20);

    // The longest size text fits its panel.
    QLabel *size = m_main->panel(StatusPanel::Size);
    size->setText(QStringLiteral("Размер файла: 1022 байт"));
    // The size hint must not exceed the width, so the text is never clipped.
    QVERIFY(size->sizeHint().width() <= size->width());
    size->setText(QStringLiteral("Размер файла: 9,77E3 кб"));
    QVERIFY(size->sizeHint().width() <= size->width());

    // The file-name panel takes the rest of the width, and no more, however long the name.
    QLabel *name = m_main->panel(StatusPanel::FileName);
    name->setText(QStringLiteral("/a/very/long/folder/name").repeated(20) + QStringLiteral("/page.wml"));
    for (int width : {723, 500, 1000}) {
        m_main->resize(width, 512);
        // QTRY_ waits for the window system to apply the resize before geometry is read.
        QTRY_COMPARE(m_main->width(), width);
        // The name panel's right edge lands on the status bar's last pixel at each width,
        // shrinking or growing with the window, whatever the name's length.
        QTRY_COMPARE(name->geometry().right() + 1, m_main->statusBar()->width());
        QCOMPARE(m_main->statusBar()->width(), width);
    }
}

void TestCommandTable::formsAreCreatedOnceInOrder()
{
    // Dialogs are created at start, all parented to the main window.
    const QStringList order = {"TViewW", "TTimer", "TSim", "TPicture", "TInfoFile", "TGipers", "TField",
                               "TEvents", "TButtonV", "TComBox", "TAbout", "TsError", "TLine", "TTable"};
    QStringList created;
    // children() lists direct children in the order they were given this parent, so the list shows
    // creation order. A dialog created twice would appear twice and fail the compare.
    for (QObject *child : m_main->children())
        if (auto *dialog = qobject_cast<QDialog *>(child))
            created << dialog->objectName();
    QCOMPARE(created, order);
    for (QObject *child : m_main->children())
        if (auto *dialog = qobject_cast<QDialog *>(child))
            QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestCommandTable)
#include "tst_command_table.moc"
