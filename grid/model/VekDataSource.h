// CVekDataSource: the storage interface behind every grid column. The control never
// keeps cell values; it asks the column's data source. Besides storage the interface
// carries the data-side veto hooks the control consults before a move or an edit.
//
// The slots keep a fixed order; the unnamed ones are reserved and answer -1 (or 0
// where noted) without doing anything.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CVekCell;
class CVekCtrl;
class CWnd;

class CVekDataSource {
public:
    virtual ~CVekDataSource();

    virtual int Reserved1(long a, long b);
    virtual int Reserved2();
    virtual int Reserved3(long a, long b);
    virtual int Reserved4();
    virtual int Reserved5();
    virtual int Reserved6(long a, long b);

    // Index of the last row; -1 when the source does not know.
    virtual long GetNumRows();

    virtual int Reserved8();
    virtual int Reserved9(long a, long b);
    virtual int Reserved10(long a, long b);
    virtual int Reserved11(long a, long b);
    virtual int Reserved12(long a, long b);
    virtual int Reserved13();

    virtual int InsertRow(long row);
    virtual int Reserved15();
    virtual int InsertCol(int col);
    virtual int DeleteRow(long row);
    virtual int DeleteCol(int col);
    virtual int DeleteCell(int col, long row);
    virtual int Empty();

    // 0 when the stored record's set properties were added to cell.
    virtual int GetCell(int col, long row, CVekCell* cell);
    // Stores exactly the given record.
    virtual int SetCell(int col, long row, CVekCell* cell);

    // Search flags: 1 partial match, 2 ignore case, 4 backwards, 8 all columns of a row.
    virtual int FindFirst(CString* text, int* col, long* row, int flags);
    virtual int FindNext(CString* text, int* col, long* row, int flags);
    // Sort flag 2: descending.
    virtual int SortBy(int* cols, int count, int flags);
    virtual int SortBy(int col, int flags);

    virtual int Reserved27(long a, long b, long c);
    virtual int Reserved28(long a, long b, long c);
    virtual int Reserved29(long a, long b, long c);

    // A move targets row numRows or beyond; *rowsFound may report rows the source added.
    virtual int OnHitBottom(long numRows, long rowsPast, long* rowsFound);
    virtual void OnRowChange(long oldRow, long newRow);
    virtual void OnColChange(int oldCol, int newCol);
    // Exactly 1 allows the move.
    virtual int OnCanMove(int oldCol, long oldRow, int newCol, long newRow);

    virtual int Reserved34();
    virtual int Reserved35();
    virtual int Reserved36();

    // Non-zero allows; *edit may be replaced by another editor.
    virtual int OnEditStart(int col, long row, CWnd** edit);
    // Non-zero keeps the character; *vcKey may be changed.
    virtual int OnEditVerify(int col, long row, CWnd* edit, UINT* vcKey);
    // Exactly 1 lets the editor close.
    virtual int OnEditFinish(int col, long row, CWnd* edit, const char* text, int cancelFlag);
    // Exactly 1 lets editing continue at *newCol, *newRow.
    virtual int OnEditContinue(int oldCol, long oldRow, int* newCol, long* newRow);
    // 0 with *col moved to the nearest column left of it that holds text.
    virtual int GetPrevNonBlankCol(int* col, long row);

    CVekCtrl* m_ctrl = nullptr;
    int m_ID = -1;
};
