#pragma once

class WindowRegistry;

// Makes the windows of the graph window known to the navigator: LGraph.
void registerGraphWindows(WindowRegistry& registry);
