#include "invest/InvestWindows.h"

#include "platform/WindowRegistry.h"

void registerInvestWindows(WindowRegistry&)
{
}
