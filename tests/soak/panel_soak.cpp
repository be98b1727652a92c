// Soak of the real panel under Wine: the panel is built on a store of 20
// groups of 50 links and 10 folder buttons, then rebuilt by Refresh and
// opened and collapsed by its auto-hide timer again and again. Afterwards
// the live handles of every kind (counted by our own owners, since
// GetGuiResources answers 0 under Wine) must be back at their level after
// the first round, and private memory within 1 MB of it.
// Usage: panel_soak REBUILDS CYCLES   (exit code 0: held flat)

#include <windows.h>
// psapi.h needs windows.h first.
#include <psapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "common/shell/win32/pidl.h"
#include "common/store/settings_operations.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"
#include "common/ui/win32/gdi_handles.h"
#include "panel/win32/panel_program.h"

namespace {

using namespace tessaro;

struct Live {
  long windows, icons, bitmaps, menus, fonts, brushes, memoryDcs, windowDcs, paints, selected, kernel, finds,
      keys, pidls;
  bool operator==(const Live&) const = default;
};

Live Count() {
  return {WindowHandle::LiveCount(),   IconHandle::LiveCount(),   BitmapHandle::LiveCount(),
          MenuHandle::LiveCount(),     FontHandle::LiveCount(),   BrushHandle::LiveCount(),
          MemoryDc::LiveCount(),       WindowDc::LiveCount(),     PaintSession::LiveCount(),
          SelectedObject::LiveCount(), KernelHandle::LiveCount(), FindHandle::LiveCount(),
          KeyHandle::LiveCount(),      PidlHandle::LiveCount()};
}

void Print(const char* when, const Live& l, SIZE_T privateBytes) {
  std::printf(
      "%s: windows %ld, icons %ld, bitmaps %ld, menus %ld, fonts %ld, brushes %ld, memory DCs %ld, "
      "window DCs %ld, paints %ld, selected %ld, kernel %ld, finds %ld, keys %ld, item lists %ld; "
      "private memory %.2f MB\n",
      when, l.windows, l.icons, l.bitmaps, l.menus, l.fonts, l.brushes, l.memoryDcs, l.windowDcs, l.paints,
      l.selected, l.kernel, l.finds, l.keys, l.pidls, static_cast<double>(privateBytes) / (1024.0 * 1024.0));
}

SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                       sizeof(counters));
  // Wine reports the process's private bytes as its page-file use.
  return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

// The store the panel starts from: links to programs every Windows has.
void SeedStore() {
  RegistryKeyTree registry;
  PanelSettings s = PanelDefaults();
  s.AutoHidePanel = true;
  s.ShowPanelOnMouseMove = true;
  s.AutoHideDelay = 0;
  s.DelayCreate = false;
  StoredLists lists;
  for (int f = 1; f <= 10; ++f) lists.folders.push_back({"Folder " + std::to_string(f), "C:\\windows"});
  const char* const programs[] = {"C:\\windows\\notepad.exe", "C:\\windows\\regedit.exe",
                                  "C:\\windows\\system32\\cmd.exe", "C:\\windows\\system32\\calc.exe"};
  for (int g = 1; g <= 20; ++g) {
    StoredGroup group{"Group " + std::to_string(g), "Group " + std::to_string(g), {}};
    for (int k = 0; k < 50; ++k) group.links.push_back({"Link " + std::to_string(k), programs[k % 4]});
    lists.groups.push_back(group);
  }
  SaveAll(registry, s, lists, true, "C:\\");
  SaveLists(registry, s, lists, 0, "C:\\");
}

void Drain(Win32Ui& ui) {
  ui.application().ProcessMessages();
}

// One auto-hide cycle: a mouse move opens the stub, the next arms the timer,
// and its tick (the cursor is elsewhere) collapses the panel again.
void AutoHideCycle(PanelProgram& program) {
  Form& form = program.panel().form();
  form.RaiseMouseMove(0, 5, 5);
  form.RaiseMouseMove(0, 5, 5);
  if (Timer* timer = program.panel().AutoHideTimer()) timer->Tick();
  Drain(program.ui());
}

void Refresh(PanelProgram& program) {
  program.panel().menu().MenuItemRefresh.Click();
  Drain(program.ui());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int rebuilds = argc > 1 ? _wtoi(argv[1]) : 50;
  const int cycles = argc > 2 ? _wtoi(argv[2]) : 500;
  SeedStore();
  SetCursorPos(600, 300);  // away from the panel
  PanelProgram program;
  Drain(program.ui());
  // A first round of each fills what is kept for the whole run.
  Refresh(program);
  AutoHideCycle(program);
  const Live before = Count();
  const SIZE_T memoryBefore = PrivateBytes();
  Print("baseline", before, memoryBefore);
  for (int i = 0; i < rebuilds; ++i) Refresh(program);
  Print("after the rebuilds", Count(), PrivateBytes());
  for (int i = 0; i < cycles; ++i) AutoHideCycle(program);
  const Live after = Count();
  const SIZE_T memoryAfter = PrivateBytes();
  Print("after the auto-hide cycles", after, memoryAfter);
  std::printf("%d rebuilds, %d auto-hide cycles\n", rebuilds, cycles);
  const bool flat = after == before && memoryAfter <= memoryBefore + 1024 * 1024;
  std::printf("%s\n", flat ? "held flat" : "GREW");
  return flat ? 0 : 1;
}
