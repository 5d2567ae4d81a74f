/*
 * Turns each notification into a line of text, stores it, and uses the same line to find the value
 * to return. An override builds the line with CallLine and hands it to Note, which applies the
 * LogOnly filter. Those that return a value then pass the line to Answer together with the
 * CVekCtrl result. Count, Last and the answer lookup share one matching rule, Leads, so a key
 * means the same in all of them.
 */
#include "support/RecordingCtrl.h"

#include <cstdio>

CallLine& CallLine::operator<<(long value)
{
    m_text += " " + std::to_string(value);
    return *this;
}

CallLine& CallLine::operator<<(const RECT* rect)
{
    // A null rectangle still takes up one word, "-", so the arguments after it keep their place in
    // the line.
    char text[64] = "-";
    if (rect)
        std::snprintf(text, sizeof text, "%ld,%ld,%ld,%ld", static_cast<long>(rect->left),
                      static_cast<long>(rect->top), static_cast<long>(rect->right), static_cast<long>(rect->bottom));
    m_text += " ";
    m_text += text;
    return *this;
}

CallLine& CallLine::operator<<(const char* text)
{
    // A null has no quotes, which tells it from the text '(null)'. Quotes and spaces inside a text
    // are not escaped.
    m_text += text ? " '" + std::string(text) + "'" : std::string(" (null)");
    return *this;
}

namespace {
// Whether key is the whole line or its leading words.
bool Leads(const std::string& key, const std::string& line)
{
    // The space check stops a number from matching a longer one: "ColSized 2" leads "ColSized 2
    // 80" but not "ColSized 20 80". An empty key matches no notification line.
    return line.rfind(key, 0) == 0 && (line.size() == key.size() || line[key.size()] == ' ');
}
}  // namespace

void RecordingCtrl::LogOnly(std::initializer_list<const char*> names)
{
    // Replaces the earlier filter instead of adding to it. Lines already in calls stay.
    m_logOnly.clear();
    for (const char* name : names)
        m_logOnly.insert(name);
}

int RecordingCtrl::Count(const std::string& words) const
{
    int n = 0;
    // Leads gives a bool, which adds 1 or 0. Calls that LogOnly kept out are not in the list and
    // so not counted.
    for (const std::string& call : calls)
        n += Leads(words, call);
    return n;
}

std::string RecordingCtrl::Last(const std::string& words) const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
        if (Leads(words, *it))
            return *it;
    }
    return "";
}

std::string RecordingCtrl::Note(const CallLine& line)
{
    const std::string& text = line.Text();
    // The name is the text before the first space. A line without arguments, such as "Setup", has
    // none, and substr then takes all of it.
    if (m_logOnly.empty() || m_logOnly.count(text.substr(0, text.find(' '))))
        calls.push_back(text);
    // Returned even when the filter dropped it, so answers work for notifications that are not
    // logged.
    return text;
}

const long* RecordingCtrl::AnswerFor(const std::string& line) const
{
    const long* best = nullptr;
    size_t bestLength = 0;
    for (const auto& [key, value] : answers) {
        // The longest key wins: for "CanMove 1 2 1 3", "CanMove 1 2" beats "CanMove". Ties cannot
        // occur, since two different keys of equal length cannot both lead one line.
        if (Leads(key, line) && (!best || key.size() > bestLength)) {
            best = &value;
            bestLength = key.size();
        }
    }
    // A pointer, so that an answer of 0 differs from no answer (null). It points into answers and
    // holds only while that entry exists.
    return best;
}

long RecordingCtrl::Answer(const std::string& line, long own) const
{
    const long* answer = AnswerFor(line);
    return answer ? *answer : own;
}

// ---- Set-up, moves and the view ------------------------------------------------

void RecordingCtrl::OnSetup() { Note(CallLine("Setup")); }
// Like the other notifications without a result, this one is only logged; the CVekCtrl version is
// not called.
void RecordingCtrl::OnSetupDone() { Note(CallLine("SetupDone")); }
void RecordingCtrl::OnSheetSetup(int sheetNumber) { Note(CallLine("SheetSetup") << sheetNumber); }

int RecordingCtrl::OnCanMove(int oldCol, long oldRow, int newCol, long newRow)
{
    // Logging in a statement of its own puts this line before any that the CVekCtrl call may
    // cause, as C++ does not fix the order of arguments. That call runs even when an answer then
    // replaces its result.
    const std::string line = Note(CallLine("CanMove") << oldCol << oldRow << newCol << newRow);
    return static_cast<int>(Answer(line, CVekCtrl::OnCanMove(oldCol, oldRow, newCol, newRow)));
}

int RecordingCtrl::OnCanViewMove(int oldLeftCol, long oldTopRow, int newLeftCol, long newTopRow)
{
    const std::string line = Note(CallLine("CanViewMove") << oldLeftCol << oldTopRow << newLeftCol << newTopRow);
    return static_cast<int>(Answer(line, CVekCtrl::OnCanViewMove(oldLeftCol, oldTopRow, newLeftCol, newTopRow)));
}

void RecordingCtrl::OnHitBottom(long numRows, long rowsPast, long rowsFound)
{
    Note(CallLine("HitBottom") << numRows << rowsPast << rowsFound);
}

