// CVekRadioType: a list of options inside one cell, one per line, each with a round
// button; the cell's number is the index of the chosen option. The label holds the
// options, each ended by a line feed ("One\nTwo\nThree\n"); text after the last
// line feed is not an option. A left click on a line chooses that option, the space
// key moves the choice to the next one (after the last, the first), and both report
// the index with CTN_RADIO_SET.
#pragma once

#include <string>
#include <vector>

#include "grid/celltype/VekCellType.h"
#include "grid/model/VekCell.h"
#include "platform/base/Geometry.h"

// Sent with the option index after a click (also on the option already chosen) or
// a key changed the choice.
constexpr long CTN_RADIO_SET = 100;

class CVekRadioType : public CVekCellType {
public:
    CVekRadioType();
    ~CVekRadioType() override;

    const char* GetName() override;
    const UUID* GetUUID() override;
    // A press on an option's line chooses it; FALSE below the last option.
    BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point) override;
    // Space moves the choice to the next option.
    BOOL OnKeyDown(int col, long row, UINT* vcKey) override;
    void OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current) override;
    // Widens size to the widest option plus its button; the height is left alone.
    void GetBestSize(CDC* dc, SIZE* size, CVekCell* cell) override;

    // The options of a label: the texts ended by line feeds (a CR before the line
    // feed is not part of the text).
    static std::vector<std::string> Options(const char* label);

    CVekCell m_cell;  // scratch record of the event handlers

private:
    // Selects the cell's font (or the sheet's default) for the guard's lifetime.
    CFont* FontOf(CVekCell* cell) const;
    // The height of one option's line: that of "X" in the cell's font.
    static int LineHeight(CDC* dc);
    // Stores a new choice, repaints and reports it.
    void Choose(int col, long row, int index, bool store);
    void DrawButton(CDC* dc, const CRect& circle, bool chosen, int state);
    void DrawOption(CDC* dc, const std::string& text, const CRect& line, short align, int state);
};
