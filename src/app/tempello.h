#pragma once

#include <QApplication>

#include <memory>

namespace gui {
class Menu;
}

// The application object. It carries the version data and the menu bar; all
// behaviour lives in the windows and the menu bar.
class Tempello : public QApplication
{
    Q_OBJECT

public:
    Tempello(int &argc, char **argv);
    ~Tempello() override;

    // Hands over the eight version values, in order, and tells Qt the
    // application's name and version.
    void setVersionData();

    // The application's menu bar, which this object owns from here on.
    void setMenuBar(gui::Menu *menu);
    gui::Menu *menuBar() const;

    // Whether the application handles the event of this name, as the windows
    // answer for theirs; it handles no application events of its own.
    static bool IsEventImplemented(const QString &eventName);

private:
    std::unique_ptr<gui::Menu> m_menuBar;
};

// The registered application object.
Tempello *App();
