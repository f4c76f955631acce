#pragma once

class WindowRegistry;

// Makes the windows of Hot, Cold and Due known to the navigator: LHotCold.
void registerHotColdWindows(WindowRegistry& registry);
