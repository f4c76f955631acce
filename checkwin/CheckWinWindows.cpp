#include "checkwin/CheckWinWindows.h"

#include "platform/WindowRegistry.h"

void registerCheckWinWindows(WindowRegistry&)
{
}
