#include "hotcold/HotColdWindows.h"

#include "platform/WindowRegistry.h"

void registerHotColdWindows(WindowRegistry&)
{
}
