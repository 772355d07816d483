#include "menu/menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace gui {

namespace {

const char *const kAutoEnableProperty = "autoEnable";
const char *const kKindProperty = "entryKind";

// The menu bar (a window's own or this one) or an open menu: where Alt and the
// arrow keys put the keyboard focus.
bool isMenuWidget(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}

} // namespace

Menu::Menu()
{
    setObjectName(QStringLiteral("Menu"));
    Untitled0();
    Untitled1();
    Untitled2();
    Tools();
    Untitled3();

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { followFocus(now); });
    refreshEnabling();
}

void Menu::Untitled0()
{
    addTopLevel(QStringLiteral("UntitledMenu3"), QString());
}

void Menu::Untitled1()
{
    addTopLevel(QStringLiteral("UntitledMenu2"), tr("File"));
    addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FilePrint"), false, tr("Print"), QString());
    QAction *quit = addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("FileQuit"), true, tr("Quit"),
                            QStringLiteral("Ctrl+Q"), Kind::Quit);
    connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    addItem(QStringLiteral("UntitledMenu2"), QStringLiteral("UntitledMenu7"), false, QString(), QString());
}

void Menu::Untitled2()
{
    const QString edit = QStringLiteral("UntitledMenu0");
    addTopLevel(edit, tr("Edit"));
    addItem(edit, QStringLiteral("EditUndo"), false, tr("Undo"), QStringLiteral("Ctrl+Z"));
    addItem(edit, QStringLiteral("UntitledMenu1"), false, QStringLiteral("-"), QString());
    addItem(edit, QStringLiteral("EditCut"), false, tr("Cut"), QStringLiteral("Ctrl+X"));
    addItem(edit, QStringLiteral("EditCopy"), false, tr("Copy"), QStringLiteral("Ctrl+C"));
    addItem(edit, QStringLiteral("EditPaste"), false, tr("Paste"), QStringLiteral("Ctrl+V"));
    addItem(edit, QStringLiteral("EditClear"), false, QString(), QString());
    addItem(edit, QStringLiteral("UntitledMenu6"), false, QString(), QString());
    addItem(edit, QStringLiteral("AboutTempello"), false, tr("About Tempello"), QString(), Kind::ApplicationMenu);
    addItem(edit, QStringLiteral("UntitledMenu5"), false, QString(), QString(), Kind::ApplicationMenu);

    // While the Edit menu shows, Paste follows what the clipboard offers.
    QMenu *editMenu = m_menus.value(edit);
    connect(editMenu, &QMenu::aboutToShow, this, [this] {
        const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
        m_clipboardOffersText = offered && offered->hasText();
        refreshEnabling();
    });
    connect(editMenu, &QMenu::aboutToHide, this, [this] { m_clipboardOffersText.reset(); });

    // Through the field's own slots, looked up by name, so that a field class
    // with its own paste or undo (one that checks a pasted text as a whole)
    // is used as such.
    const auto invoke = [](const char *slot) {
        return [slot](QLineEdit *field) { QMetaObject::invokeMethod(field, slot); };
    };
    bindEditCommand(QStringLiteral("EditUndo"), invoke("undo"));
    bindEditCommand(QStringLiteral("EditCut"), invoke("cut"));
    bindEditCommand(QStringLiteral("EditCopy"), invoke("copy"));
    bindEditCommand(QStringLiteral("EditPaste"), invoke("paste"));
    bindEditCommand(QStringLiteral("EditClear"), [](QLineEdit *field) { field->del(); });
}

void Menu::Untitled3()
{
    addTopLevel(QStringLiteral("UntitledMenu4"), QString());
}

void Menu::Tools()
{
    // Its items come from the program's table of tools (addTool).
    addTopLevel(kToolsMenu, tr("Tools"));
}

QAction *Menu::addTool(const QString &name, const QString &caption, const QString &shortcut)
{
    return addItem(kToolsMenu, name, false, caption, shortcut);
}

QMenu *Menu::addTopLevel(const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, this);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    connect(menu, &QMenu::aboutToShow, this, &Menu::refreshEnabling);
    m_topLevel.append(menu->menuAction());
    m_items.insert(name, {});
    m_menus.insert(name, menu);
    // A menu without a caption would be a blank title: it stays in the tree
    // but is not drawn.
    if (!caption.isEmpty())
        addMenu(menu);
    return menu;
}

QAction *Menu::addItem(const QString &topLevelName, const QString &name, bool autoEnable, const QString &caption,
                       const QString &shortcut, Kind kind)
{
    QMenu *menu = m_menus.value(topLevelName);
    auto *item = new QAction(menu);
    item->setObjectName(name);
    item->setProperty(kAutoEnableProperty, autoEnable);
    item->setProperty(kKindProperty, static_cast<int>(kind));
    item->setText(caption);
    item->setVisible(true);
    if (!shortcut.isEmpty())
        item->setShortcut(QKeySequence(shortcut));
    // Where the desktop has an application menu, Quit and About go there.
    if (kind == Kind::Quit)
        item->setMenuRole(QAction::QuitRole);
    else if (name == QLatin1String("AboutTempello"))
        item->setMenuRole(QAction::AboutRole);
    else if (kind == Kind::ApplicationMenu)
        item->setMenuRole(QAction::ApplicationSpecificRole);
    else
        item->setMenuRole(QAction::NoRole);
    item->setSeparator(caption == QLatin1String("-"));
    item->setEnabled(autoEnable);

    m_items[topLevelName].append(item);
    // An item without a caption would be a blank row: kept, not drawn. A
    // separator is drawn as a plain line; styles would show its "-" caption as
    // a section title.
    if (item->isSeparator())
        menu->addSeparator();
    else if (!caption.isEmpty())
        menu->addAction(item);
    return item;
}

