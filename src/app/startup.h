#pragma once

#include <QString>

#include <memory>

class Tempello;

// Start-up, in the order it runs: read the command line, declare
// high-resolution support, create the application object with its language,
// version data and menu bar, then open the About window as the first window
// and run the event loop.
namespace startup {

// Keeps D-Bus from starting a session bus of its own: see startup.cpp.
void useOnlyARunningSessionBus();
void declareHighDpiSupport();
// The application object, speaking the language of this code (see
// languages.h) from its menu bar on.
std::unique_ptr<Tempello> newAppInstance(int &argc, char **argv, const QString &languageCode);
void makeDefaultView();

// The whole program; returns its exit status.
int run(int &argc, char **argv);

} // namespace startup
