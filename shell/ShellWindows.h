#pragma once

class WindowRegistry;

// Makes every window of the program known to the navigator by name.
void registerShellWindows(WindowRegistry& registry);
