// Folder menu: reading a tree of 10,000 entries in 1,000 folders into the
// menu model and showing its first pop-up, against a bare FindFirstFileW walk
// of the same tree in the same run. Prints the medians of several rounds,
// their ratio (goal: at most 1.3) and the model's bytes per entry.

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "bench/bench_tree.h"
#include "common/base/win32/wide.h"
#include "common/ui/win32/popup_menu.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/strips/folder_popup.h"
#include "panel/strips/folder_tree.h"
#include "panel/strips/win32/folder_collation.h"
#include "panel/strips/win32/folder_lister.h"

namespace {

using tessaro::FolderPopup;
using tessaro::FolderTree;
using tessaro::bench::Clock;
using tessaro::bench::Median;
using tessaro::bench::Milliseconds;
using tessaro::bench::RawWalk;

constexpr int kRounds = 7;

}  // namespace

int wmain() {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring root =
      std::wstring(temp) + L"tessaro-folder-bench-" + std::to_wstring(GetCurrentProcessId());
  tessaro::bench::MakeTree(root, 10);
  const std::string folder = tessaro::FromWide(root) + "\\";

  tessaro::Win32Ui ui("Folder bench");
  tessaro::Win32FolderLister lister;
  tessaro::Win32NameCollation collation;

  const long entries = RawWalk(root);  // also warms the caches
  std::vector<double> raw, model, popup;
  std::size_t bytes = 0;
  std::size_t modelEntries = 0;
  long menusPerShow = 0;
  for (int round = 0; round < kRounds; ++round) {
    auto start = Clock::now();
    const long walked = RawWalk(root);
    raw.push_back(Milliseconds(Clock::now() - start));
    if (walked != entries) std::printf("walk counted %ld entries, expected %ld\n", walked, entries);

    start = Clock::now();
    FolderTree tree = FolderTree::Read(folder, lister, collation);
    model.push_back(Milliseconds(Clock::now() - start));
    bytes = tree.MemoryBytes();
    modelEntries = tree.size() - 1;

    // The pop-up closes on an Escape key queued before it opens.
    start = Clock::now();
    FolderPopup menu("Bench", folder, std::move(tree), {}, [](tessaro::MenuItem&) {});
    const long filledBefore = tessaro::NativeMenusFilled();
    PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
    ui.ShowPopupMenu(menu.menu(), {100, 100});
    popup.push_back(Milliseconds(Clock::now() - start));
    menusPerShow = tessaro::NativeMenusFilled() - filledBefore;
  }

  const double rawMs = Median(raw);
  const double modelMs = Median(model);
  const double popupMs = Median(popup);
  std::printf("tree: %ld entries (model: %zu)\n", entries, modelEntries);
  std::printf("raw FindFirstFileW walk:   %8.2f ms\n", rawMs);
  std::printf("read into the model:       %8.2f ms\n", modelMs);
  std::printf("build and show the pop-up: %8.2f ms (native menus filled: %ld)\n", popupMs, menusPerShow);
  std::printf("ratio (model + pop-up) / raw: %.2f (goal <= 1.3)\n", (modelMs + popupMs) / rawMs);
  std::printf("model: %zu bytes, %.1f bytes per entry\n", bytes,
              modelEntries ? static_cast<double>(bytes) / static_cast<double>(modelEntries) : 0.0);

  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(root), ignored);
  return 0;
}
