#include "grid/celltype/VekAutoFontType.h"

#include <algorithm>
#include <cstring>

#include "grid/celltype/VekDrawSettings.h"
#include "grid/celltype/VekMarkupParser.h"
#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/control/VekPrintInfo.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

namespace {

constexpr int kMaxHeight = 499;  // the search never goes beyond
// More than the cells of a large screen, so that repainting one finds them all.
constexpr size_t kMaxRememberedFits = 8192;
// The context's face is read up to this many characters, then cut to the
// platform's face field.
constexpr int kFaceChars = 60;

int CharCount(const char* text, int length)
{
    int n = 0;
    for (int i = 0; i < length; i += CVekMarkupParser::CharLength(text + i, length - i))
        ++n;
    return n;
}

std::string FaceOf(CDC* dc)
{
    char face[kFaceChars + 1] = {};
    dc->GetTextFace(sizeof face, face);
    std::string s(face);
    size_t n = std::min<size_t>(s.size(), LF_FACESIZE - 1);
    while (n > 0 && n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    s.resize(n);
    return s;
}

std::string FitKey(const std::string& face, int width, int height, const char* text, int length)
{
    std::string key = face;
    key += '\n';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    key += '\n';
    key.append(text, static_cast<size_t>(length));
    return key;
}

} // namespace

CVekAutoFontType::CVekAutoFontType()
{
    m_canOverlap = FALSE;
}

CVekAutoFontType::~CVekAutoFontType() = default;

const char* CVekAutoFontType::GetName() { return "Auto Font"; }

const UUID* CVekAutoFontType::GetUUID()
{
    static const UUID id{0x5a0e1c10, 0x6c3a, 0x41d2, {0xb5, 0x08, 0x7e, 0x24, 0xd9, 0x3f, 0x12, 0x10}};
    return &id;
}

int CVekAutoFontType::Measure(CDC* dc, const std::string& face, int height, const char* text, int length)
{
    const CVekSelectedObject<CFont> font(dc, m_fonts.Get(face.c_str(), height, FW_SEMIBOLD));
    return dc->GetTextExtent(text, length).cx;
}

// The width search: an estimate from the text's proportions at a trial height,
// then one step at a time towards the width.
int CVekAutoFontType::SearchHeight(CDC* dc, const std::string& face, int width, const char* text, int length)
{
    const int c = std::max(width / std::max(CharCount(text, length), 1), 1);
    const int trial = std::clamp(c + c / 2, 1, kMaxHeight);
    CSize trialSize;
    {
        // Deselected before the search: the cache may drop the trial font later.
        const CVekSelectedObject<CFont> trialFont(dc, m_fonts.Get(face.c_str(), trial, FW_SEMIBOLD));
        trialSize = dc->GetTextExtent(text, length);
    }
    // A text that measures nothing at the trial height keeps that height as its
    // estimate (no division by a zero width).
    const double estimate =
        trialSize.cx > 0 ? static_cast<double>(trialSize.cy) / trialSize.cx * width : static_cast<double>(trial);
    int h = static_cast<int>(std::clamp(estimate, 1.0, static_cast<double>(kMaxHeight)));
    int w = Measure(dc, face, h, text, length);
    if (w < width) {
        do {
            ++h;
            w = Measure(dc, face, h, text, length);
        } while (w < width && h < kMaxHeight + 1);
        return std::max(h - 1, 1);
    }
    if (w > width) {
        while (h > 1) {
            --h;
            w = Measure(dc, face, h, text, length);
            if (w <= width)
                break;
        }
        return std::max(h - 1, 1);
    }
    return h;
}

int CVekAutoFontType::FitHeight(CDC* dc, const char* face, const RECT* rect, const char* text, int length)
{
    if (!dc || !rect)
        return 1;
    const std::string faceName = face ? face : "";
    const int width = rect->right - rect->left;
    const int height = rect->bottom - rect->top;
    if (!text)
        length = 0;
    const std::string key = FitKey(faceName, width, height, text ? text : "", length);
    if (const auto found = m_fits.find(key); found != m_fits.end())
        return found->second;
    int fitted = kMaxHeight;
    if (length > 0) {
        const CVekSavedDC saved(dc);
        fitted = SearchHeight(dc, faceName, width, text, length);
    }
    if (fitted > height)
        fitted = height <= 1 ? 2 : height;
    if (m_fits.size() >= kMaxRememberedFits)
        m_fits.clear();
    m_fits.emplace(key, fitted);
    return fitted;
}

HFONT CVekAutoFontType::FitFont(HDC dc, const RECT* rect, const char* text)
{
    CDC* context = CDC::FromHandle(dc);
    if (!context || !rect)
        return nullptr;
    const std::string face = FaceOf(context);
    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    const int height = FitHeight(context, face.c_str(), rect, text, length);
    CFont font;
    if (!font.CreateFont(height, 0, 0, 0, FW_SEMIBOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()))
        return nullptr;
    return reinterpret_cast<HFONT>(font.Detach());
}

void CVekAutoFontType::OnDraw(CDC* dc, RECT* rect, int col, long row, CVekCell* cell, int selected, int current)
{
    if (!dc || !rect || !cell)
        return;
    if (!m_themeOverride)
        m_useThemes = cell->GetUseThemes();
    DrawBorder(dc, rect, rect, cell);
    const bool hasFont = cell->IsPropertySet(CELLPROP_FONT);
    const CVekSelectedObject<CFont> cellFont(dc, hasFont ? cell->GetFont() : nullptr);
    CFont* fitted = nullptr;
    if (cell->IsPropertySet(CELLPROP_TEXT) && cell->GetTextLength() > 0 && cell->GetText()) {
        double margin = DrawSettingsOf(m_ctrl).textMargin;
        if (dc->IsPrinting() && m_ctrl && m_ctrl->m_print)
            margin *= m_ctrl->m_print->m_scaleX;
        RECT r = *rect;
        r.left += static_cast<int>(margin);
        const std::string face = FaceOf(dc);
        const int height = FitHeight(dc, face.c_str(), &r, cell->GetText(), cell->GetTextLength());
        fitted = m_fonts.Get(face.c_str(), height, FW_SEMIBOLD);
    }
    const CVekSelectedObject<CFont> fit(dc, fitted);
    // The standard drawing would select the cell's font over the fitted one: it is
    // hidden from it for the call and given back after.
    if (fitted && hasFont)
        cell->ClearPropertySetFlag(CELLPROP_FONT);
    DrawText(dc, rect, 0, col, row, cell, selected, current);
    if (fitted && hasFont)
        cell->SetPropertyFlags(cell->GetPropertyFlags() | CELLPROP_FONT);
}
