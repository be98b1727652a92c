// Fast links: creating 1,000 link buttons in 20 groups, at once and from the
// delayed-creation timer, against only extracting the same 1,000 icons in
// the same run. Prints the medians of several rounds, the ratio of a first
// build (no pictures kept yet) to extraction (limit 1.3), the ratio of a
// rebuild of the unchanged links (a Refresh or the return from the
// configuration program) to the first build (limit 0.3), the longest stretch
// without message handling while the links are created (goal: at most
// 50 ms), and the private memory the 1,000 links take.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_stats.h"
#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/wide.h"
#include "common/lang/win32/win32_lang_source.h"
#include "common/shell/shell.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "common/ui/win32/win32_ui.h"
#include "panel/strips/group_list.h"
#include "panel/strips/win32/link_path_probe_win32.h"

namespace {

using tessaro::bench::Clock;
using tessaro::bench::Median;
using tessaro::bench::Milliseconds;
using namespace tessaro;

constexpr int kGroups = 20;
constexpr int kLinksEach = 50;
constexpr int kRounds = 3;

// Records the longest time between two moments the strips let messages run.
class GapMeter {
 public:
  void Start() {
    last_ = Clock::now();
    longest_ = 0;
  }
  void Mark() {
    const Clock::time_point now = Clock::now();
    longest_ = std::max(longest_, Milliseconds(now - last_));
    last_ = now;
  }
  double longest() const { return longest_; }

 private:
  Clock::time_point last_;
  double longest_ = 0;
};

// The Win32 application, marking every time messages are handled.
class MeteredApplication : public Application {
 public:
  MeteredApplication(Application& real, GapMeter& meter) : real_(real), meter_(meter) {}
  void Run(Form& mainForm) override { real_.Run(mainForm); }
  void ProcessMessages() override {
    meter_.Mark();
    real_.ProcessMessages();
    meter_.Mark();
  }
  void WaitForMessages() override { real_.WaitForMessages(); }
  void HideTaskbarButton() override { real_.HideTaskbarButton(); }
  void BringToFront() override { real_.BringToFront(); }

 private:
  Application& real_;
  GapMeter& meter_;
};

// The Win32 GUI with the metered application.
class MeteredUi : public Ui {
 public:
  MeteredUi(Win32Ui& real, GapMeter& meter) : real_(real), application_(real.application(), meter) {}
  std::unique_ptr<Form> CreateForm(const FormArgs& args) override { return real_.CreateForm(args); }
  std::unique_ptr<Timer> CreateTimer() override { return real_.CreateTimer(); }
  std::unique_ptr<Bitmap> CreateBitmap() override { return real_.CreateBitmap(); }
  std::unique_ptr<Bitmap> LoadBitmapResource(const std::string& name) override {
    return real_.LoadBitmapResource(name);
  }
  void ShowPopupMenu(MenuItem& menu, Point screenPoint) override { real_.ShowPopupMenu(menu, screenPoint); }
  Screen& screen() override { return real_.screen(); }
  Dialogs& dialogs() override { return real_.dialogs(); }
  Application& application() override { return application_; }
  CommandGuard& guard() override { return real_.guard(); }
  void AttachSystemPeer(Control& control, Form& parent) override { real_.AttachSystemPeer(control, parent); }

 protected:
  std::unique_ptr<FlatButton> NewFlatButton(Form& parent, const FlatButtonSetup& setup) override {
    return real_.CreateFlatButton(parent, setup);
  }

 private:
  Win32Ui& real_;
  MeteredApplication application_;
};

class BenchHost : public PanelHost {
 public:
  explicit BenchHost(Form& form) : form_(form) {}
  Form& PanelForm() override { return form_; }
  void SaveLists() override {}
  void BuildPanel() override {}
  void FormShow() override {}
  void ShowItemProperties(const std::string&) override {}
  void TellButtonLimit() override {}

 private:
  Form& form_;
};

// 1,000 link targets: documents of three kinds in a folder of the bench's own
// and a few programs of the system, in turn.
std::vector<std::string> MakeTargets() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"links_bench";
  CreateDirectoryW(folder.c_str(), nullptr);
  const wchar_t* const programs[] = {L"C:\\windows\\notepad.exe", L"C:\\windows\\regedit.exe",
                                     L"C:\\windows\\system32\\cmd.exe",
                                     L"C:\\windows\\system32\\winecfg.exe"};
  const wchar_t* const kinds[] = {L".txt", L".bat", L".ini"};
  std::vector<std::string> targets;
  for (int i = 0; i < kGroups * kLinksEach; ++i) {
    std::wstring path;
    if (i % 4 == 3) {
      path = programs[(i / 4) % 4];
    } else {
      path = folder + L"\\Item " + std::to_wstring(i) + kinds[i % 4];
      const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    targets.push_back(FromWide(path));
  }
  return targets;
}

StoredLists Lists(const std::vector<std::string>& targets) {
  StoredLists lists;
  for (int g = 0; g < kGroups; ++g) {
    StoredGroup group{"Group " + std::to_string(g), "Group " + std::to_string(g), {}};
    for (int l = 0; l < kLinksEach; ++l) {
      group.links.push_back({"Link " + std::to_string(l), targets[g * kLinksEach + l]});
    }
    lists.groups.push_back(group);
  }
  return lists;
}

SIZE_T PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters));
  return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
}

// Handles the thread's messages until done() holds, marking each handled
// one; answers the time spent handling them (the waits between excluded).
template <typename Done>
double Pump(GapMeter& meter, Done done) {
  double busy = 0;
  MSG msg;
  while (!done() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    meter.Mark();
    const Clock::time_point start = Clock::now();
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    busy += Milliseconds(Clock::now() - start);
    meter.Mark();
  }
  return busy;
}

}  // namespace

