// Start-up benchmark: time from process creation to the first painted panel
// stub, and to the painted configuration window, each against a bare program
// that only creates and paints one window. All are watched from outside: the
// driver polls a pixel of the window's area on the screen until it changes
// from the empty desktop's colour. Runs alternate; each result is the median
// of the per-pair ratios.
//
//   startup_bench.exe DIST_DIR     (tessaro.exe and config.exe are taken from
//                                   DIST_DIR; bare_window_target.exe from
//                                   beside this program)

#include <windows.h>

#include <cstdio>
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
};

// Starts the program, waits for its first paint and answers the time in ms
// (negative on failure); then closes it and waits until the desktop shows
// there again.
double TimeFirstPaint(const std::wstring& exe, const Watch& watch, COLORREF desktop) {
  POINT at = StubPoint();
  double elapsed = -1;
  {
    Program program(exe, watch.windowClass);
    if (!program.started()) return -1;
    const bool painted = WaitFor(
        [&] {
          if (!watch.atStub) {
            const HWND window = program.Window();
            RECT r;
            if (!window || !GetWindowRect(window, &r)) return false;
            at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
          }
          return ScreenPixel(at) != desktop;
        },
        kTimeoutMs);
    if (painted) elapsed = Now() - program.startedAt();
  }
  WaitFor([&] { return ScreenPixel(at) == desktop; }, kTimeoutMs);
  return elapsed;
}

// Runs kPairs alternating pairs and prints their ratios and the median ratio
// against limit. Answers false when a run failed.
bool Compare(const char* what, const std::wstring& exe, const Watch& watch, const std::wstring& bare,
             const Watch& bareWatch, COLORREF desktop, double limit) {
  // One unmeasured start of each warms the file cache and creates the store.
  TimeFirstPaint(exe, watch, desktop);
  TimeFirstPaint(bare, bareWatch, desktop);
  std::vector<double> times, bareTimes, ratios;
  for (int i = 0; i < kPairs; ++i) {
    const double p = TimeFirstPaint(exe, watch, desktop);
    const double b = TimeFirstPaint(bare, bareWatch, desktop);
    if (p < 0 || b <= 0) {
      std::printf("%s: run %d failed (%.1f ms, bare %.1f ms)\n", what, i + 1, p, b);
      return false;
    }
    times.push_back(p);
    bareTimes.push_back(b);
    ratios.push_back(p / b);
    std::printf("%s pair %2d: %7.1f ms  bare %7.1f ms  ratio %.3f\n", what, i + 1, p, b, p / b);
  }
  const double ratio = Median(ratios);
  std::printf("%s: median %.1f ms, bare window median %.1f ms\n", what, Median(times), Median(bareTimes));
  std::printf("%s start-up ratio (median of %d pairs): %.3f (floor 1.0, limit %.2f) %s\n\n", what, kPairs, ratio,
              limit, ratio <= limit ? "OK" : "OVER");
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench DIST_DIR\n");
    return 2;
  }
  const std::wstring dist = tessaro::bench::DistFolder(argv[1]);
  const std::wstring bare = tessaro::bench::OwnFolder() + L"bare_window_target.exe";
  const COLORREF desktop = ScreenPixel(StubPoint());
  const Watch bareAtStub{L"BareBenchWindow", true};
  const Watch bareWindow{L"BareBenchWindow", false};
  const bool ok =
      Compare("panel", dist + L"tessaro.exe", {L"TessaroForm", true}, bare, bareAtStub, desktop, 1.25) &&
      Compare("config", dist + L"config.exe", {L"TessaroForm", false}, bare, bareWindow, desktop, 1.25);
  return ok ? 0 : 1;
}
