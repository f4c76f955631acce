#include "hotcold/HotColdWindows.h"

#include "core/Names.h"
#include "hotcold/LHotCold.h"
#include "platform/WindowRegistry.h"

void registerHotColdWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::LHotCold,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new LHotCold(ctx, parent); });
}
