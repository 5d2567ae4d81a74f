// CVekHeading: one heading of the grid, written once for both directions. A
// heading runs along one axis of the cell area — the top heading along the
// columns, the side heading along the rows — in the cell area's layout order
// (locked cells first, then from the first scrolled one), and stacks its own
// bands across it: heading rows -1 … -n above the columns, heading columns
// -1 … -m left of the rows, -1 next to the cells.
//
// Written here: the walks along both directions, the resize edges and cursor,
// the sizing state, the last band taking up what the others leave, drawing one
// heading cell through its type, and the right button. Each heading keeps its
// own rules in its own files: how a drag resizes, what the release reports,
// how it paints and what a move repaints.
//
//   VekHeadingLayout.cpp  the axis, the walks along it, band sizes, cell rectangles and hits
//   VekHeadingSizing.cpp  resize edges, arming, cursor
//   VekHeadingInput.cpp   offering clicks, the right button
//   VekHeadingPaint.cpp   one heading cell, the empty part, Update
#pragma once

#include <vector>

#include "grid/windows/VekDrawHint.h"
#include "grid/windows/VekHdgClick.h"
#include "grid/windows/VekHeadingWnd.h"

class CVekHeading : public CVekHeadingWnd {
public:
    // The direction the heading's cells run in.
    enum class Axis { Columns, Rows };

    explicit CVekHeading(Axis axis) : m_axis(axis) {}

    // Arms sizing when pt lies on an edge that may be resized; otherwise disarms
    // it (and gives the arrow back when it was armed).
    void CheckSizeZone(POINT* pt);
    // The last band takes up what the others leave of the heading's depth; then
    // the whole heading repaints at once.
    void Update() override;
    // Heading cell rectangle in this window, join aware; col and row become the
    // join's origin. Always 0.
    int GetCellRect(int* col, long* row, RECT* rect);
    int GetCellRect(int col, long row, RECT* rect);
    // 0 with the cell under pt and its rectangle; 1 with -1, -1. A joined cell
    // answers with its origin and the joined rectangle when the heading maps
    // joins on hits.
    int GetCellFromPoint(POINT* pt, int* col, long* row, RECT* rect);

    CVekDrawHint m_drawHint;
    // Sizing: armed (m_canSize) by the mouse resting on an edge, running
    // (m_isSizing) from the press to the release.
    int m_isSizing = 0;
    int m_canSize = 0;
    bool m_sizingBand = false;  // the edge is a band's (heading row or column), not a cell's
    long m_sizeIndex = 0;       // the cell, or the band's index (0 is band -1)
    int m_sizeOrigSize = 0;
    int m_sizeStartPos = 0;
    int m_sizeOrigTotal = 0;
    RECT m_focusRect{-1, -1, -1, -1};  // marker line drawn in the cell area

protected:
    // ---- The axis (VekHeadingLayout.cpp) ---------------------------------------
    // pt's coordinate along the cells, and across them (along the bands).
    int Along(const POINT& pt) const;
    int Across(const POINT& pt) const;
    long CellCount() const;
    long LockedCells() const;
    long FirstCell() const;
    int CellSize(long cell) const;
    int LockedExtent() const;
    // The cell area's extent along the axis.
    int CellsExtent() const;
    int BandCount() const;
    // Size of band -1 … -n; 0 for any other.
    int BandSize(int band) const;
    std::vector<int>& BandSizes() const;
    // The heading's depth across the cells: its bands together.
    int BandsTotal() const;
    void SetBandSize(int band, int size);

    // Start and end of the cells first … last in layout order; a first cell
    // scrolled out of view collapses onto the edge of the locked part.
    void CellSpan(long first, long last, int* start, int* end) const;
    // The cell whose span holds pos, or -1; start and end receive its span.
    long CellAt(int pos, int* start, int* end) const;
    // The same across, for bands first … last (-n … -1) and their total depth.
    void BandSpan(int first, int last, int* start, int* end) const;
    // The band (-n … -1) under pos, or 0.
    int BandAt(int pos, int* start, int* end) const;

    // Whether a hit on a joined cell answers with the join's origin.
    virtual bool MapsJoinsOnHit() const = 0;
    int HitCell(CPoint pt, int* col, long* row, RECT* rect) override;

    // ---- Sizing (VekHeadingSizing.cpp) ----------------------------------------
    // Arms the edge under pt: cell edges and band edges, in the heading's order.
    virtual bool ArmEdgeAt(const POINT& pt) = 0;
    // The control's permission for a cell's edge, for the band edges.
    virtual BOOL MayResizeCell(long cell) = 0;
    virtual BOOL MayResizeBands() = 0;
    // A cell edge was armed; cellsBefore counts the cells in the layout down to
    // the one the edge resizes.
    virtual void CellEdgeArmed(long /*cellsBefore*/) {}
    bool ArmCellEdge(const POINT& pt);
    bool ArmBandEdge(const POINT& pt);
    HCURSOR CellEdgeCursor() const;
    HCURSOR BandEdgeCursor() const;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

    // What a drag on an armed edge does, and the report at its release.
    virtual void SizeCellEdge(const POINT& pt) = 0;
    virtual void SizeBandEdge(const POINT& pt) = 0;
    virtual void FinishSizing() = 0;

    // ---- Input (VekHeadingInput.cpp) ------------------------------------------
    // A press on an armed edge starts sizing; otherwise the press and the release
    // go to the cell under the mouse. Moves size, or arm and disarm edges.
    // The cell under point goes to its type, then to the control's notification.
    virtual void OfferClick(VekClick kind, int updn, CPoint point);
    // The heading's own drag besides sizing (none by default).
    virtual bool Dragging() const { return false; }
    virtual void DragTo(CPoint /*point*/) {}
    // After a press that went to a cell, and after every release.
    virtual void CellPressed() {}
    virtual void Released() {}
    // A double click on an armed edge; true when the heading acted on it.
    virtual bool EdgeDoubleClicked(CPoint /*point*/) { return false; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

    // ---- Painting (VekHeadingPaint.cpp) ---------------------------------------
    // Draws the heading cell (col, row) through its type, once per join (in the
    // join's rectangle).
    void DrawCell(CDC* dc, CRect rect, int col, long row, int selected);
    // The part of the heading that holds no cells gets the section's colour.
    void FillEmpty(CDC* dc, const CRect& empty);

private:
    // A rectangle from spans along and across the axis.
    RECT SpansToRect(int alongStart, int alongEnd, int acrossStart, int acrossEnd) const;
    long CellEdgeAt(int pos, long* cellsBefore) const;
    int BandEdgeAt(int pos) const;

    const Axis m_axis;
};
