#include "picks/PicksWindows.h"

#include "platform/WindowRegistry.h"

void registerPicksWindows(WindowRegistry&)
{
}
