// winprobe: a small console tool the whole-program tests use to look at the
// windows of the Wine desktop from outside (another process cannot read our
// controls any other way) and to nudge them.
//
//   winprobe wait CLASS TITLE SECONDS      wait until the window exists
//   winprobe gone CLASS TITLE SECONDS      wait until it no longer exists
//   winprobe rect CLASS TITLE              "left top right bottom" of the window
//   winprobe children CLASS TITLE          one line per visible child: class, rect, text
//   winprobe text CLASS TITLE CHILDCLASS   text of the first visible child of CHILDCLASS, asked
//                                          from the control itself (an edit keeps its own text)
//   winprobe close CLASS TITLE             post WM_CLOSE
//   winprobe menu SECONDS                  wait for a popup menu (#32768) and print its rect;
//                                          within the same time, also until its program tracks
//                                          it and is the foreground, so that keys reach it
//   winprobe tip SECONDS                   wait for a shown tooltip of any program and print its
//                                          text, asked from the tooltip itself
//   winprobe keys CLASS TITLE VK...        post key downs/ups (hex virtual keys) to the window
//   winprobe taskbar CLASS TITLE           "button" if the window gets a taskbar button, else
//                                          "none", then why: visible, owner visible, ex styles
//   winprobe topmost CLASS TITLE           "topmost" if the window is stay-on-top, else "normal"
//   winprobe dpi CLASS TITLE               the window's DPI awareness ("unaware", "system",
//                                          "per-monitor" or "per-monitor-v2") and its DPI
//   winprobe dpichange CLASS TITLE DPI     send the window WM_DPICHANGED for DPI, as Windows
//                                          does when its screen's scale changes
//   winprobe taborder CLASS TITLE          one line per control Tab reaches, in the order it
//                                          reaches them from the first: class, rect, text
//   winprobe clip TEXT                     put TEXT on the clipboard as plain text (CF_TEXT,
//                                          in the ANSI code page; "\n" in TEXT is CR LF)
//   winprobe uclip TEXT                    put TEXT on the clipboard as Unicode text only
//                                          (CF_UNICODETEXT; "\n" in TEXT is CR LF)
//   winprobe holdclip MS                   open the clipboard, print "held", keep it open MS
//                                          milliseconds, then close it
//   winprobe hotkey VALUE SECONDS          register the key of a hot-key control VALUE (key in
//                                          the low byte, HOTKEYF_ flags above), print "held",
//                                          keep it SECONDS, then give it back
//
// CLASS or TITLE may be "*" for any. Exit code 0 on success, 1 when not found.

#include <windows.h>
// commctrl.h needs windows.h first.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "tests/probe/clipboard_put.h"

namespace {

const wchar_t* Pattern(const wchar_t* arg) {
  return std::wcscmp(arg, L"*") == 0 ? nullptr : arg;
}

HWND FindTop(const wchar_t* cls, const wchar_t* title) {
  return FindWindowW(Pattern(cls), Pattern(title));
}

HWND WaitFor(const wchar_t* cls, const wchar_t* title, double seconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    if (HWND w = FindTop(cls, title)) return w;
    if (static_cast<LONG>(GetTickCount() - end) >= 0) return nullptr;
    Sleep(50);
  }
}

void PrintRect(const RECT& r) {
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right, r.bottom);
}

std::string Utf8(const wchar_t* text) {
  char buffer[1024];
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
  return n > 0 ? std::string(buffer) : std::string();
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  if (!IsWindowVisible(child)) return TRUE;
  wchar_t cls[256] = {};
  wchar_t text[512] = {};
  GetClassNameW(child, cls, 256);
  GetWindowTextW(child, text, 512);
  RECT r{};
  GetWindowRect(child, &r);
  std::printf("%s\t%ld %ld %ld %ld\t%s\n", Utf8(cls).c_str(), r.left, r.top, r.right, r.bottom,
              Utf8(text).c_str());
  return TRUE;
}

// The controls Tab steps through, as the dialog manager finds them, once round.
void PrintTabOrder(HWND window) {
  HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
  HWND control = first;
  for (int n = 0; control && n < 500; ++n) {
    PrintChild(control, 0);
    control = GetNextDlgTabItem(window, control, FALSE);
    if (control == first) break;
  }
}

struct ChildSearch {
  const wchar_t* cls;
  HWND found;
};

BOOL CALLBACK FindChild(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  wchar_t cls[256] = {};
  GetClassNameW(child, cls, 256);
  if (!IsWindowVisible(child) || std::wcscmp(cls, search->cls) != 0) return TRUE;
  search->found = child;
  return FALSE;
}

