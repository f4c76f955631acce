#pragma once

struct SharedState;

// The two per-number statistics over the draw database and their sorted order.
// CalcNumStat fills NumStat from DrawData by CountMode; SortNumStat fills NumStatA.
void CalcNumStat(SharedState& state);
void SortNumStat(SharedState& state);
