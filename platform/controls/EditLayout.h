// EditLayout: the Pango layout of an edit control's shown text. It answers, in
// character positions and pixels relative to the text's own top-left corner, where
// lines start and end, where the caret goes for a position and which position a
// point hits. Wrapped lines count as lines, as the control's line queries expect.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Geometry.h"

struct _PangoLayout;
typedef struct _PangoLayout PangoLayout;
struct _PangoFontDescription;
typedef struct _PangoFontDescription PangoFontDescription;

namespace platform::ctl {

class EditLayout {
public:
    EditLayout();
    ~EditLayout();
    EditLayout(const EditLayout&) = delete;
    EditLayout& operator=(const EditLayout&) = delete;

    // wrapWidth < 0: no wrapping. singleLine: line breaks show as glyphs.
    void Update(const std::string& text, const PangoFontDescription* font, int wrapWidth, bool singleLine,
                int alignment);
    PangoLayout* Get() const { return m_layout.get(); }

    int LineCount() const;
    int LineFromChar(int pos) const;
    int LineStart(int line) const;
    // Characters of the line without its line break.
    int LineLength(int line) const;
    int LineTop(int line) const;
    int LineHeight() const;
    CSize Extent() const;
    // The caret's rectangle (one pixel wide) for a position.
    CRect CaretRect(int pos) const;
    int HitTest(CPoint point) const;
    // Left and right ends of the selection [start, end) on one line.
    bool LineSpan(int line, int start, int end, int* left, int* right) const;

private:
    struct LayoutDeleter {
        void operator()(PangoLayout* layout) const;
    };
    int Byte(int pos) const;
    int Char(int byte) const;

    std::unique_ptr<PangoLayout, LayoutDeleter> m_layout;
    std::string m_text;
    int m_lineHeight = 16;
};

} // namespace platform::ctl
