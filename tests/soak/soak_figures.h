#pragma once
// What the soak measures after each step: the live handles of every kind our
// own owners count, and from outside the process its handle count, GDI and
// USER objects (each where the platform reports it), its private bytes and
// the bytes held in its heaps. A series of these from a level on says
// whether anything grew.

#include <array>
#include <cstddef>
#include <optional>

#include "tests/soak/heap_bytes.h"
#include "tests/soak/process_handles.h"

namespace tessaro {

inline constexpr std::size_t kOwnedKinds = 15;

// Allocates nothing, so that measuring does not move what it measures.
struct Figures {
  std::array<long, kOwnedKinds> owned{};
  // Nothing where the platform does not report the figure.
  std::optional<HandleCount> handles;
  std::optional<long> gdiObjects;
  std::optional<long> userObjects;
  double privateBytes = 0;
  double heapBytes = 0;
};

// Keeps its buffers from one measure to the next: after the first, which
// sizes them, measuring allocates nothing.
class Meter {
 public:
  Figures Measure();

 private:
  ProcessHandleCounter handles_;
  HeapBytes heaps_;
};

// The least-squares slope of values one step apart, from running sums.
class Trend {
 public:
  void Add(double value);
  double Slope() const;

 private:
  double origin_ = 0;  // the first value: sums of differences stay small
  double n_ = 0;
  double sumX_ = 0;
  double sumY_ = 0;
  double sumXY_ = 0;
  double sumXX_ = 0;
};

struct MemoryLimits {
  double privateBytes;  // per step
  double heapBytes;     // per step
};

class FigureSeries {
 public:
  // step names what lies between two samples ("round", "cycle").
  explicit FigureSeries(const char* step) : step_(step) {}

  // The first sample is the level.
  void Add(const Figures& figures);

  // Prints a table of the figures (level, last, growth per step, limit) and
  // answers whether every count is back at its level exactly and each memory
  // figure grew by less than its limit per step. Memory growth is the
  // least-squares slope over all samples, so one step of an allocator does
  // not decide alone.
  bool Check(const MemoryLimits& limits) const;

 private:
  const char* step_;
  int steps_ = -1;
  Figures level_;
  Figures last_;
  Trend privateBytes_;
  Trend heapBytes_;
};

}  // namespace tessaro
