#include "picks/PicksWindows.h"

#include "core/Names.h"
#include "picks/Lottery.h"
#include "platform/WindowRegistry.h"

void registerPicksWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::Lottery,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new Lottery(ctx, parent); });
}
