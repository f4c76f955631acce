#pragma once

class WindowRegistry;

// Makes the windows of Pick-a-Winner known to the navigator: Lottery.
void registerPicksWindows(WindowRegistry& registry);
