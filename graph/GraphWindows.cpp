#include "graph/GraphWindows.h"

#include "platform/WindowRegistry.h"

void registerGraphWindows(WindowRegistry&)
{
}