// WM_GETTEXT goes to the control's own window procedure, which GetWindowText
// does not ask for a window of another process.
bool PrintControlText(HWND window, const wchar_t* cls) {
  ChildSearch search{cls, nullptr};
  EnumChildWindows(window, FindChild, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return false;
  wchar_t text[512] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(search.found, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                           5000, &copied)) {
    return false;
  }
  std::printf("%s\n", Utf8(text).c_str());
  return true;
}

// A shown tooltip answers WM_GETTEXT with the text it shows, whichever
// program owns it (the notification area's tips belong to the desktop's).
BOOL CALLBACK FindShownTip(HWND window, LPARAM param) {
  wchar_t cls[256] = {};
  GetClassNameW(window, cls, 256);
  if (!IsWindowVisible(window) || std::wcscmp(cls, TOOLTIPS_CLASSW) != 0) return TRUE;
  auto* text = reinterpret_cast<std::wstring*>(param);
  wchar_t buffer[512] = {};
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 5000,
                           &copied) ||
      copied == 0) {
    return TRUE;
  }
  *text = buffer;
  return FALSE;
}

bool PrintShownTip(double seconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
  for (;;) {
    std::wstring text;
    EnumWindows(FindShownTip, reinterpret_cast<LPARAM>(&text));
    if (!text.empty()) {
      std::printf("%s\n", Utf8(text.c_str()).c_str());
      return true;
    }
    if (static_cast<LONG>(GetTickCount() - end) >= 0) return false;
    Sleep(50);
  }
}

// A visible top-level window gets a taskbar button when it is unowned or has
// WS_EX_APPWINDOW; a tool window without WS_EX_APPWINDOW gets none.
void PrintTaskbarButton(HWND window) {
  const bool visible = IsWindowVisible(window) != FALSE;
  HWND owner = GetWindow(window, GW_OWNER);
  const bool ownerVisible = owner && IsWindowVisible(owner);
  const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  const bool appWindow = (exStyle & WS_EX_APPWINDOW) != 0;
  const bool toolWindow = (exStyle & WS_EX_TOOLWINDOW) != 0;
  const bool button = visible && (appWindow || (!owner && !toolWindow));
  std::printf("%s visible=%d owner=%s owner_visible=%d appwindow=%d toolwindow=%d\n",
              button ? "button" : "none", visible, owner ? "yes" : "no", ownerVisible, appWindow, toolWindow);
}

// The argument with each "\n" as CR LF.
std::wstring WithLineEnds(const wchar_t* arg) {
  std::wstring text;
  for (const wchar_t* c = arg; *c; ++c) {
    if (c[0] == L'\\' && c[1] == L'n') {
      text += L"\r\n";
      ++c;
    } else {
      text += *c;
    }
  }
  return text;
}

// The text in the ANSI code page on the clipboard.
bool SetClipboardText(const wchar_t* arg) {
  const std::wstring text = WithLineEnds(arg);
  const int size = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), size, nullptr, nullptr);
  ansi.resize(ansi.size() - 1);  // the closing NUL
  return tessaro::PutClipboardText(ansi);
}

// Holds the clipboard as another program busy with it would: opened for a
// window of ours (an open without one would not keep other threads out
// under Wine). "held" tells the caller when it is.
bool HoldClipboard(DWORD ms) {
  const HWND window =
      CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  if (!window || !OpenClipboard(window)) return false;
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(ms);
  CloseClipboard();
  DestroyWindow(window);
  return true;
}

// Holds a global key as another program would, for the given time.
bool HoldHotKey(long value, double seconds) {
  const UINT flags = static_cast<UINT>(value >> 8) & 0xFF;
  const UINT modifiers = ((flags & HOTKEYF_SHIFT) ? MOD_SHIFT : 0) |
                         ((flags & HOTKEYF_CONTROL) ? MOD_CONTROL : 0) |
                         ((flags & HOTKEYF_ALT) ? MOD_ALT : 0);
  if (!RegisterHotKey(nullptr, 1, modifiers, static_cast<UINT>(value) & 0xFF)) return false;
  std::printf("held\n");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(seconds * 1000));
  UnregisterHotKey(nullptr, 1);
  return true;
}

