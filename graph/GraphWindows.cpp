#include "graph/GraphWindows.h"

#include "core/Names.h"
#include "graph/LGraph.h"
#include "graph/OddsWindow.h"
#include "platform/WindowRegistry.h"

void registerGraphWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::LGraph,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new LGraph(ctx, parent); });
    registry.addWindow(WindowName::OddsWindow, [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new OddsWindow(ctx, parent); });
}
