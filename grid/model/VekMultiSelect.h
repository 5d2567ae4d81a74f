// CVekMultiSelect: which cells of a sheet are selected, as a list of rectangular
// blocks in creation order. Blocks may overlap; a block may be marked unselected,
// which is how Ctrl-click toggling works. The control feeds it the user's clicks,
// key moves and drags; the cell area asks it, while painting, whether a cell is
// selected and in which block.
#pragma once

#include <vector>

#include "platform/base/Types.h"

class CVekCtrl;
class CVekGridInfo;

// Select-mode bits.
constexpr int MS_WHOLEROWS = 2;     // a block always spans every column
constexpr int MS_FIRSTDECIDES = 0x10;  // the first matching block decides (else the last)

class CVekMultiSelect {
public:
    // A block as the user dragged it (start/end, unordered) and normalised.
    struct Block {
        int startCol, endCol;
        long startRow, endRow;
        int left, right;
        long top, bottom;
        BOOL selected;
    };

    CVekMultiSelect();
    virtual ~CVekMultiSelect();

    int ClearAll();
    int StartBlock(int col, long row);
    int EndBlock(int col, long row);
    int OnLClick(int col, long row, UINT flags);
    int OnRClick(int col, long row, UINT flags);
    void OnKeyMove(int col, long row);
    void OnMouseMove(int col, long row, UINT flags);
    int ToggleCell(int col, long row);
    int GetOrigCell(int* col, long* row);
    int GetCurrentBlock(int* left, long* top, int* right, long* bottom);
    int GetTotalRange(int* left, long* top, int* right, long* bottom);
    int GetNumberBlocks();
    BOOL IsSelected(int col, long row, int* block);
    BOOL IsColSelected(int col);
    BOOL IsRowSelected(long row);
    int SelectMode(int mode);
    int GetSelectMode();
    int EnumFirstSelected(int* col, long* row);
    int EnumNextSelected(int* col, long* row);
    int EnumFirstBlock(int* left, long* top, int* right, long* bottom);
    int EnumNextBlock(int* left, long* top, int* right, long* bottom);

    void SetOwner(CVekCtrl* ctrl, CVekGridInfo* sheet);

private:
    void Normalise(Block& block) const;
    void Notify(const Block& block);
    void InvalidateTotalRange();
    void Hint(int left, long top, int right, long bottom);
    void HintEndMove(const Block& old, const Block& now);
    // The move event that repeats the click which just started the block.
    bool RepeatsClick(int col, long row) const;
    int ColumnCount() const;
    BOOL Decide(bool (*covers)(const Block&, int, long), int col, long row, int* block) const;

    std::vector<Block> m_blocks;
    int m_startCol = -1;
    long m_startRow = -1;
    BOOL m_hasBlocks = FALSE;
    int m_mode = 0;
    int m_numBlocks = 0;
    BOOL m_newBlock = FALSE;
    int m_enumLeft = 0, m_enumRight = 0;
    long m_enumTop = 0, m_enumBottom = 0;
    int m_enumCol = 0;
    long m_enumRow = 0;
    BOOL m_enumActive = FALSE;
    int m_enumBlock = 0;
    CVekCtrl* m_ctrl = nullptr;
    CVekGridInfo* m_sheet = nullptr;
    int m_lastCol = -1;
    long m_lastRow = -1;
    int m_origCol = -1;
    long m_origRow = -1;
};
