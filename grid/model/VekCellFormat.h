// CVekCellFormat: an application object that adjusts a cell record after all the
// other layers were merged for it (set with CVekCell::SetFormatObject).
#pragma once

class CVekCell;

class CVekCellFormat {
public:
    virtual ~CVekCellFormat() = default;
    // Called with the merged record; may change any of its properties.
    virtual void ApplyFormat(CVekCell* cell) = 0;
};
