#pragma once

struct App;
class Navigator;

// The start of the program once the frame exists: caption, current folder, tables,
// personal settings and the lottery shape they give. The caller then shows the menu,
// which puts the user's name on it.
void StartUp(App& app, Navigator& nav);
