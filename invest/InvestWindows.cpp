#include "invest/InvestWindows.h"

#include "core/Names.h"
#include "invest/InInvNum.h"
#include "invest/LInvTrack.h"
#include "platform/WindowRegistry.h"

void registerInvestWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::LInvTrack,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new LInvTrack(ctx, parent); });
    registry.addModal(WindowName::InInvNum,
                      [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new InInvNum(ctx, parent); });
}
