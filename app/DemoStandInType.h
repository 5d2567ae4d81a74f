// CDemoStandInType: the standard cell type, registered in the slot of a kind of cell
// the demonstration shows but that is not built yet. Keeping every slot filled keeps
// the indexes of the kinds that follow it fixed.
#pragma once

#include "grid/celltype/VekCellType.h"

class CDemoStandInType : public CVekCellType {};
