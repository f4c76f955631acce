#include "checkwin/CheckWinWindows.h"

#include "checkwin/LCheckWin.h"
#include "core/Names.h"
#include "platform/WindowRegistry.h"

void registerCheckWinWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::LCheckWin,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new LCheckWin(ctx, parent); });
}
