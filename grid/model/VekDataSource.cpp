/*
 * Supplies the default answers of the storage interface, so a concrete source overrides just what
 * it supports. Storage, search and sort calls refuse with -1, while the move and edit hooks answer
 * 1 and so permit the action. No default reads or changes the object's state or writes to its
 * arguments, so they can be called in any order.
 */
#include "grid/model/VekDataSource.h"

CVekDataSource::~CVekDataSource() = default;

int CVekDataSource::Reserved1(long, long) { return -1; }
int CVekDataSource::Reserved2() { return 0; }
int CVekDataSource::Reserved3(long, long) { return -1; }
int CVekDataSource::Reserved4() { return -1; }
int CVekDataSource::Reserved5() { return -1; }
int CVekDataSource::Reserved6(long, long) { return -1; }
// An answer of 0 would name row 0 as the last row, so a source without a row count has to say -1.
long CVekDataSource::GetNumRows() { return -1; }
int CVekDataSource::Reserved8() { return -1; }
int CVekDataSource::Reserved9(long, long) { return -1; }
int CVekDataSource::Reserved10(long, long) { return -1; }
int CVekDataSource::Reserved11(long, long) { return -1; }
int CVekDataSource::Reserved12(long, long) { return -1; }
int CVekDataSource::Reserved13() { return -1; }
int CVekDataSource::InsertRow(long) { return -1; }
int CVekDataSource::Reserved15() { return -1; }
int CVekDataSource::InsertCol(int) { return -1; }
int CVekDataSource::DeleteRow(long) { return -1; }
int CVekDataSource::DeleteCol(int) { return -1; }
int CVekDataSource::DeleteCell(int, long) { return -1; }
int CVekDataSource::Empty() { return -1; }
int CVekDataSource::GetCell(int, long, CVekCell*) { return -1; }
int CVekDataSource::SetCell(int, long, CVekCell*) { return -1; }
int CVekDataSource::FindFirst(CString*, int*, long*, int) { return -1; }
int CVekDataSource::FindNext(CString*, int*, long*, int) { return -1; }
int CVekDataSource::SortBy(int*, int, int) { return -1; }
int CVekDataSource::SortBy(int, int) { return -1; }
int CVekDataSource::Reserved27(long, long, long) { return -1; }
int CVekDataSource::Reserved28(long, long, long) { return -1; }
int CVekDataSource::Reserved29(long, long, long) { return -1; }
// *rowsFound is not written, so a caller that reads it must set it beforehand.
int CVekDataSource::OnHitBottom(long, long, long*) { return -1; }
void CVekDataSource::OnRowChange(long, long) {}
void CVekDataSource::OnColChange(int, int) {}
// An override has to return 1 itself: another non-zero value such as 2 does not allow the move.
int CVekDataSource::OnCanMove(int, long, int, long) { return 1; }
int CVekDataSource::Reserved34() { return -1; }
int CVekDataSource::Reserved35() { return -1; }
int CVekDataSource::Reserved36() { return -1; }
// *edit stays as passed in, so the proposed editor is used.
int CVekDataSource::OnEditStart(int, long, CWnd**) { return 1; }
int CVekDataSource::OnEditVerify(int, long, CWnd*, UINT*) { return 1; }
int CVekDataSource::OnEditFinish(int, long, CWnd*, const char*, int) { return 1; }
int CVekDataSource::OnEditContinue(int, long, int*, long*) { return 1; }
int CVekDataSource::GetPrevNonBlankCol(int*, long) { return -1; }
