#include "tests/soak/soak_figures.h"

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <cstdio>
#include <numeric>
#include <string>

#include "common/shell/win32/pidl.h"
#include "common/store/win32/key_handle.h"
#include "common/ui/win32/gdi_handles.h"

namespace tessaro {
namespace {

struct OwnedKind {
  const char* name;
  long (*live)();
};

const OwnedKind kKinds[kOwnedKinds] = {
    {"windows", &WindowHandle::LiveCount},  {"icons", &IconHandle::LiveCount},
    {"bitmaps", &BitmapHandle::LiveCount},  {"menus", &MenuHandle::LiveCount},
    {"fonts", &FontHandle::LiveCount},      {"brushes", &BrushHandle::LiveCount},
    {"memory DCs", &MemoryDc::LiveCount},   {"window DCs", &WindowDc::LiveCount},
    {"paints", &PaintSession::LiveCount},   {"selected", &SelectedObject::LiveCount},
    {"kernel", &KernelHandle::LiveCount},   {"files", &FileHandle::LiveCount},
    {"finds", &FindHandle::LiveCount},      {"keys", &KeyHandle::LiveCount},
    {"item lists", &PidlHandle::LiveCount},
};

// Wine answers 0 for the GUI objects: that is no figure.
std::optional<long> GuiObjects(DWORD kind) {
  const DWORD count = GetGuiResources(GetCurrentProcess(), kind);
  if (count == 0) return std::nullopt;
  return static_cast<long>(count);
}

double PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof(counters));
  // Wine reports the process's private bytes as its page-file use.
  return static_cast<double>(counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage);
}

// A count must be back at its level exactly.
bool CountRow(const char* name, std::optional<long> level, std::optional<long> last, double steps) {
  if (!level || !last) {
    std::printf("  %-16s not reported by the platform (it answers 0): not checked\n", name);
    return true;
  }
  const bool held = *last == *level;
  std::printf("  %-16s %12ld %12ld %14.2f %10d%s\n", name, *level, *last,
              static_cast<double>(*last - *level) / steps, 0, held ? "" : "  over the limit");
  return held;
}

// Memory must grow by less than limit a step.
bool MemoryRow(const char* name, double level, double last, double slope, double limit) {
  const bool held = slope < limit;
  std::printf("  %-16s %9.0f KB %9.0f KB %12.0f B %8.0f B%s\n", name, level / 1024, last / 1024, slope, limit,
              held ? "" : "  over the limit");
  return held;
}

long Total(const std::array<long, kOwnedKinds>& owned) {
  return std::accumulate(owned.begin(), owned.end(), 0L);
}

}  // namespace

Figures Meter::Measure() {
  Figures figures;
  for (std::size_t k = 0; k < kOwnedKinds; ++k) figures.owned[k] = kKinds[k].live();
  figures.handles = handles_.Count();
  figures.gdiObjects = GuiObjects(GR_GDIOBJECTS);
  figures.userObjects = GuiObjects(GR_USEROBJECTS);
  figures.privateBytes = PrivateBytes();
  figures.heapBytes = heaps_.InUse();
  return figures;
}

void Trend::Add(double value) {
  if (n_ == 0) origin_ = value;
  const double x = n_;
  const double y = value - origin_;
  n_ += 1;
  sumX_ += x;
  sumY_ += y;
  sumXY_ += x * y;
  sumXX_ += x * x;
}

double Trend::Slope() const {
  const double spread = n_ * sumXX_ - sumX_ * sumX_;
  return spread > 0 ? (n_ * sumXY_ - sumX_ * sumY_) / spread : 0;
}

void FigureSeries::Add(const Figures& figures) {
  if (++steps_ == 0) level_ = figures;
  last_ = figures;
  privateBytes_.Add(figures.privateBytes);
  heapBytes_.Add(figures.heapBytes);
}

bool FigureSeries::Check(const MemoryLimits& limits) const {
  if (steps_ < 1) {
    std::printf("  too few samples to measure growth\n");
    return false;
  }
  const double steps = steps_;
  const std::string growth = std::string("growth/") + step_;
  std::printf("  %-16s %12s %12s %14s %10s\n", "figure", "level", "last", growth.c_str(), "limit");
  CountRow("own handles", Total(level_.owned), Total(last_.owned), steps);
  // Each kind must be back, not just the total; the kinds that moved are shown.
  bool held = level_.owned == last_.owned;
  for (std::size_t k = 0; k < kOwnedKinds; ++k) {
    if (level_.owned[k] != last_.owned[k]) CountRow(kKinds[k].name, level_.owned[k], last_.owned[k], steps);
  }
  const auto count = [](const std::optional<HandleCount>& handles) {
    return handles ? std::optional<long>(handles->count) : std::nullopt;
  };
  held = CountRow("process handles", count(level_.handles), count(last_.handles), steps) && held;
  held = CountRow("GDI objects", level_.gdiObjects, last_.gdiObjects, steps) && held;
  held = CountRow("USER objects", level_.userObjects, last_.userObjects, steps) && held;
  held = MemoryRow("private bytes", level_.privateBytes, last_.privateBytes, privateBytes_.Slope(),
                   limits.privateBytes) &&
         held;
  held = MemoryRow("heap bytes", level_.heapBytes, last_.heapBytes, heapBytes_.Slope(), limits.heapBytes) &&
         held;
  if (last_.handles) std::printf("  (process handles as counted by %s)\n", last_.handles->source);
  return held;
}

}  // namespace tessaro
