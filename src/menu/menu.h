#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;

namespace gui {

// The program's one menu bar: File, Edit and Tools, built once at start-up.
//
// Every entry, top-level menu or item, is a QAction named after the entry and
// is found by that name. Entries without a caption stay in the tree but are
// not drawn. This object is the application's menu bar; on macOS it is the
// global bar, elsewhere each window that wants a bar gets one showing the same
// menus (barForWindow).
class Menu : public QMenuBar
{
    Q_OBJECT

public:
    enum class Kind { Plain, Quit, ApplicationMenu };

    Menu();

    // The one menu bar, created and built on first call.
    static Menu *instance();

    // The entry of this name anywhere in the tree, or null.
    QAction *entry(const QString &name) const;

    // The top-level entries, and the items of one of them, in tree order.
    QList<QAction *> topLevelEntries() const { return m_topLevel; }
    QList<QAction *> itemsOf(const QString &topLevelName) const { return m_items.value(topLevelName); }

    // A bar for a window's own menu line, showing these menus; null where the
    // application's bar is global and no window carries one.
    QMenuBar *barForWindow(QWidget *window);

    // The Tools menu, whose items are the program's tools, one to a window.
    static inline const QString kToolsMenu = QStringLiteral("ToolsMenu");

    // Adds a tool's item to the Tools menu, enabled by the active window's
    // enabling pass.
    QAction *addTool(const QString &name, const QString &caption, const QString &shortcut);

    // Registers the command handler of an entry, living as long as context.
    void addHandler(const QString &entryName, QObject *context, std::function<bool()> handler);

    // Brings every item's enabled state up to date: items without automatic
    // enabling start disabled, the active window's pass (enablingPass)
    // enables what it handles, and the editing items follow the text field
    // they act on. Only showing the Edit menu asks the clipboard whether it
    // holds text, for Paste.
    void refreshEnabling();

    // The text field the editing items act on: the focused one, or, while
    // the keyboard is in the menus (Alt), the one the user was typing in.
    QLineEdit *editedField() const;

    static Kind kindOf(const QAction *entry);
    static bool enablesAutomatically(const QAction *entry);

signals:
    // Part of every enabling pass: the active window enables the items it
    // handles.
    void enablingPass();

private:
    // The menu tree's builders keep the program's own names: Untitled0 to
    // Untitled3 each build one top-level menu, in tree order (the first and
    // the last have no caption, so they are kept but not drawn).
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Tools();

    QMenu *addTopLevel(const QString &name, const QString &caption);
    QAction *addItem(const QString &topLevelName, const QString &name, bool autoEnable, const QString &caption,
                     const QString &shortcut, Kind kind = Kind::Plain);

    void bindEditCommand(const QString &name, std::function<void(QLineEdit *)> command);
    void refreshEditItems(QLineEdit *field);
    void followFocus(QWidget *focused);
    void watchField(QLineEdit *field);

    QList<QAction *> m_topLevel;
    QHash<QString, QList<QAction *>> m_items;
    QHash<QString, QMenu *> m_menus;
    QList<QMetaObject::Connection> m_fieldConnections;
    QPointer<QLineEdit> m_typingField;         // the last text field that had the focus
    std::optional<bool> m_clipboardOffersText; // asked when the Edit menu shows
};

} // namespace gui

// The menu bar's single instance, created and built on first call.
gui::Menu *Menu();

// The "About Tempello" item, found by name in the application's menu bar.
QAction *AboutTempello();

// The "Corrected Age…" item of the Tools menu, found the same way.
QAction *ToolsCorrectedAge();

// The "Age Details…" item of the Tools menu.
QAction *ToolsAgeDetails();
