// The standard order of two cell records when rows are sorted: numbers (data
// types 2, 3 and 5) by value first, then everything else by text, then records
// without text; a missing record goes last. Flag 2 sorts descending by swapping
// the two records. The order is consistent (antisymmetric and transitive), so a
// stable sort keeps equal rows in their order.
// Returns < 0 when cell1 goes first, > 0 when cell2 does, 0 when they are equal.
#pragma once

class CVekCell;

int VekCompareCells(CVekCell* cell1, CVekCell* cell2, int flags);
