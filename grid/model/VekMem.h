// CVekMem: the in-memory data source every sheet owns.
//
// The cells live in a CVekMemStore (compact per-column slots, the row order as a
// permutation, shared profiles); this class answers the data source interface on
// top of it. Every access is direct, so there is no cursor to keep. Searching is in
// VekMemFind.cpp, sorting in VekMemSort.cpp.
//
// Rows and columns exist as far as a cell was stored: storing a cell creates the
// rows up to it, and gives its row places from column 0 (or the cell's column, when
// that is negative) up to the cell. Heading cells at negative positions (-1, …)
// store and read back without shifting the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "grid/model/VekDataSource.h"

class CVekCell;
class CVekMemStore;

class CVekMem : public CVekDataSource {
public:
    CVekMem();
    ~CVekMem() override;
    CVekMem(const CVekMem&) = delete;
    CVekMem& operator=(const CVekMem&) = delete;

    long GetNumRows() override;
    int Reserved13() override;
    int InsertRow(long row) override;
    int Reserved15() override;
    int InsertCol(int col) override;
    int DeleteRow(long row) override;
    int DeleteCol(int col) override;
    int DeleteCell(int col, long row) override;
    int Empty() override;
    int GetCell(int col, long row, CVekCell* cell) override;
    int SetCell(int col, long row, CVekCell* cell) override;
    int FindFirst(CString* text, int* col, long* row, int flags) override;
    int FindNext(CString* text, int* col, long* row, int flags) override;
    int SortBy(int* cols, int count, int flags) override;
    int SortBy(int col, int flags) override;
    int GetPrevNonBlankCol(int* col, long row) override;

private:
    int ShiftCols(int col, bool insert);
    void SortThroughControl(uint32_t* order, size_t count, const int* cols, int keyCount, int flags);

    std::unique_ptr<CVekMemStore> m_store;
};
