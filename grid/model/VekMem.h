// CVekMem: the in-memory data source every sheet owns.
//
// Cells live in a two-level doubly linked structure: a list of row nodes, each
// holding a list of column nodes that own one record each (or none). A row's list
// may be shorter than another's; rows and columns exist only as far as a cell was
// stored. Each row remembers the index of its first column node, and the list the
// index of its first row, so heading cells at negative positions (-1, …) store and
// read back without shifting the others.
//
// A cursor (row node and column node) makes sequential access cheap. Beside the
// links an index of row nodes gives random access without walking the list; it is
// kept in step with every structural change.
#pragma once

#include <vector>

#include "grid/model/VekDataSource.h"

class CVekCell;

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
    struct ColNode {
        CVekCell* cell = nullptr;
        ColNode* next = nullptr;
        ColNode* prev = nullptr;
    };
    struct RowNode {
        ColNode* firstCol = nullptr;
        RowNode* next = nullptr;
        RowNode* prev = nullptr;
        CVekCell** sortKeys = nullptr;
        int firstColIndex = 0;
    };
    struct FindState;
    // A row being sorted, with its first key at hand.
    struct SortItem {
        RowNode* node = nullptr;
        CVekCell* firstKey = nullptr;
    };

    // Cursor moves; false when the position does not exist (the cursor then rests
    // on the nearest node reached).
    bool GotoRow(long row);
    bool GotoCol(int col);
    void SetCursorRow(RowNode* node, long index);
    RowNode* RowAt(long row) const;
    long LastRowIndex() const { return m_firstRowIndex + static_cast<long>(m_rows.size()) - 1; }

    // Structure.
    RowNode* CreateRowsUpTo(long row);
    ColNode* CreateColsUpTo(RowNode* rowNode, int col);
    void LinkRowBefore(RowNode* node, RowNode* before, size_t indexPos);
    void FreeRow(RowNode* node);
    static void FreeCell(ColNode* node);
    static ColNode* ColAt(RowNode* rowNode, int col);
    static ColNode* LastCol(RowNode* rowNode);
    void InsertColInRow(RowNode* rowNode, int col);
    void DeleteColInRow(RowNode* rowNode, int col);
    int ShiftCols(int col, bool insert);

    // Search.
    bool CellMatches(long row, int col, const FindState& state);
    bool FindInRow(FindState& state);

    // Sorting.
    int CompareRows(const SortItem& a, const SortItem& b, int count, int flags, CVekCell* blank);
    void FillSortKeys(RowNode* rowNode, const int* cols, int count);
    void MergeSort(std::vector<SortItem>& items, int count, int flags);
    void RelinkRows();

    // Cursor (meaningful only inside one operation, except that GetNumRows leaves
    // it on the last row).
    long m_curRowIndex = 0;
    RowNode* m_curRow = nullptr;
    int m_curColIndex = 0;
    ColNode* m_curCol = nullptr;
    int m_findCol = 0;
    long m_findRow = 0;

    // Row index beside the links: m_rows[i] is row m_firstRowIndex + i.
    std::vector<RowNode*> m_rows;
    long m_firstRowIndex = 0;
};
