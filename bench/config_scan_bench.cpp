// The configuration program's "add links to files from folder tree" scan on
// a tree of 30,000 programs: the real Icons page, with its Win32 windows and
// directory search, adds every program to a group's list of links, against
// a bare FindFirstFileW walk of the same tree in the same run. Prints the
// medians of several rounds, their ratio (limit: 1.5) and the longest time
// the window took to answer a message during a scan (limit: 100 ms).
//
// What the window itself costs is shown by a second floor: the walk plus the
// same rows put into a bare list box of the same size, a batch at a time with
// its drawing held, as the page does.
//
// The answer time is measured from outside the scan: a second thread sends
// the window WM_NULL every few milliseconds and times how long each takes to
// come back. A sent message is handled only when the scan lets the window's
// messages run, so the longest wait is the longest the window stood still.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "bench/bench_tree.h"
#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/wide.h"
#include "common/lang/win32/win32_lang_source.h"
#include "common/ui/win32/win32_ui.h"
#include "config/controls/win32/win32_file_search.h"
#include "config/icons_page.h"

namespace {

using tessaro::bench::Clock;
using tessaro::bench::Median;
using tessaro::bench::Milliseconds;
using namespace tessaro;

constexpr int kTopFolders = 30;
constexpr int kSubFolders = 9;
constexpr int kFilesEach = 100;  // 30 * 10 folders of 100 programs: 30,000
constexpr int kPrograms = kTopFolders * (kSubFolders + 1) * kFilesEach;
constexpr int kRounds = 3;
constexpr double kRatioLimit = 1.5;
constexpr double kGapLimitMs = 100;

// Answers the tree's folder at once, as if the person had chosen it.
class ChosenFolder : public FolderBrowser {
 public:
  explicit ChosenFolder(std::string folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Browse(const Request&, const Events&) override { return folder_; }
  std::string CurrentDirectory() override { return folder_; }

 private:
  std::string folder_;
};

// Sends WM_NULL to a window until stopped, keeping the longest round trip.
struct AnswerProbe {
  HWND window = nullptr;
  std::atomic<bool> stop{false};
  std::atomic<long long> longestMicros{0};
  long sent = 0;
};

DWORD WINAPI ProbeAnswers(LPVOID parameter) {
  auto& probe = *static_cast<AnswerProbe*>(parameter);
  while (!probe.stop) {
    const Clock::time_point start = Clock::now();
    DWORD_PTR result = 0;
    SendMessageTimeoutW(probe.window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
    const auto micros = static_cast<long long>(Milliseconds(Clock::now() - start) * 1000);
    probe.longestMicros = std::max(probe.longestMicros.load(), micros);
    ++probe.sent;
    Sleep(5);
  }
  return 0;
}

// The rows the page's real list boxes hold: the most of any of them.
int MostRowsShown(HWND page) {
  int most = 0;
  for (HWND box = FindWindowExW(page, nullptr, L"LISTBOX", nullptr); box;
       box = FindWindowExW(page, box, L"LISTBOX", nullptr)) {
    most = std::max(most, static_cast<int>(SendMessageW(box, LB_GETCOUNT, 0, 0)));
  }
  return most;
}

// Puts rows into a new bare list box a batch at a time, drawing held during
// each batch; returns the milliseconds taken.
double FillBareListBox(HWND parent, const std::vector<std::wstring>& rows) {
  constexpr std::size_t kBatch = 150;
  const HWND box = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                                   WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_USETABSTOPS |
                                       LBS_NOINTEGRALHEIGHT,
                                   124, 60, 251, 196, parent, nullptr, nullptr, nullptr);
  const Clock::time_point start = Clock::now();
  for (std::size_t first = 0; first < rows.size(); first += kBatch) {
    SendMessageW(box, WM_SETREDRAW, FALSE, 0);
    for (std::size_t row = first; row < std::min(rows.size(), first + kBatch); ++row) {
      SendMessageW(box, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(rows[row].c_str()));
    }
    SendMessageW(box, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box, nullptr, TRUE);
    UpdateWindow(box);
  }
  const double ms = Milliseconds(Clock::now() - start);
  DestroyWindow(box);
  return ms;
}

struct ScanRound {
  double ms = 0;
  double longestGapMs = 0;
  long probes = 0;
  std::size_t links = 0;
  int rowsShown = 0;
  std::vector<std::wstring> rows;
};

}  // namespace

int wmain() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring root = std::wstring(temp) + L"config_scan_bench_" + std::to_wstring(GetCurrentProcessId());
  std::printf("making %d programs in %d folders...\n", kPrograms, kTopFolders * (kSubFolders + 1));
  std::fflush(stdout);
  bench::MakeProgramTree(root, kTopFolders, kSubFolders, kFilesEach);
  const long entries = bench::RawWalk(root);
  std::printf("tree: %ld entries\n", entries);

