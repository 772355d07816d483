#pragma once

// The program's windows, and how they meet. Each window exists at most once
// and knows no other window: it says by its signals what it wants (the About
// window its hand-over, the calculator the About, Corrected Age or Age
// Details window) and what it did (the calculator an age it calculated), and
// the hub, which creates them, carries that out.

class QWidget;

namespace gui {
class Menu;
class AboutWnd;
class AgeDetailsWnd;
class ClassListWnd;
class ControlWnd;
class CorrectedAgeWnd;
} // namespace gui

// Puts the program's tools into the Tools menu, from the table of tools in
// windowhub.cpp.
void addToolsToMenu(gui::Menu *menu);

// The single instance of each window, created, wired and shown on first call.
gui::ControlWnd *ControlWnd();
gui::AboutWnd *AboutWnd();
gui::CorrectedAgeWnd *CorrectedAgeWnd();
gui::AgeDetailsWnd *AgeDetailsWnd();
gui::ClassListWnd *ClassListWnd();

// Moves a window that is about to open beside the anchor window, level with
// it: to its right, or else its left, where the screen's work area has room
// for the whole window; where neither side has room but the two fit side by
// side, the anchor moves sideways to make it. Otherwise the window stays
// where the system puts it.
void placeBeside(QWidget *window, QWidget *anchor);
