#include "database/DatabaseWindows.h"

#include "core/Names.h"
#include "database/Extract.h"
#include "database/ImportPreview.h"
#include "database/InRecNum.h"
#include "database/LDbase.h"
#include "platform/WindowRegistry.h"

void registerDatabaseWindows(WindowRegistry& registry)
{
    registry.addWindow(WindowName::LDbase,
                       [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new LDbase(ctx, parent); });
    registry.addModal(WindowName::InRecNum,
                      [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new InRecNum(ctx, parent); });
    registry.addModal(WindowName::Extract,
                      [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new Extract(ctx, parent); });
    registry.addModal(WindowName::ImportPreview,
                      [](WindowContext& ctx, QWidget* parent) -> QWidget* { return new ImportPreview(ctx, parent); });
}
