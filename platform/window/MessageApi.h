// The message queue, timers and keyboard state. Retrieval order follows the
// platform: posted messages, then WM_QUIT, then input, then WM_PAINT (generated
// while a window has a non-empty update region), then WM_TIMER.
#pragma once

#include "platform/base/Types.h"
#include "platform/window/WindowStyles.h"
#include "platform/window/WindowTypes.h"

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Filters: a window (exactly that window; null for any, (HWND)-1 for thread
// messages only) and an inclusive message range (0, 0 for all). WM_QUIT passes
// every filter.
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits for a message; 0 for WM_QUIT, -1 for a dead window filter.
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Key-down → WM_CHAR (Enter, Esc, Tab, Backspace, printable keys, Ctrl+letter),
// posted to the same window right after the key-down. TRUE when a character was
// posted.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
// Waits until a message is available.
BOOL WaitMessage();
// Waits up to timeout milliseconds for input or a message (no handles are
// supported; count must be 0). WAIT_OBJECT_0 when something arrived, else
// WAIT_TIMEOUT.
DWORD MsgWaitForMultipleObjects(DWORD count, const void* handles, BOOL waitAll, DWORD timeout, DWORD wakeMask);
// The same message number for the same name, from 0xC000 up; 0 for an empty name.
UINT RegisterWindowMessage(LPCTSTR name);
DWORD GetMessagePos();
LONG GetMessageTime();

// Timers: per window and id; setting an existing id replaces it. Without a window
// the id is chosen by the platform (or an existing thread timer with that id is
// replaced). Timers die with their window.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
constexpr UINT USER_TIMER_MINIMUM = 10;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// Key state as of the message being processed: high bit set when down, low bit the
// toggle state of lock keys. GetAsyncKeyState reports the state right now (low bit:
// pressed since the previous call).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT milliseconds);
