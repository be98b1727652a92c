// Start-up benchmark: time from process creation to the first painted panel
// stub against a bare program that only creates and paints one window, and to
// the painted configuration window against the dialog floor
// (dialog_floor_target.cpp): a plain program that builds the same window
// tree, with the same standard controls, under the same manifest, and paints
// it. The tree is taken from a running configuration window first. For the
// configuration window a second figure is the time until it is ready: painted
// and its message loop answering. Its other pages are made when first shown;
// the tree, and so the floor, has them all. All are watched from
// outside: the driver polls a pixel of the window's area on the screen until
// it changes from the empty desktop's colour. Runs alternate; each result is
// the median of the per-pair ratios.
//
//   startup_bench.exe DIST_DIR     (tessaro.exe and config.exe are taken from
//                                   DIST_DIR; bare_window_target.exe and
//                                   dialog_floor_target.exe from beside this
//                                   program)

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/bench_stats.h"

namespace {

using tessaro::bench::Median;
using tessaro::bench::Now;
using tessaro::bench::Program;
using tessaro::bench::WaitFor;

constexpr int kPairs = 15;
constexpr double kTimeoutMs = 20000;

COLORREF ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return color;
}

// A point inside the stub: left 0, 38 high above the 20-pixel taskbar.
POINT StubPoint() {
  return {5, GetSystemMetrics(SM_CYSCREEN) - 20 - 19};
}

// Where a program's window is painted: a fixed point (the stub's), or the
// centre of its window once it exists.
struct Watch {
  const wchar_t* windowClass;
  bool atStub;
  std::wstring arguments = L"";
};

// A program's start: until its first paint, and until its window answers a
// message (the same as the paint at the stub, which has no window to ask).
struct StartTimes {
  double paint = -1;
  double ready = -1;
};

// Waits until the window answers a message: the program is in its message loop.
bool Answers(HWND window) {
  DWORD_PTR unused = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(kTimeoutMs), &unused) != 0;
}

// Starts the program, waits for its first paint and for it to answer, and
// answers the times in ms (negative on failure); then closes it and waits
// until the desktop shows there again.
StartTimes TimeStart(const std::wstring& exe, const Watch& watch, COLORREF desktop) {
  POINT at = StubPoint();
  StartTimes times;
  {
    Program program(exe, watch.windowClass, watch.arguments);
    if (!program.started()) return times;
    HWND window = nullptr;
    const bool painted = WaitFor(
        [&] {
          if (!watch.atStub) {
            window = program.Window();
            RECT r;
            if (!window || !GetWindowRect(window, &r)) return false;
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
          }
          return ScreenPixel(at) != desktop;
        },
        kTimeoutMs);
    if (painted) {
      times.paint = Now() - program.startedAt();
      if (watch.atStub || Answers(window)) times.ready = Now() - program.startedAt();
    }
  }
  WaitFor([&] { return ScreenPixel(at) == desktop; }, kTimeoutMs);
  return times;
}

void PrintRatio(const char* what, const char* mark, const char* floorName, const std::vector<double>& ratios,
                double limit) {
  const double ratio = Median(ratios);
  std::printf("%s %s ratio (median of %zu pairs): %.3f (floor 1.0 = %s, limit %.2f) %s\n", what, mark,
              ratios.size(), ratio, floorName, limit, ratio <= limit ? "OK" : "MISSED");
}

// Runs kPairs alternating pairs and prints their ratios and the median ratio
// against limit, for the first paint and, with `ready`, for the ready window.
// Answers false when a run failed.
bool Compare(const char* what, const std::wstring& exe, const Watch& watch, const char* floorName,
             const std::wstring& floor, const Watch& floorWatch, COLORREF desktop, double limit, bool ready) {
  // One unmeasured start of each warms the file cache and creates the store.
  TimeStart(exe, watch, desktop);
  TimeStart(floor, floorWatch, desktop);
  std::vector<double> times, floorTimes, ratios, readyRatios;
  for (int i = 0; i < kPairs; ++i) {
    const StartTimes p = TimeStart(exe, watch, desktop);
    const StartTimes b = TimeStart(floor, floorWatch, desktop);
    if (p.ready < 0 || b.ready <= 0) {
      std::printf("%s: run %d failed (%.1f ms, %s %.1f ms)\n", what, i + 1, p.ready, floorName, b.ready);
      return false;
    }
    times.push_back(p.paint);
    floorTimes.push_back(b.paint);
    ratios.push_back(p.paint / b.paint);
    readyRatios.push_back(p.ready / b.ready);
    std::printf("%s pair %2d: painted %7.1f ms, ready %7.1f ms  %s painted %7.1f ms, ready %7.1f ms\n", what,
                i + 1, p.paint, p.ready, floorName, b.paint, b.ready);
  }
  std::printf("%s: median %.1f ms, %s median %.1f ms\n", what, Median(times), floorName, Median(floorTimes));
  PrintRatio(what, "start-up (first paint)", floorName, ratios, limit);
  if (ready) PrintRatio(what, "start-up (ready)", floorName, readyRatios, limit);
  std::printf("\n");
  return true;
}

