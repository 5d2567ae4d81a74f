// The platform edit control on long texts, on the headless host, each step run
// until idle (so painting is included):
//   - pasting 1 MB of text (words, line breaks) into a 300 x 200 multi-line
//     wrapping edit whose limit was raised;
//   - typing 1,000 characters one by one at the end of a 30,000-character line
//     without spaces (a single-line scrolling edit, and a wrapping multi-line one);
//   - End then Home on that line in the single-line edit.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/base/Messages.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CEdit.h"
#include "platform/host/HeadlessHost.h"
#include "platform/window/CWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

constexpr int kLongLine = 30000;
constexpr int kTyped = 1000;

void RunUntilIdle()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::string MegabyteOfText()
{
    static const char* const words[] = {"grid", "cell", "value", "column", "row", "sheet", "edit", "text"};
    std::string text;
    text.reserve(1 << 20);
    int word = 0, lineLength = 0;
    while (text.size() < (1u << 20)) {
        const std::string next = words[word++ % 8];
        text += next;
        lineLength += static_cast<int>(next.size());
        if (lineLength > 70) {
            text += "\r\n";
            lineLength = 0;
        } else {
            text += ' ';
        }
    }
    return text;
}

class Screen {
public:
    Screen(DWORD style, const std::string& text)
    {
        platform::InstallHost(std::make_unique<platform::HeadlessHost>(1024, 768));
        platform::SetManualClock(true);
        m_frame.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        edit.Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 310, 210), &m_frame, 1);
        edit.SetLimitText(0);
        edit.SetWindowText(text.c_str());
        edit.SetFocus();
        RunUntilIdle();
    }
    ~Screen()
    {
        edit.DestroyWindow();
        m_frame.DestroyWindow();
    }
    int Length() const { return edit.GetWindowTextLength(); }
    void Key(UINT key)
    {
        edit.SendMessage(WM_KEYDOWN, key, 0);
        RunUntilIdle();
    }

    CEdit edit;

private:
    CWnd m_frame;
};

constexpr DWORD kWrapping = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
constexpr DWORD kSingleLine = ES_AUTOHSCROLL;

void BM_PasteMegabyteWrapping(benchmark::State& state)
{
    const std::string text = MegabyteOfText();
    Screen screen(kWrapping, "");
    platform::SetClipboardText(CString(text));
    for (auto _ : state) {
        screen.edit.SetWindowText("");
        screen.edit.Paste();
        RunUntilIdle();
    }
    if (screen.Length() != static_cast<int>(text.size()))
        state.SkipWithError("the paste did not insert the whole text");
}
BENCHMARK(BM_PasteMegabyteWrapping)->Unit(benchmark::kMillisecond);

// Arg 0: single-line scrolling edit; 1: multi-line wrapping edit.
DWORD StyleOf(const benchmark::State& state) { return state.range(0) ? kWrapping : kSingleLine; }

void BM_TypeAtEndOfLongLine(benchmark::State& state)
{
    const std::string line(kLongLine, 'x');
    Screen screen(StyleOf(state), line);
    for (auto _ : state) {
        state.PauseTiming();
        screen.edit.SetWindowText(line.c_str());
        screen.edit.SetSel(kLongLine, kLongLine);
        RunUntilIdle();
        state.ResumeTiming();
        for (int i = 0; i < kTyped; ++i) {
            screen.edit.SendMessage(WM_CHAR, 'a' + i % 26, 0);
            RunUntilIdle();
        }
    }
    if (screen.Length() != kLongLine + kTyped)
        state.SkipWithError("the typed characters did not all arrive");
}
BENCHMARK(BM_TypeAtEndOfLongLine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_EndHomeOnLongLine(benchmark::State& state)
{
    Screen screen(kSingleLine, std::string(kLongLine, 'x'));
    for (auto _ : state) {
        screen.Key(VK_END);
        screen.Key(VK_HOME);
    }
    int start = -1, end = -1;
    screen.edit.GetSel(start, end);
    if (end != 0)
        state.SkipWithError("Home did not bring the caret back");
}
BENCHMARK(BM_EndHomeOnLongLine)->Unit(benchmark::kMillisecond);

} // namespace
