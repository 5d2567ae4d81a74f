// The standard order of two cell records when rows are sorted: numbers by value,
// everything else by text, records without text last. Flag 2 sorts descending.
// Returns < 0 when cell1 goes first, > 0 when cell2 does, 0 when they are equal.
#pragma once

class CVekCell;

int VekCompareCells(CVekCell* cell1, CVekCell* cell2, int flags);
