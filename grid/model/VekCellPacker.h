// CVekCellPacker: takes a cell record apart into the pieces the memory data source
// keeps (a shared profile, the value, and the rarely set per-cell properties) and
// adds such pieces back onto a record exactly as merging the whole record would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "grid/model/VekCellProfiles.h"
#include "platform/base/CString.h"

class CVekCell;

// The properties a cell rarely sets (or never shares) and what the record owns;
// also the value when the compact slot cannot hold it.
struct VekCellRare {
    std::string text;
    double number = 0.0;
    CString label;
    CString mask;
    long param = 0;
    long joinOrigin = 0;
    long joinRow = 0;
    int joinCol = 0;
    BYTE* extraMem = nullptr;
    long extraMemLen = 0;
    CVekCell* backup = nullptr;
    uint32_t profile = 0;  // the profile id when the slot has no room for it
    bool used = false;
};

// A stored value: the text bytes exactly as the record held them, and the number.
struct VekValue {
    const char* text = "";
    size_t length = 0;
    double number = 0.0;
};

class CVekCellPacker {
public:
    static VekCellProfile ProfileOf(const CVekCell& cell);
    static VekValue ValueOf(const CVekCell& cell);
    // True when the record sets something only a rare entry keeps.
    static bool NeedsRare(const CVekCell& cell);
    static void RareOf(const CVekCell& cell, VekCellRare* rare);
    // Adds a stored record, given by its pieces, onto dest as AddInfoFrom adds a
    // record: the set properties, the theme flag and the backup pointer.
    static void MergeInto(CVekCell* dest, const VekCellProfile& profile, const VekValue& value,
                          const VekCellRare* rare);
    // Frees what a stored record owns: its backup copy and its extra memory block.
    static void FreeOwned(VekCellRare* rare);
};