  Win32Ui ui("Scan bench");
  const std::unique_ptr<Form> window = ui.CreateForm(
      {.caption = "Scan bench", .left = 0, .top = 0, .width = 400, .height = 300, .visible = true});
  const HWND windowHandle = Win32Ui::WindowOf(*window);
  Win32LangSource langSource;
  Win32AnsiCodec codec;
  const TLang lang(langSource, codec);
  ChosenFolder folderBrowser(FromWide(root));
  Win32FileSearch fileSearch;
  ConfigState state;
  state.lists.groups = {StoredGroup{.name = "Programs", .hint = "Programs", .links = {}}};

  const auto scan = [&] {
    IconsPage page(EditorEnv{.ui = ui,
                             .window = *window,
                             .lang = lang,
                             .state = state,
                             .owner = reinterpret_cast<ShellWindow>(windowHandle),
                             .folderBrowser = folderBrowser,
                             .fileSearch = fileSearch},
                   *window);
    page.Fill();
    ui.application().ProcessMessages();
    AnswerProbe probe;
    probe.window = windowHandle;
    const HANDLE thread = CreateThread(nullptr, 0, ProbeAnswers, &probe, 0, nullptr);
    const Clock::time_point start = Clock::now();
    page.SBFolderClick();
    ScanRound round;
    round.ms = Milliseconds(Clock::now() - start);
    probe.stop = true;
    // The probe's last message may be waiting for the window.
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
      ui.application().ProcessMessages();
      Sleep(1);
    }
    CloseHandle(thread);
    round.longestGapMs = static_cast<double>(probe.longestMicros.load()) / 1000;
    round.probes = probe.sent;
    round.links = page.groups.Groups[0].Paths.size();
    round.rowsShown = MostRowsShown(windowHandle);
    for (const std::string& row : page.LBItems->items()) round.rows.push_back(ToWide(row));
    return round;
  };

  std::vector<double> walks;
  std::vector<double> scans;
  std::vector<double> filled;
  double longestGap = 0;
  bool complete = true;
  for (int r = 0; r < kRounds; ++r) {
    const Clock::time_point start = Clock::now();
    bench::RawWalk(root);
    walks.push_back(Milliseconds(Clock::now() - start));
    const ScanRound round = scan();
    scans.push_back(round.ms);
    filled.push_back(walks.back() + FillBareListBox(windowHandle, round.rows));
    longestGap = std::max(longestGap, round.longestGapMs);
    complete = complete && round.links == static_cast<std::size_t>(kPrograms) && round.rowsShown == kPrograms;
    std::printf("round %d: walk %.0f ms, walk + bare list box %.0f ms, scan %.0f ms, %lu links, %d rows in the window, "
                "%ld probes, longest answer %.1f ms\n",
                r + 1, walks.back(), filled.back(), round.ms, static_cast<unsigned long>(round.links), round.rowsShown, round.probes,
                round.longestGapMs);
    std::fflush(stdout);
  }
  bench::RemoveTree(root);

  const double walk = Median(walks);
  const double scanned = Median(scans);
  const double ratio = scanned / walk;
  std::printf("floor: bare FindFirstFileW walk of %ld entries: %.0f ms (median of %d)\n", entries, walk, kRounds);
  std::printf("scan adding %d programs as links: %.0f ms (median of %d)\n", kPrograms, scanned, kRounds);
  std::printf("scan/walk ratio: %.2f (limit %.1f)%s\n", ratio, kRatioLimit, ratio <= kRatioLimit ? "" : " MISSED");
  const double fill = Median(filled);
  std::printf("floor 2: the walk plus the same rows put into a bare list box: %.0f ms (median of %d)\n", fill, kRounds);
  std::printf("scan/(walk + bare list box) ratio: %.2f (limit %.1f)%s\n", scanned / fill, kRatioLimit,
              scanned / fill <= kRatioLimit ? "" : " MISSED");
  std::printf("longest answer during a scan: %.1f ms (limit %.0f ms)%s\n", longestGap, kGapLimitMs,
              longestGap <= kGapLimitMs ? "" : " MISSED");
  if (!complete) std::printf("MISSED: a scan did not show every program as a row\n");
  return 0;
}
