// Start-up benchmark: time from process creation to the first painted panel
// stub, against a bare program that only creates and paints one window in the
// same place. Both are watched from outside: the driver polls a pixel of the
// stub's area on the screen until it changes from the empty desktop's colour.
// Runs alternate; the result is the median of the per-pair ratios.
//
//   startup_bench.exe DIST_DIR     (tessaro.exe is taken from DIST_DIR;
//                                   bare_window_target.exe from beside this program)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_stats.h"

namespace {

using tessaro::bench::Median;

constexpr int kPairs = 15;
constexpr DWORD kTimeoutMs = 20000;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A point inside the stub: left 0, 38 high above the 20-pixel taskbar.
POINT Probe() {
  return {5, GetSystemMetrics(SM_CYSCREEN) - 20 - 19};
}

COLORREF ScreenPixel(POINT at) {
  HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return color;
}

bool WaitForPixel(POINT at, COLORREF desktop, bool changed, DWORD timeoutMs) {
  const double end = Now() + timeoutMs;
  while (Now() < end) {
    if ((ScreenPixel(at) != desktop) == changed) return true;
    Sleep(1);
  }
  return false;
}

// Starts the program, waits for its first paint and answers the time in ms
// (negative on failure); then closes its window and waits for its end.
double TimeFirstPaint(const std::wstring& exe, const wchar_t* windowClass, COLORREF desktop) {
  std::wstring commandLine = L"\"" + exe + L"\"";
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\') + 1);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const POINT at = Probe();
  const double start = Now();
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process)) {
    return -1;
  }
  const bool painted = WaitForPixel(at, desktop, true, kTimeoutMs);
  const double elapsed = Now() - start;
  if (HWND window = FindWindowW(windowClass, nullptr)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0)
    TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  WaitForPixel(at, desktop, false, kTimeoutMs);  // the desktop repainted the area
  return painted ? elapsed : -1;
}

std::wstring OwnFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path, length);
  return own.substr(0, own.find_last_of(L'\\') + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_bench DIST_DIR\n");
    return 2;
  }
  std::wstring dist = argv[1];
  // The runner passes a Unix path: Wine maps it below drive Z:.
  if (!dist.empty() && dist[0] == L'/') dist = L"Z:" + dist;
  std::replace(dist.begin(), dist.end(), L'/', L'\\');
  if (dist.back() != L'\\') dist += L'\\';
  const std::wstring panel = dist + L"tessaro.exe";
  const std::wstring bare = OwnFolder() + L"bare_window_target.exe";

  const COLORREF desktop = ScreenPixel(Probe());
  // One unmeasured start of each warms the file cache and creates the store.
  TimeFirstPaint(panel, L"TessaroForm", desktop);
  TimeFirstPaint(bare, L"BareBenchWindow", desktop);

  std::vector<double> panelTimes, bareTimes, ratios;
  for (int i = 0; i < kPairs; ++i) {
    const double p = TimeFirstPaint(panel, L"TessaroForm", desktop);
    const double b = TimeFirstPaint(bare, L"BareBenchWindow", desktop);
    if (p < 0 || b <= 0) {
      std::printf("run %d failed (panel %.1f ms, bare %.1f ms)\n", i + 1, p, b);
      return 1;
    }
    panelTimes.push_back(p);
    bareTimes.push_back(b);
    ratios.push_back(p / b);
    std::printf("pair %2d: panel %7.1f ms  bare %7.1f ms  ratio %.3f\n", i + 1, p, b, p / b);
  }
  const double ratio = Median(ratios);
  std::printf("median panel %.1f ms, median bare %.1f ms\n", Median(panelTimes), Median(bareTimes));
  std::printf("startup ratio (median of %d pairs): %.3f (target <= 1.25) %s\n", kPairs, ratio,
              ratio <= 1.25 ? "OK" : "OVER");
  return 0;
}
