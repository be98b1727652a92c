// Folder menus end to end, idle cost and memory of the real panel.
//
// A folder button of tessaro.exe is clicked with real mouse input in the Wine
// desktop and the time runs until the menu window (#32768) is visible; each
// run starts the panel afresh, gives it the time to settle and opens it first.
// It is compared with a bare FindFirstFileW walk of the same tree, for a tree
// of 10,000 entries in 1,000 folders and one of 50,000 entries; each result
// is the median of the per-pair ratios. Then, with 1,000 links in 4 groups
// and the 10,000-entry menu built, the panel's CPU time while it sits
// collapsed and open, and its private memory against a bare window's (limit:
// 7 MB above it), with what the links and the menu each add.
//
//   folder_click_bench.exe DIST_DIR [idle]   (tessaro.exe from DIST_DIR,
//                                             bare_window_target.exe from beside this program;
//                                             "idle" measures idle CPU and memory only)

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/bench_stats.h"
#include "bench/bench_tree.h"

namespace {

using namespace tessaro::bench;

constexpr int kPairs = 10;
constexpr double kTimeoutMs = 60000;
constexpr double kIdleMs = 5000;
const wchar_t* const kStoreKey = L"Software\\Orvenset\\Tessaro";
const wchar_t* const kButton = L"Bench";

void SetText(const std::wstring& section, const std::wstring& name, const std::wstring& value) {
  const std::wstring key = std::wstring(kStoreKey) + L"\\" + section;
  RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// A store whose panel stays open once clicked, with one folder button
// ("Bench") on folder and groups x linksEach links to files of folder.
void SeedStore(const std::wstring& folder, int groups, int linksEach) {
  RegDeleteTreeW(HKEY_CURRENT_USER, kStoreKey);
  SetText(L"Appearance", L"ShowPanelOnMouseMove", L"0");
  SetText(L"Appearance", L"AutoHidePanel", L"0");
  for (const wchar_t* flag : {L"Start_menu", L"Desktop_menu", L"Favorites_menu", L"Personal_menu", L"Recent_menu",
                              L"Templates_menu", L"Disk_A_menu", L"Disk_B_menu"}) {
    SetText(L"Dirs", flag, L"0");
  }
  SetText(L"Dirs", L"NumDirs", L"1");
  SetText(L"Dirs", L"Nam1", kButton);
  SetText(L"Dirs", L"Dir1", folder);
  SetText(L"Groups", L"NumGroups", std::to_wstring(groups));
  for (int g = 1; g <= groups; ++g) {
    const std::wstring section = L"Groups\\Group" + std::to_wstring(g);
    SetText(section, L"Name", L"Group " + std::to_wstring(g));
    SetText(section, L"Hint", L"Group " + std::to_wstring(g));
    SetText(section, L"NumItems", std::to_wstring(linksEach));
    for (int k = 1; k <= linksEach; ++k) {
      const std::wstring file = folder + L"\\Folder " + std::to_wstring(g % 10) + L"\\Sub " +
                                std::to_wstring(k % 99) + L"\\Document " + std::to_wstring(k % 9) +
                                (k % 9 % 3 == 0 ? L".lnk" : L".txt");
      SetText(section, L"Nam" + std::to_wstring(k), L"Link " + std::to_wstring(k));
      SetText(section, L"Item" + std::to_wstring(k), file);
    }
  }
}

// A shown pop-up menu window; hidden ones of other programs may come first.
HWND VisibleMenu() {
  HWND menu = nullptr;
  while ((menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) != nullptr) {
    if (IsWindowVisible(menu)) return menu;
  }
  return nullptr;
}

// The panel, started and settled: its window shown and no CPU used for a while.
class Panel {
 public:
  explicit Panel(const std::wstring& exe) : program_(exe, L"TessaroForm") {
    ok_ = program_.started() &&
          WaitFor([&] { return (form_ = program_.Window()) != nullptr; }, kTimeoutMs) &&
          program_.WaitUntilQuiet(700, kTimeoutMs);
  }
  bool ok() const { return ok_; }
  const Program& program() const { return program_; }

  // A click on the stub; true once the panel is open.
  bool Open() {
    RECT r;
    GetWindowRect(form_, &r);
    ClickAt({r.left + 5, (r.top + r.bottom) / 2});
    const bool open = WaitFor(
        [&] {
          GetWindowRect(form_, &r);
          return r.right - r.left > 10;
        },
        kTimeoutMs);
    // The cursor leaves the panel, so no hint pops up where the next click goes.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
    return open && program_.WaitUntilQuiet(300, kTimeoutMs);
  }

  // Clicks the folder button and answers the ms until its menu shows
  // (negative when it does not); closes the menu again.
  double ClickFolderButton() {
    const HWND button = FindButton();
    RECT r;
    if (!button || !GetWindowRect(button, &r)) {
      std::printf("the folder button was not found\n");
      return -1;
    }
    const double start = Now();
    ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    const bool shown = WaitFor([] { return VisibleMenu() != nullptr; }, kTimeoutMs);
    const double elapsed = Now() - start;
    if (!shown) {
      wchar_t cls[64] = {};
      GetClassNameW(GetForegroundWindow(), cls, 64);
      std::printf("no menu after the click at %ld,%ld; the foreground window is a %ls\n", (r.left + r.right) / 2,
                  (r.top + r.bottom) / 2, cls);
    }
    PressKey(VK_ESCAPE);
    WaitFor([] { return VisibleMenu() == nullptr; }, kTimeoutMs);
    return shown ? elapsed : -1;
  }

 private:
  HWND FindButton() const {
    HWND found = nullptr;
    EnumChildWindows(form_, MatchButton, reinterpret_cast<LPARAM>(&found));
    return found;
  }
  // A named callback: a lambda is not a stdcall function on 32-bit Windows.
  static BOOL CALLBACK MatchButton(HWND child, LPARAM param) {
    wchar_t text[64] = {};
    GetWindowTextW(child, text, 64);
    if (!IsWindowVisible(child) || wcscmp(text, kButton) != 0) return TRUE;
    *reinterpret_cast<HWND*>(param) = child;
    return FALSE;
  }

  Program program_;
  HWND form_ = nullptr;
  bool ok_ = false;
};

// Clicks against walks for one tree; false when a run failed.
bool CompareClicks(const std::wstring& exe, const std::wstring& tree, long entries) {
  SeedStore(tree, 0, 0);
  std::vector<double> clicks, walks, ratios;
  for (int i = 0; i < kPairs; ++i) {
    const double start = Now();
    const long walked = RawWalk(tree);
    const double walk = Now() - start;
    double click = -1;
    DWORD guiObjects = 0;
    {
      // A person clicks a while after the panel started: here after three
      // walks' time, by which the background read of the folder is done.
      SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
      Panel panel(exe);
      Sleep(static_cast<DWORD>(3 * walk));
      if (!panel.ok()) {
        std::printf("the panel did not show or settle\n");
      } else if (!panel.Open()) {
        std::printf("the panel did not open at a click on its stub\n");
      } else {
        click = panel.ClickFolderButton();
        guiObjects = panel.program().GuiObjects();
      }
    }
    if (click < 0 || walked != entries) {
      std::printf("tree of %ld: run %d failed (click %.1f ms, walk found %ld)\n", entries, i + 1, click, walked);
      return false;
    }
    clicks.push_back(click);
    walks.push_back(walk);
    ratios.push_back(click / walk);
    std::printf("tree of %ld pair %2d: click to menu %7.1f ms  walk %7.1f ms  ratio %.3f  USER objects %s\n",
                entries, i + 1, click, walk, click / walk,
                guiObjects ? std::to_string(guiObjects).c_str() : "(not reported here)");
  }
  const double ratio = Median(ratios);
  std::printf("tree of %ld: median click to menu %.1f ms, median walk %.1f ms\n", entries, Median(clicks),
              Median(walks));
  std::printf("folder menu ratio, %ld entries (median of %d pairs): %.3f (floor 1.0, limit 1.30) %s\n\n", entries,
              kPairs, ratio, ratio <= 1.3 ? "OK" : "OVER");
  return true;
}

double CpuWhileIdle(const Program& program) {
  const double before = program.CpuMs();
  Sleep(static_cast<DWORD>(kIdleMs));
  return program.CpuMs() - before;
}

double Megabytes(SIZE_T bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The private memory of the panel with the store as seeded, started, opened
// and settled; negative when it did not start or open.
double OpenPanelMb(const std::wstring& exe) {
  Panel panel(exe);
  if (!panel.ok() || !panel.Open()) return -1;
  return Megabytes(panel.program().PrivateBytes());
}

// Idle CPU and private memory with 1,000 links and the built 10k menu; what
// the links and the menu each add is measured on the way.
bool IdleAndMemory(const std::wstring& exe, const std::wstring& bareExe, const std::wstring& tree) {
  SeedStore(tree, 0, 0);
  const double noLinksMb = OpenPanelMb(exe);
  if (noLinksMb < 0) return false;
  SeedStore(tree, 4, 250);  // few groups, so the folder button stays on the screen
  Panel panel(exe);
  if (!panel.ok()) return false;
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
  const double collapsedCpu = CpuWhileIdle(panel.program());
  if (!panel.Open()) return false;
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
  const double openCpu = CpuWhileIdle(panel.program());
  const double linksMb = Megabytes(panel.program().PrivateBytes());
  const double linksCommittedMb = Megabytes(panel.program().CommittedPrivateBytes());
  if (panel.ClickFolderButton() < 0) return false;
  panel.program().WaitUntilQuiet(700, kTimeoutMs);
  const double panelMb = Megabytes(panel.program().PrivateBytes());
  const double panelCommittedMb = Megabytes(panel.program().CommittedPrivateBytes());

  Program bare(bareExe, L"BareBenchWindow");
  if (!WaitFor([&] { return bare.Window() != nullptr; }, kTimeoutMs) || !bare.WaitUntilQuiet(700, kTimeoutMs)) {
    return false;
  }
  const double bareMb = Megabytes(bare.PrivateBytes());
  const double bareCommittedMb = Megabytes(bare.CommittedPrivateBytes());
  const double aboveMb = panelMb - bareMb;
  const double committedAboveMb = panelCommittedMb - bareCommittedMb;
  std::printf("idle, collapsed: %.1f ms CPU in %.0f s (floor 0)\n", collapsedCpu, kIdleMs / 1000);
  std::printf("idle, open and untouched: %.1f ms CPU in %.0f s (floor 0)\n", openCpu, kIdleMs / 1000);
  std::printf("private memory: bare window %.2f MB, open panel without links %.2f MB, with 1,000 links %.2f MB"
              " (%.2f KB per link), and the 10k menu built %.2f MB (the menu %.2f MB)\n",
              bareMb, noLinksMb, linksMb, (linksMb - noLinksMb) * 1024.0 / 1000.0, panelMb, panelMb - linksMb);
  std::printf("private memory with 1,000 links and the 10k menu built: ratio to the bare window %.2f,"
              " %.2f MB above it (floor 0, limit 7 MB) %s\n",
              panelMb / bareMb, aboveMb, aboveMb <= 7 ? "OK" : "OVER");
  std::printf("committed private memory: bare window %.2f MB, with 1,000 links %.2f MB, and the 10k menu built"
              " %.2f MB (the menu %.2f MB)\n",
              bareCommittedMb, linksCommittedMb, panelCommittedMb, panelCommittedMb - linksCommittedMb);
  std::printf("committed private memory with 1,000 links and the 10k menu built: ratio to the bare window %.2f,"
              " %.2f MB above it (floor 0, limit 7 MB) %s\n",
              panelCommittedMb / bareCommittedMb, committedAboveMb, committedAboveMb <= 7 ? "OK" : "OVER");
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: folder_click_bench DIST_DIR [idle]\n");
    return 2;
  }
  const std::wstring exe = DistFolder(argv[1]) + L"tessaro.exe";
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring root = std::wstring(temp) + L"tessaro-click-bench-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(root.c_str(), nullptr);
  const std::wstring small = root + L"\\Tree 10k";
  const std::wstring large = root + L"\\Tree 50k";
  const bool idleOnly = argc > 2 && wcscmp(argv[2], L"idle") == 0;
  MakeTree(small, 10);
  if (!idleOnly) MakeTree(large, 50);
  const long smallEntries = RawWalk(small);  // also warms the caches
  const long largeEntries = idleOnly ? 0 : RawWalk(large);

  const bool ok = (idleOnly || (CompareClicks(exe, small, smallEntries) && CompareClicks(exe, large, largeEntries))) &&
                  IdleAndMemory(exe, OwnFolder() + L"bare_window_target.exe", small);
  if (!ok) std::printf("stopped: the panel did not start, open or show its menu\n");

  RegDeleteTreeW(HKEY_CURRENT_USER, kStoreKey);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(root), ignored);
  return ok ? 0 : 1;
}
