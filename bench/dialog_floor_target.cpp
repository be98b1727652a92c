// The floor of the configuration window's start-up: a plain Win32 program
// that builds the same window tree the configuration window has, from a list
// the start-up benchmark took from the real window, and paints it. Standard
// controls (buttons of every style, edits, up-downs, the hot key control,
// list boxes, statics) are created with their own class, style, place and
// text and the dialog font; windows of the program's own classes (pages,
// bars, flat buttons, labels) become plain filled child windows. It runs under the configuration program's own
// manifest (common controls 6), taken from config.exe, and is DPI aware like
// it. As in the configuration window, what shows is made before the first
// paint and what is hidden (the other pages) right after it.
//
//   dialog_floor_target.exe CONFIG_EXE TREE_FILE
//
// TREE_FILE is UTF-16 text, one window a line, parents before children:
//   parent<TAB>class<TAB>style<TAB>exstyle<TAB>x<TAB>y<TAB>width<TAB>height<TAB>text
// parent is the index of an earlier line, -1 for the top-level window (whose
// place is in screen coordinates).

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "bench/floor_window.h"

namespace {

constexpr const wchar_t* kWindowClass = L"DialogFloorWindow";
constexpr const wchar_t* kPlainClass = L"DialogFloorPlain";

struct Line {
  int parent;
  std::wstring cls;
  DWORD style;
  DWORD exStyle;
  RECT place;  // left, top, width, height
  std::wstring text;
};

std::vector<Line> ReadTree(const wchar_t* file) {
  std::vector<Line> lines;
  FILE* in = _wfopen(file, L"rb");
  if (!in) return lines;
  std::wstring all;
  wchar_t buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, sizeof(wchar_t), 4096, in)) > 0) all.append(buffer, got);
  std::fclose(in);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find(L'\n', start);
    if (end == std::wstring::npos) end = all.size();
    std::vector<std::wstring> fields;
    size_t field = start;
    for (int i = 0; i < 8; ++i) {
      const size_t tab = all.find(L'\t', field);
      if (tab == std::wstring::npos || tab > end) break;
      fields.push_back(all.substr(field, tab - field));
      field = tab + 1;
    }
    if (fields.size() == 8) {
      Line line;
      line.parent = std::wcstol(fields[0].c_str(), nullptr, 10);
      line.cls = fields[1];
      line.style = std::wcstoul(fields[2].c_str(), nullptr, 10);
      line.exStyle = std::wcstoul(fields[3].c_str(), nullptr, 10);
      line.place = {std::wcstol(fields[4].c_str(), nullptr, 10), std::wcstol(fields[5].c_str(), nullptr, 10),
                    std::wcstol(fields[6].c_str(), nullptr, 10), std::wcstol(fields[7].c_str(), nullptr, 10)};
      line.text = all.substr(field, end - field);
      lines.push_back(std::move(line));
    }
    start = end + 1;
  }
  return lines;
}

bool IsStandard(const std::wstring& cls) {
  for (const wchar_t* name :
       {L"Button", L"Edit", L"msctls_updown32", L"msctls_hotkey32", L"ListBox", L"Static", L"ComboBox"}) {
    if (_wcsicmp(cls.c_str(), name) == 0) return true;
  }
  return false;
}

// Whether the window the line describes shows: it and every parent visible.
bool Shows(const std::vector<Line>& lines, int index) {
  for (int i = index; i >= 0; i = lines[i].parent) {
    if (!(lines[i].style & WS_VISIBLE)) return false;
  }
  return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  if (__argc < 3) return 2;
  wchar_t** args = __wargv;
  SetProcessDPIAware();
  ACTCTXW context{};
  context.cbSize = sizeof(context);
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = args[1];
  context.lpResourceName = MAKEINTRESOURCEW(1);
  const HANDLE activation = CreateActCtxW(&context);
  ULONG_PTR cookie = 0;
  if (activation != INVALID_HANDLE_VALUE) ActivateActCtx(activation, &cookie);
  const std::vector<Line> lines = ReadTree(args[2]);
  if (lines.empty() || lines[0].parent != -1) return 1;

  bench::RegisterFloorClass(instance, kWindowClass);
  bench::RegisterFloorClass(instance, kPlainClass);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);

  std::vector<HWND> windows(lines.size(), nullptr);
  const auto create = [&](size_t i) {
    const Line& line = lines[i];
    const bool top = line.parent < 0;
    const wchar_t* cls = top ? kWindowClass : IsStandard(line.cls) ? line.cls.c_str() : kPlainClass;
    const DWORD style = top ? line.style & ~WS_VISIBLE : line.style;
    windows[i] = CreateWindowExW(line.exStyle, cls, line.text.c_str(), style, line.place.left, line.place.top,
                                 line.place.right, line.place.bottom, top ? nullptr : windows[line.parent],
                                 nullptr, instance, nullptr);
    if (windows[i]) SendMessageW(windows[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  };
  create(0);
  if (!windows[0]) return 1;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (Shows(lines, static_cast<int>(i))) create(i);
  }
  ShowWindow(windows[0], SW_SHOW);
  UpdateWindow(windows[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!windows[i] && windows[lines[i].parent]) create(i);
  }

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(windows[0], &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  if (activation != INVALID_HANDLE_VALUE) {
    DeactivateActCtx(0, cookie);
    ReleaseActCtx(activation);
  }
  return 0;
}