// The functions are looked up: they are newer than the Windows the headers
// are set for.
bool PrintDpi(HWND window) {
  using ContextOfWindow = HANDLE(WINAPI*)(HWND);
  using AwarenessOf = int(WINAPI*)(HANDLE);
  using ContextsEqual = BOOL(WINAPI*)(HANDLE, HANDLE);
  using DpiOfWindow = UINT(WINAPI*)(HWND);
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  const auto contextOf = reinterpret_cast<ContextOfWindow>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
  const auto awarenessOf = reinterpret_cast<AwarenessOf>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  const auto equal = reinterpret_cast<ContextsEqual>(
      reinterpret_cast<void*>(GetProcAddress(user32, "AreDpiAwarenessContextsEqual")));
  const auto dpiOf =
      reinterpret_cast<DpiOfWindow>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
  if (!contextOf || !awarenessOf || !equal || !dpiOf) return false;
  const HANDLE context = contextOf(window);
  const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
  const char* names[] = {"unaware", "system", "per-monitor"};
  const int awareness = awarenessOf(context);
  const char* name = equal(context, perMonitorV2)       ? "per-monitor-v2"
                     : awareness >= 0 && awareness <= 2 ? names[awareness]
                                                        : "invalid";
  std::printf("%s %u\n", name, dpiOf(window));
  return true;
}

// A menu takes the keyboard once its thread tracks it (menu mode) and is the
// foreground thread; keys pressed before that go elsewhere.
bool MenuTakesKeys(HWND menu) {
  const DWORD thread = GetWindowThreadProcessId(menu, nullptr);
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(thread, &info) || (info.flags & GUI_INMENUMODE) == 0) return false;
  return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == thread;
}

int Usage() {
  std::fprintf(stderr,
               "usage: winprobe "
               "wait|gone|rect|children|text|close|menu|tip|keys|taskbar|topmost|dpi|dpichange|clip|uclip|"
               "holdclip|hotkey ...\n");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return Usage();
  const std::wstring command = argv[1];
  if (command == L"clip") return SetClipboardText(argv[2]) ? 0 : 1;
  if (command == L"uclip") return tessaro::PutClipboardUnicode(WithLineEnds(argv[2])) ? 0 : 1;
  if (command == L"holdclip") return HoldClipboard(static_cast<DWORD>(_wtoi(argv[2]))) ? 0 : 1;
  if (command == L"hotkey" && argc > 3)
    return HoldHotKey(std::wcstol(argv[2], nullptr, 10), _wtof(argv[3])) ? 0 : 1;
  if (command == L"menu") {
    const double seconds = _wtof(argv[2]);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    HWND menu = WaitFor(L"#32768", L"*", seconds);
    if (!menu || !IsWindowVisible(menu)) return 1;
    while (!MenuTakesKeys(menu) && static_cast<LONG>(GetTickCount() - end) < 0) Sleep(20);
    RECT r{};
    GetWindowRect(menu, &r);
    PrintRect(r);
    return 0;
  }
  if (command == L"tip") return PrintShownTip(_wtof(argv[2])) ? 0 : 1;
  if (argc < 4) return Usage();
  const wchar_t* cls = argv[2];
  const wchar_t* title = argv[3];
  if (command == L"wait") return WaitFor(cls, title, argc > 4 ? _wtof(argv[4]) : 10) ? 0 : 1;
  if (command == L"gone") {
    const DWORD end = GetTickCount() + static_cast<DWORD>((argc > 4 ? _wtof(argv[4]) : 10) * 1000);
    while (FindTop(cls, title)) {
      if (static_cast<LONG>(GetTickCount() - end) >= 0) return 1;
      Sleep(50);
    }
    return 0;
  }
  HWND window = FindTop(cls, title);
  if (!window) return 1;
  if (command == L"rect") {
    RECT r{};
    GetWindowRect(window, &r);
    PrintRect(r);
  } else if (command == L"children") {
    EnumChildWindows(window, PrintChild, 0);
  } else if (command == L"text" && argc > 4) {
    return PrintControlText(window, argv[4]) ? 0 : 1;
  } else if (command == L"taborder") {
    PrintTabOrder(window);
  } else if (command == L"taskbar") {
    PrintTaskbarButton(window);
  } else if (command == L"topmost") {
    std::printf("%s\n", (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? "topmost" : "normal");
  } else if (command == L"dpi") {
    return PrintDpi(window) ? 0 : 1;
  } else if (command == L"dpichange" && argc > 4) {
    const auto dpi = static_cast<WORD>(_wtoi(argv[4]));
    RECT suggested{};
    GetWindowRect(window, &suggested);
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                               reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, 10000, &result)
               ? 0
               : 1;
  } else if (command == L"close") {
    PostMessageW(window, WM_CLOSE, 0, 0);
  } else if (command == L"keys") {
    for (int i = 4; i < argc; ++i) {
      const auto key = static_cast<WPARAM>(std::wcstoul(argv[i], nullptr, 16));
      PostMessageW(window, WM_KEYDOWN, key, 1);
      PostMessageW(window, WM_KEYUP, key, 0xC0000001);
    }
  } else {
    return Usage();
  }
  return 0;
}
