// Soak of the real panel under Wine. The panel starts on a store of GROUPS
// groups of LINKS links (default 20 of 50) and 10 folder buttons, with
// delayed icon creation, and goes through ROUNDS rounds: the configuration
// program's Apply and the panel's Refresh, the delayed links made, a folder
// menu and one of its submenus opened and closed, and a clipboard capture
// into a note file; then CYCLES auto-hide cycles. After a warm-up (which
// fills what is kept for the whole run) every round and cycle is measured:
// each handle count, ours and the process's, must end at its level exactly,
// private bytes must grow by less than 1 KB a round or cycle, and the bytes
// in the process's heaps by less than 256: a leak of 1 KB per rebuild fails.
// Private bytes move by whole pages (and under emulation with the emulator's
// own memory); the heaps' bytes count to the byte. LEAK bytes kept on
// purpose after each round show that the limits catch a leak.
// Usage: panel_soak ROUNDS CYCLES [GROUPS LINKS [LEAK]]   (exit code 0: held flat)

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "tests/soak/soak_figures.h"
#include "tests/soak/soak_panel.h"
#include "tests/wine/shell_temp_folder.h"

namespace {

using namespace tessaro;

constexpr int kWarmUpRounds = 3;
constexpr MemoryLimits kLimits{.privateBytes = 1024, .heapBytes = 256};  // per round or cycle

// Runs the soak; false when a step did not happen or a figure grew.
bool Soak(PanelSoak& soak, int rounds, int cycles, int leak) {
  if (!soak.Start()) return false;
  std::vector<std::string> leaked;
  Meter meter;
  int n = 0;
  for (; n < kWarmUpRounds; ++n) {
    if (!soak.Round(n)) return false;
    meter.Measure();
  }
  FigureSeries roundSeries("round");
  roundSeries.Add(meter.Measure());
  for (; n < rounds; ++n) {
    if (!soak.Round(n)) return false;
    if (leak > 0) leaked.emplace_back(leak, 'x');
    roundSeries.Add(meter.Measure());
  }
  soak.AutoHideCycle();
  FigureSeries cycleSeries("cycle");
  cycleSeries.Add(meter.Measure());
  for (int i = 0; i < cycles; ++i) {
    soak.AutoHideCycle();
    cycleSeries.Add(meter.Measure());
  }
  std::printf("%d rounds after %d to warm up:\n", rounds - kWarmUpRounds, kWarmUpRounds);
  const bool roundsHeld = roundSeries.Check(kLimits);
  std::printf("%d auto-hide cycles after 1 to warm up:\n", cycles);
  const bool cyclesHeld = cycleSeries.Check(kLimits);
  return roundsHeld && cyclesHeld;
}

int Argument(int argc, wchar_t** argv, int index, int fallback) {
  return argc > index ? _wtoi(argv[index]) : fallback;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int rounds = Argument(argc, argv, 1, 50);
  const int cycles = Argument(argc, argv, 2, 500);
  SoakShape shape;
  shape.groups = Argument(argc, argv, 3, shape.groups);
  shape.links = Argument(argc, argv, 4, shape.links);
  const int leak = Argument(argc, argv, 5, 0);
  if (rounds < kWarmUpRounds + 2 || cycles < 2 || shape.groups < 1 || shape.links < 0 || leak < 0) {
    std::printf("usage: panel_soak ROUNDS CYCLES [GROUPS LINKS [LEAK]]; at least %d rounds and 2 cycles\n",
                kWarmUpRounds + 2);
    return 2;
  }
  std::printf("%d groups of %d links, %d folder buttons\n", shape.groups, shape.links, shape.folders);
  const ShellTempFolder root;
  MakeFolderTrees(root.Path(), shape.folders);
  const std::string noteFile = root.Write("clipboard.txt", "");
  SeedStore(shape, root.Path(), noteFile);
  SetCursorPos(600, 300);  // away from the panel
  try {
    PanelProgram program;
    PanelSoak soak(program, shape, noteFile);
    const bool held = Soak(soak, rounds, cycles, leak);
    std::printf("%s\n", held ? "held flat" : "FAILED");
    return held ? 0 : 1;
  } catch (const TessaroError& error) {
    std::printf("error: %s\n", error.what());
    return 1;
  }
}
