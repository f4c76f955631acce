#pragma once

class WindowRegistry;

// Makes the windows of Check Winners known to the navigator: LCheckWin.
void registerCheckWinWindows(WindowRegistry& registry);
