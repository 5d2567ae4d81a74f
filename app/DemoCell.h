// CDemoCell: one example cell of the demonstration sheet, written in one go: the
// stored record is read, the cell's type and the properties of its example are
// set, and Store writes it back.
//
//   CDemoCell(grid, 1, 38, m_buttonIndex).Text("Button").Style(0x10).Store();
#pragma once

#include "grid/control/VekCtrl.h"

class CDemoCell {
public:
    CDemoCell(CVekCtrl& grid, int col, long row, long typeIndex) : m_grid(grid), m_col(col), m_row(row)
    {
        grid.GetCell(col, row, &m_cell);
        m_cell.SetCellType(typeIndex);
    }
    CDemoCell& Text(const char* text)
    {
        m_cell.SetText(text);
        return *this;
    }
    CDemoCell& Style(long style)
    {
        m_cell.SetCellTypeEx(style);
        return *this;
    }
    CDemoCell& Align(short alignment)
    {
        m_cell.SetAlignment(alignment);
        return *this;
    }
    CDemoCell& Font(CFont* font)
    {
        m_cell.SetFont(font);
        return *this;
    }
    CDemoCell& TextColor(COLORREF color)
    {
        m_cell.SetTextColor(color);
        return *this;
    }
    CDemoCell& BackColor(COLORREF color)
    {
        m_cell.SetBackColor(color);
        return *this;
    }
    CDemoCell& Border(short border)
    {
        m_cell.SetBorder(border);
        return *this;
    }
    CDemoCell& Param(long param)
    {
        m_cell.SetParam(param);
        return *this;
    }
    // 0 stored, 1 outside the sheet.
    int Store() { return m_grid.SetCell(m_col, m_row, &m_cell); }

private:
    CVekCtrl& m_grid;
    int m_col;
    long m_row;
    CVekCell m_cell;
};