void RecordingCtrl::OnColChange(int oldCol, int newCol) { Note(CallLine("ColChange") << oldCol << newCol); }
void RecordingCtrl::OnRowChange(long oldRow, long newRow) { Note(CallLine("RowChange") << oldRow << newRow); }

void RecordingCtrl::OnCellChange(int oldCol, int newCol, long oldRow, long newRow)
{
    Note(CallLine("CellChange") << oldCol << newCol << oldRow << newRow);
}

void RecordingCtrl::OnLeftColChange(int oldCol, int newCol) { Note(CallLine("LeftColChange") << oldCol << newCol); }
void RecordingCtrl::OnTopRowChange(long oldRow, long newRow) { Note(CallLine("TopRowChange") << oldRow << newRow); }

void RecordingCtrl::OnViewMoved(int section, long oldPos, long newPos)
{
    Note(CallLine("ViewMoved") << section << oldPos << newPos);
}

void RecordingCtrl::OnSelectionChanged(int rightCol, long topRow, int leftCol, long bottomRow, int blockCount)
{
    Note(CallLine("SelectionChanged") << rightCol << topRow << leftCol << bottomRow << blockCount);
}

void RecordingCtrl::OnTrackingWindowMove(RECT* origRect, RECT* newRect)
{
    // Either rectangle may be null and is then logged as "-". Neither is changed.
    Note(CallLine("TrackingWindowMove") << origRect << newRect);
}

// ---- Sizes ---------------------------------------------------------------------

int RecordingCtrl::OnCanSizeCol(int col)
{
    return static_cast<int>(Answer(Note(CallLine("CanSizeCol") << col), CVekCtrl::OnCanSizeCol(col)));
}

// The width is read, not written, so the control goes on with the size it proposed. The pointer
// must not be null.
void RecordingCtrl::OnColSizing(int col, int* width) { Note(CallLine("ColSizing") << col << *width); }
void RecordingCtrl::OnColSized(int col, int* width) { Note(CallLine("ColSized") << col << *width); }

int RecordingCtrl::OnCanSizeRow(long row)
{
    return static_cast<int>(Answer(Note(CallLine("CanSizeRow") << row), CVekCtrl::OnCanSizeRow(row)));
}

void RecordingCtrl::OnRowSizing(long row, int* height) { Note(CallLine("RowSizing") << row << *height); }
void RecordingCtrl::OnRowSized(long row, int* height) { Note(CallLine("RowSized") << row << *height); }

int RecordingCtrl::OnCanSizeTopHdg()
{
    // With no arguments the line is the bare name, so only the key "CanSizeTopHdg" can match.
    return static_cast<int>(Answer(Note(CallLine("CanSizeTopHdg")), CVekCtrl::OnCanSizeTopHdg()));
}

int RecordingCtrl::OnCanSizeSideHdg()
{
    return static_cast<int>(Answer(Note(CallLine("CanSizeSideHdg")), CVekCtrl::OnCanSizeSideHdg()));
}

int RecordingCtrl::OnTopHdgSizing(int* height)
{
    // An answer replaces only the return value; height still goes to the CVekCtrl version, which
    // may act on it.
    return static_cast<int>(Answer(Note(CallLine("TopHdgSizing") << *height), CVekCtrl::OnTopHdgSizing(height)));
}

int RecordingCtrl::OnSideHdgSizing(int* width)
{
    return static_cast<int>(Answer(Note(CallLine("SideHdgSizing") << *width), CVekCtrl::OnSideHdgSizing(width)));
}

int RecordingCtrl::OnTopHdgSized(int* height)
{
    return static_cast<int>(Answer(Note(CallLine("TopHdgSized") << *height), CVekCtrl::OnTopHdgSized(height)));
}

int RecordingCtrl::OnSideHdgSized(int* width)
{
    return static_cast<int>(Answer(Note(CallLine("SideHdgSized") << *width), CVekCtrl::OnSideHdgSized(width)));
}

void RecordingCtrl::OnAdjustComponentSizes(RECT* grid, RECT* topHdg, RECT* sideHdg, RECT* cnrBtn, RECT* vScroll,
                                           RECT* hScroll, RECT* tabs)
{
    // Seven rectangles in parameter order, each one word. They are left as the control laid them
    // out.
    Note(CallLine("AdjustComponentSizes") << grid << topHdg << sideHdg << cnrBtn << vScroll << hScroll << tabs);
}

int RecordingCtrl::OnColDragStart(int col)
{
    return static_cast<int>(Answer(Note(CallLine("ColDragStart") << col), CVekCtrl::OnColDragStart(col)));
}

int RecordingCtrl::OnColDragDrop(int fromCol, int toCol)
{
    // A key can fix both ends of the drag or only the start: "ColDragDrop 1" answers for every
    // column that 1 is dropped on.
    const std::string line = Note(CallLine("ColDragDrop") << fromCol << toCol);
    return static_cast<int>(Answer(line, CVekCtrl::OnColDragDrop(fromCol, toCol)));
}

void RecordingCtrl::OnColSwapped(int fromCol, int toCol) { Note(CallLine("ColSwapped") << fromCol << toCol); }
