// Large-store benchmark: 10,000 links in 100 groups (and 20 user folders).
//
// Apply: the configuration program's save (SaveAll, through the save
// journal) against a raw write of the same values: every key the save leaves
// created fresh once and every value set with RegSetValueExW.
// Reading: the configuration program's start-up read (settings,
// NeedRefresh = false, the lists, in one open of the store) against a raw
// enumeration of the same tree: every key opened, every value read with
// RegEnumValueW.
// The window: what the store adds to the configuration window's opening,
// from process start until its window is painted, answers messages and has
// shown each of its pages once (the Folders, Icons and Clipboard pages are
// made and filled when first shown): the time with the large store less the
// time with an empty one, against the same raw enumeration.
//
//   store_bench.exe DIST_DIR     (config.exe is taken from DIST_DIR)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/bench_programs.h"
#include "bench/bench_stats.h"
#include "common/store/panel_settings.h"
#include "common/store/settings_operations.h"
#include "common/store/store_reading.h"
#include "common/store/stored_lists.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_key_tree.h"

namespace {

using tessaro::KeyHandle;
using tessaro::bench::Median;
using tessaro::bench::Now;

constexpr int kGroups = 100;
constexpr int kLinksPerGroup = 100;
constexpr int kFolders = 20;
constexpr int kRuns = 7;
constexpr int kWindowRuns = 5;
constexpr double kReadLimit = 1.5;
constexpr double kWriteLimit = 2.5;
constexpr double kWindowLimit = 1.5;
// The bench's own base for the in-process figures; the window figure needs
// the real place the configuration program reads.
constexpr const wchar_t* kBenchBase = L"Software\\Orvenset\\TessaroStoreBench";
constexpr const wchar_t* kRealRoot = L"Software\\Orvenset\\Tessaro";
constexpr const char* kProgramDir = "C:\\Program Files\\Tessaro\\";

tessaro::StoredLists LargeLists() {
  tessaro::StoredLists lists;
  for (int f = 1; f <= kFolders; ++f) {
    lists.folders.push_back(
        {"Folder " + std::to_string(f), "C:\\Data\\Projects\\Folder " + std::to_string(f)});
  }
  for (int g = 1; g <= kGroups; ++g) {
    tessaro::StoredGroup group{"Group " + std::to_string(g), "Links of group " + std::to_string(g), {}};
    for (int k = 1; k <= kLinksPerGroup; ++k) {
      const std::string n = std::to_string(g) + "-" + std::to_string(k);
      group.links.push_back({"Link " + n, "C:\\Program Files\\Application " + n + "\\program" + n + ".exe"});
    }
    lists.groups.push_back(std::move(group));
  }
  return lists;
}

// One value as it lies in the tree.
struct RawValue {
  std::wstring name;
  DWORD type;
  std::vector<BYTE> data;
};
struct RawKey {
  std::wstring path;  // relative to the root
  std::vector<RawValue> values;
};

// Every key below and including path (relative to base), each with its
// values and their data, in enumeration order: the raw enumeration.
void Enumerate(HKEY base, const std::wstring& path, std::vector<RawKey>& keys) {
  HKEY raw = nullptr;
  if (RegOpenKeyExW(base, path.c_str(), 0, KEY_READ, &raw) != ERROR_SUCCESS) return;
  const KeyHandle key(raw);
  RawKey listed{path, {}};
  wchar_t name[16384];
  BYTE data[4096];
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = 16384;
    DWORD size = sizeof(data);
    DWORD type = 0;
    if (RegEnumValueW(key.get(), i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    listed.values.push_back({std::wstring(name, nameLength), type, std::vector<BYTE>(data, data + size)});
  }
  keys.push_back(std::move(listed));
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = 16384;
    if (RegEnumKeyExW(key.get(), i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      break;
    Enumerate(base, path + L"\\" + std::wstring(name, nameLength), keys);
  }
}

// The raw write: each key created fresh, each value set.
void WriteRaw(HKEY base, const std::vector<RawKey>& keys) {
  for (const RawKey& listed : keys) {
    HKEY raw = nullptr;
    if (RegCreateKeyExW(base, listed.path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr) !=
        ERROR_SUCCESS) {
      continue;
    }
    const KeyHandle key(raw);
    for (const RawValue& value : listed.values) {
      RegSetValueExW(key.get(), value.name.c_str(), 0, value.type, value.data.data(),
                     static_cast<DWORD>(value.data.size()));
    }
  }
}

std::size_t ValueCount(const std::vector<RawKey>& keys) {
  std::size_t count = 0;
  for (const RawKey& key : keys) count += key.values.size();
  return count;
}

// Runs measured and floor alternately kRuns times; prints the medians and
// the median of the per-pair ratios against the limit.
void Compare(const char* what, const char* floorName, const std::function<double()>& measured,
             const std::function<double()>& floor, double limit) {
  std::vector<double> times, floors, ratios;
  for (int i = 0; i < kRuns; ++i) {
    const double t = measured();
    const double f = floor();
    times.push_back(t);
    floors.push_back(f);
    ratios.push_back(t / f);
  }
  const double ratio = Median(ratios);
  std::printf("%s: median %.1f ms, %s median %.1f ms\n", what, Median(times), floorName, Median(floors));
  std::printf("%s ratio (median of %d pairs): %.3f (floor 1.0 = %s, limit %.2f) %s\n\n", what, kRuns, ratio,
              floorName, limit, ratio <= limit ? "OK" : "MISSED");
}

double Timed(const std::function<void()>& work) {
  const double start = Now();
  work();
  return Now() - start;
}

// Process start until config's window is painted, its message loop answers
// and each page has been shown (every page made and filled); negative on
// failure. `painted` gets the time of the first paint.
double WindowOpen(const std::wstring& exe, COLORREF desktop, double& painted) {
  tessaro::bench::Program program(exe, L"TessaroForm");
  if (!program.started()) return -1;
  HWND window = nullptr;
  const bool shown = tessaro::bench::WaitFor(
      [&] {
        window = program.Window();
        RECT r;
        if (!window || !GetWindowRect(window, &r)) return false;
        HDC screen = GetDC(nullptr);
        const COLORREF color = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        ReleaseDC(nullptr, screen);
        return color != desktop;
      },
      60000);
  if (!shown) return -1;
  painted = Now() - program.startedAt();
  if (!tessaro::bench::ShowConfigPages(window, {L"Folders", L"Icons", L"Clipboard", L"Appearance"})) return -1;
  return Now() - program.startedAt();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: store_bench DIST_DIR\n");
    return 2;
  }
  const std::wstring config = tessaro::bench::DistFolder(argv[1]) + L"config.exe";
  const tessaro::StoredLists lists = LargeLists();
  const tessaro::PanelSettings settings = tessaro::ConfigDefaults();
  std::printf("store: %d links in %d groups, %d user folders\n", kGroups * kLinksPerGroup, kGroups, kFolders);

  RegDeleteTreeW(HKEY_CURRENT_USER, kBenchBase);
  HKEY rawBase = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, kBenchBase, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &rawBase, nullptr);
  const KeyHandle base(rawBase);
  tessaro::RegistryKeyTree tree(base.get());
  tessaro::SaveAll(tree, settings, lists, false, kProgramDir);
  std::vector<RawKey> keys;
  Enumerate(base.get(), kRealRoot, keys);
  std::printf("tree: %zu keys, %zu values\n\n", keys.size(), ValueCount(keys));

  const auto rawEnumeration = [&] {
    return Timed([&] {
      std::vector<RawKey> listed;
      Enumerate(base.get(), kRealRoot, listed);
    });
  };
  Compare(
      "read (config start-up read)", "raw enumeration",
      [&] {
        return Timed([&] {
          tessaro::PanelSettings read = tessaro::ConfigDefaults();
          tessaro::StoredLists readLists;
          tessaro::StoreReading reading(tree);
          reading.Settings(read);
          reading.ClearNeedRefresh();
          reading.ConfigLists(readLists);
        });
      },
      rawEnumeration, kReadLimit);

  Compare(
      "apply (SaveAll with its journal)", "raw write",
      [&] { return Timed([&] { tessaro::SaveAll(tree, settings, lists, false, kProgramDir); }); },
      [&] {
        // The save replaces what is stored: the raw write starts from no tree.
        RegDeleteTreeW(base.get(), kRealRoot);
        return Timed([&] { WriteRaw(base.get(), keys); });
      },
      kWriteLimit);

  // The window, on the real store place of this prefix. The bench's own tree
  // goes first: the registry holds only the store the window reads.
  RegDeleteTreeW(HKEY_CURRENT_USER, kBenchBase);
  RegDeleteTreeW(HKEY_CURRENT_USER, kRealRoot);
  HDC screen = GetDC(nullptr);
  const COLORREF desktop = GetPixel(screen, 512, 300);
  ReleaseDC(nullptr, screen);
  // All starts on the empty store first, then all on the large one, so that
  // no start follows a rewrite of the whole store.
  std::vector<double> empty, large, floors;
  std::vector<double> emptyPainted(kWindowRuns), largePainted(kWindowRuns);
  for (int i = 0; i < kWindowRuns; ++i) empty.push_back(WindowOpen(config, desktop, emptyPainted[i]));
  tessaro::RegistryKeyTree user;
  tessaro::SaveAll(user, settings, lists, false, kProgramDir);
  // Each start on the large store is followed by a raw enumeration of the
  // same tree, so that both meet the same load of the machine.
  for (int i = 0; i < kWindowRuns; ++i) {
    large.push_back(WindowOpen(config, desktop, largePainted[i]));
    floors.push_back(Timed([] {
      std::vector<RawKey> listed;
      Enumerate(HKEY_CURRENT_USER, kRealRoot, listed);
    }));
  }
  for (int i = 0; i < kWindowRuns; ++i) {
    std::printf(
        "window run %d: large store painted %.1f ms, ready %.1f ms; empty store painted %.1f ms, "
        "ready %.1f ms; raw enumeration %.1f ms\n",
        i + 1, largePainted[i], large[i], emptyPainted[i], empty[i], floors[i]);
  }
  if (*std::min_element(empty.begin(), empty.end()) < 0 ||
      *std::min_element(large.begin(), large.end()) < 0) {
    std::printf("window: a start failed\n");
  } else {
    const double added = Median(large) - Median(empty);
    const double ratio = added / Median(floors);
    std::printf("window: the large store adds %.1f ms (median %.1f less median %.1f) to the opening\n", added,
                Median(large), Median(empty));
    std::printf(
        "window opening, the store's share ratio (medians of %d): %.3f (floor 1.0 = raw enumeration, "
        "limit %.2f) %s\n",
        kWindowRuns, ratio, kWindowLimit, ratio <= kWindowLimit ? "OK" : "MISSED");
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, kRealRoot);
  RegDeleteTreeW(HKEY_CURRENT_USER, kBenchBase);
  return 0;
}
