#include "core/SharedState.h"

SharedState::SharedState()
{
    sizeTables();
}

void SharedState::sizeTables()
{
    NumStat.resize(Limits::StatRows, 2);
    NumStatA.resize(Limits::StatRows, 2);
    DrawData.resize(Limits::DrawRows, Limits::DrawCols);
    DbSetup.resize(Limits::SetupRows, Limits::SetupCols);
    PrintLines = QStringList(4);
    TopText = QStringList(4);
}
