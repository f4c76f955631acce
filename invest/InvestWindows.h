#pragma once

class WindowRegistry;

// Makes the windows of the investment tracker known to the navigator: LInvTrack and InInvNum.
void registerInvestWindows(WindowRegistry& registry);