// Writes the window tree of a running configuration window for the dialog
// floor (the format dialog_floor_target.cpp reads); false when it did not show.
struct TreeWriter {
  FILE* out;
  std::vector<HWND> written;

  void Write(HWND window) {
    int parent = -1;
    const HWND parentWindow = GetParent(window);
    for (size_t i = 0; i < written.size(); ++i) {
      if (written[i] == parentWindow) parent = static_cast<int>(i);
    }
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    RECT r;
    GetWindowRect(window, &r);
    if (parent >= 0) MapWindowPoints(nullptr, parentWindow, reinterpret_cast<POINT*>(&r), 2);
    std::wstring text(256, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), 256)));
    for (wchar_t& c : text) {
      if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    }
    std::fwprintf(out, L"%d\t%ls\t%lu\t%lu\t%ld\t%ld\t%ld\t%ld\t%ls\n", parent, cls,
                  static_cast<unsigned long>(GetWindowLongW(window, GWL_STYLE)),
                  static_cast<unsigned long>(GetWindowLongW(window, GWL_EXSTYLE)), r.left, r.top, r.right - r.left,
                  r.bottom - r.top, text.c_str());
    written.push_back(window);
    // Children in creation order: the first made is last in the z-order.
    for (HWND child = GetWindow(window, GW_CHILD) ? GetWindow(GetWindow(window, GW_CHILD), GW_HWNDLAST) : nullptr;
         child; child = GetWindow(child, GW_HWNDPREV)) {
      Write(child);
    }
  }
};

// Takes the configuration window's tree with every page made, Appearance shown.
bool WriteConfigTree(const std::wstring& config, const std::wstring& file) {
  Program program(config, L"TessaroForm");
  HWND window = nullptr;
  if (!WaitFor([&] { return (window = program.Window()) != nullptr; }, kTimeoutMs) || !Answers(window)) return false;
  if (!tessaro::bench::ShowConfigPages(window, {L"Folders", L"Icons", L"Clipboard", L"Appearance"})) return false;
  FILE* out = _wfopen(file.c_str(), L"wb");
  if (!out) return false;
  TreeWriter writer{out, {}};
  writer.Write(window);
  std::fclose(out);
  std::map<std::wstring, int> kinds;
  for (HWND written : writer.written) {
    wchar_t cls[64] = {};
    GetClassNameW(written, cls, 64);
    ++kinds[cls];
  }
  std::printf("config window tree (%zu windows):", writer.written.size());
  for (const auto& [cls, count] : kinds) std::printf(" %ls %d", cls.c_str(), count);
  std::printf("\n\n");
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench DIST_DIR\n");
    return 2;
  }
  const std::wstring dist = tessaro::bench::DistFolder(argv[1]);
  const std::wstring own = tessaro::bench::OwnFolder();
  const std::wstring bare = own + L"bare_window_target.exe";
  const std::wstring config = dist + L"config.exe";
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring tree = std::wstring(temp) + L"tessaro_config_tree.txt";
  const COLORREF desktop = ScreenPixel(StubPoint());
  if (!WriteConfigTree(config, tree)) {
    std::printf("config: its window tree could not be taken\n");
    return 1;
  }
  const Watch bareAtStub{L"BareBenchWindow", true};
  const Watch dialogFloor{L"DialogFloorWindow", false, L"\"" + config + L"\" \"" + tree + L"\""};
  const bool ok =
      Compare("panel", dist + L"tessaro.exe", {L"TessaroForm", true}, "bare window", bare, bareAtStub, desktop,
              1.25, false) &&
      Compare("config", config, {L"TessaroForm", false}, "dialog floor", own + L"dialog_floor_target.exe",
              dialogFloor, desktop, 1.10, true);
  DeleteFileW(tree.c_str());
  return ok ? 0 : 1;
}