int wmain() {
  Win32Ui win32("Links bench");
  GapMeter meter;
  MeteredUi ui(win32, meter);
  const std::unique_ptr<Form> form = ui.CreateForm(
      {.caption = "Links bench", .left = 0, .top = 400, .width = 1024, .height = 38, .visible = true});
  BenchHost host(*form);
  StripMetrics metrics;
  metrics.FullWidth = 1024;
  PanelSettings settings = PanelDefaults();
  Win32LangSource langSource;
  Win32AnsiCodec codec;
  const TLang lang(langSource, codec);
  Win32ShellPlatform shellPlatform;
  Shell shell(shellPlatform, ui.dialogs(), "Links bench");
  Win32LinkPathProbe paths;
  const std::unique_ptr<Bitmap> folder1 = ui.LoadBitmapResource("Folder1");
  StripEnv env{ui, host, metrics, settings, lang, shell, paths};
  env.Folder1 = folder1.get();

  const std::vector<std::string> targets = MakeTargets();
  const StoredLists lists = Lists(targets);

  // Every round starts as a rebuild does: the panel at its base height, so
  // the groups' columns and the links move once when the panel has grown.
  const auto freshGroups = [&](bool delayed) {
    settings.DelayCreate = delayed;
    settings.DelayIconCreate = 1;  // the shortest delay: the timer's waiting does not hide the work
    metrics.PanelHeight = 38;
    env.Buttons.Reset();  // as a rebuild does: the buttons of the last round are gone
    form->SetBounds(0, 400, 1024, 38);
    auto groups = std::make_unique<TGroupList>(env, [] {});
    groups->LoadGroups(lists);
    meter.Start();
    return groups;
  };

  // Creates every link at once and lays them out; answers the ms taken.
  const auto buildAtOnce = [&](TGroupList& groups) {
    const Clock::time_point start = Clock::now();
    groups.CreateAllLinks();
    groups.RestoreActiveGroup();
    groups.LayoutGroups();
    groups.LayoutAllLinks();
    const double ms = Milliseconds(Clock::now() - start);
    meter.Mark();
    return ms;
  };
  // Creates every link from the timer; answers the busy ms and the ms with the timer's waits.
  const auto buildDelayed = [&](TGroupList& groups) {
    const Clock::time_point start = Clock::now();
    groups.CreateAllLinks();
    groups.RestoreActiveGroup();
    const double setup = Milliseconds(Clock::now() - start);
    const double busy = Pump(meter, [&] { return groups.DelayedCreateTimer == nullptr; });
    return std::pair{setup + busy, Milliseconds(Clock::now() - start)};
  };

  std::vector<double> extract, longestIcon, immediate, refresh, delayedBusy, delayedWall, delayedRefresh,
      immediateGap, delayedGap, perLinkKb;
  for (int round = 0; round < kRounds; ++round) {
    Clock::time_point start = Clock::now();
    double longest = 0;
    for (const std::string& target : targets) {
      const Clock::time_point one = Clock::now();
      shell.ExtractItemIcon(target, 0);
      longest = std::max(longest, Milliseconds(Clock::now() - one));
    }
    extract.push_back(Milliseconds(Clock::now() - start));
    longestIcon.push_back(longest);

    env.Pictures = {};  // a first build: no picture kept from an earlier round
    {
      const SIZE_T before = PrivateBytes();
      const std::unique_ptr<TGroupList> groups = freshGroups(false);
      immediate.push_back(buildAtOnce(*groups));
      immediateGap.push_back(meter.longest());
      perLinkKb.push_back(static_cast<double>(PrivateBytes() - before) / 1024.0 / (kGroups * kLinksEach));
    }
    {
      const std::unique_ptr<TGroupList> groups = freshGroups(false);
      refresh.push_back(buildAtOnce(*groups));
    }

    env.Pictures = {};
    {
      const std::unique_ptr<TGroupList> groups = freshGroups(true);
      const auto [busy, wall] = buildDelayed(*groups);
      delayedBusy.push_back(busy);
      delayedWall.push_back(wall);
      delayedGap.push_back(meter.longest());
    }
    {
      const std::unique_ptr<TGroupList> groups = freshGroups(true);
      delayedRefresh.push_back(buildDelayed(*groups).first);
    }
  }

  const double extractMs = Median(extract);
  std::printf("links: %d in %d groups, %d rounds (medians)\n", kGroups * kLinksEach, kGroups, kRounds);
  std::printf("extract icons only:        %8.1f ms  (longest single icon %.1f ms)\n", extractMs,
              Median(longestIcon));
  std::printf("first build at once (creation+layout): %8.1f ms  ratio to extraction %.2f (limit 1.3)  longest gap %.1f ms (goal <= 50)\n",
              Median(immediate), Median(immediate) / extractMs, Median(immediateGap));
  std::printf("first build delayed (1 ms): %8.1f ms busy (%.1f ms with the timer's waits)  ratio to extraction %.2f (limit 1.3)  longest gap %.1f ms (goal <= 50)\n",
              Median(delayedBusy), Median(delayedWall), Median(delayedBusy) / extractMs, Median(delayedGap));
  std::printf("refresh of unchanged links at once: %8.1f ms  ratio to the first build %.2f (limit 0.3)\n",
              Median(refresh), Median(refresh) / Median(immediate));
  std::printf("refresh of unchanged links delayed: %8.1f ms busy  ratio to the first build %.2f (limit 0.3)\n",
              Median(delayedRefresh), Median(delayedRefresh) / Median(delayedBusy));
  std::printf("private memory of a first build: %.2f KB per link (%.2f MB for %d links)\n", Median(perLinkKb),
              Median(perLinkKb) * kGroups * kLinksEach / 1024.0, kGroups * kLinksEach);
  return 0;
}