QAction *Menu::entry(const QString &name) const
{
    for (QAction *top : m_topLevel) {
        if (top->objectName() == name)
            return top;
        for (QAction *item : m_items.value(top->objectName())) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

QMenuBar *Menu::barForWindow(QWidget *window)
{
#ifdef Q_OS_MACOS
    Q_UNUSED(window);
    return nullptr;
#else
    auto *bar = new QMenuBar(window);
    for (QAction *top : m_topLevel) {
        if (!top->text().isEmpty())
            bar->addMenu(m_menus.value(top->objectName()));
    }
    return bar;
#endif
}

void Menu::addHandler(const QString &entryName, QObject *context, std::function<bool()> handler)
{
    if (QAction *item = entry(entryName))
        connect(item, &QAction::triggered, context, [handler = std::move(handler)] { handler(); });
}

Menu *Menu::instance()
{
    static QPointer<Menu> menu;
    if (!menu)
        menu = new Menu;
    return menu;
}

Menu::Kind Menu::kindOf(const QAction *entry)
{
    return static_cast<Kind>(entry->property(kKindProperty).toInt());
}

bool Menu::enablesAutomatically(const QAction *entry)
{
    return entry->property(kAutoEnableProperty).toBool();
}

void Menu::refreshEnabling()
{
    for (const QList<QAction *> &items : std::as_const(m_items)) {
        for (QAction *item : items)
            item->setEnabled(enablesAutomatically(item));
    }
    emit enablingPass();
    refreshEditItems(editedField());
}

QLineEdit *Menu::editedField() const
{
    QWidget *focused = QApplication::focusWidget();
    if (auto *field = qobject_cast<QLineEdit *>(focused))
        return field;
    // Alt gives the keyboard focus to the menu bar, and where an open menu is
    // a window of its own, the main window may lose the focus to it.
    const bool inMenus = isMenuWidget(focused) || (!focused && QApplication::activePopupWidget());
    return inMenus ? m_typingField : nullptr;
}

void Menu::bindEditCommand(const QString &name, std::function<void(QLineEdit *)> command)
{
    connect(entry(name), &QAction::triggered, this, [this, command = std::move(command)] {
        if (QLineEdit *field = editedField())
            command(field);
        refreshEnabling();
    });
}

// Runs at every keystroke in a field: reads nothing from the clipboard, which
// can be large or owned by a program that is slow to answer. Paste is enabled
// for any editable field, unless the Edit menu is showing and the clipboard
// offers no text.
void Menu::refreshEditItems(QLineEdit *field)
{
    const bool editable = field && !field->isReadOnly();
    const bool selection = field && field->hasSelectedText();
    entry(QStringLiteral("EditUndo"))->setEnabled(editable && field->isUndoAvailable());
    entry(QStringLiteral("EditCut"))->setEnabled(editable && selection);
    entry(QStringLiteral("EditCopy"))->setEnabled(selection);
    entry(QStringLiteral("EditPaste"))->setEnabled(editable && m_clipboardOffersText.value_or(true));
    entry(QStringLiteral("EditClear"))->setEnabled(editable && selection);
}

// Alt takes the focus into the menu bar; the field the user was typing in
// stays the one the editing items act on.
void Menu::followFocus(QWidget *focused)
{
    if (focused && !isMenuWidget(focused))
        m_typingField = qobject_cast<QLineEdit *>(focused);
    watchField(editedField());
    refreshEnabling();
}

// The editing items follow the field's selection, text and undo state as they
// change, so that their shortcuts and the open menu are always right.
void Menu::watchField(QLineEdit *field)
{
    for (const auto &connection : std::as_const(m_fieldConnections))
        disconnect(connection);
    m_fieldConnections.clear();
    if (!field)
        return;
    m_fieldConnections << connect(field, &QLineEdit::selectionChanged, this, &Menu::refreshEnabling)
                       << connect(field, &QLineEdit::textChanged, this, &Menu::refreshEnabling);
}

} // namespace gui

gui::Menu *Menu()
{
    return gui::Menu::instance();
}

QAction *AboutTempello()
{
    return Menu()->entry(QStringLiteral("AboutTempello"));
}

QAction *ToolsCorrectedAge()
{
    return Menu()->entry(QStringLiteral("ToolsCorrectedAge"));
}

QAction *ToolsAgeDetails()
{
    return Menu()->entry(QStringLiteral("ToolsAgeDetails"));
}
