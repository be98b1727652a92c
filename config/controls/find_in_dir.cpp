#include "config/controls/find_in_dir.h"

#include "common/base/text.h"

namespace tessaro {
namespace {

bool IsDotEntry(const std::string& name) {
  return name == "." || name == "..";
}

}  // namespace

void TFindInDir::SetFileMask(const std::string& mask) {
  fileMask_ = Cut255(mask);
}

void TFindInDir::Execute() {
  StopScan = false;
  Pause = false;
  visited_.clear();
  Scan(InitialDir, fileMask_);
  visited_.clear();
  if (!OnEndScan) return;
  const NotifyEvent handler = OnEndScan;
  handler(*this);
}

void TFindInDir::Scan(std::string dir, const std::string& mask) {
  if (dir.empty() || dir.back() != '\\') dir += '\\';
  // A folder seen before (through a link the platform does not mark) is not
  // walked again.
  if (const auto id = search_.Identify(dir); id && !visited_.insert(*id).second) return;
  if (Masks.empty()) {
    if (mask.empty()) return;
    Masks.push_back(mask);
  }
  // Handlers may change Masks while the scan runs: its size is read each round.
  for (std::size_t k = 0; k < Masks.size(); ++k) {
    WaitWhilePaused();
    if (StopScan) return;
    ScanMask(dir, k);
    WaitWhilePaused();
    if (StopScan) return;
  }
  if (ScanSubfolders) ScanSubdirectories(dir, mask);
}

void TFindInDir::ScanMask(const std::string& dir, std::size_t maskIndex) {
  std::string mask = Masks[maskIndex];
  if (mask.empty()) return;
  const bool directoryMask = mask.back() == '\\';
  if (directoryMask) mask.pop_back();
  const auto entries = search_.Find(dir + mask);
  TSearchRec entry;
  while (!StopScan && entries->Next(entry)) {
    if (!IsDotEntry(entry.Name)) {
      const int index = static_cast<int>(maskIndex);
      if (!entry.IsDirectory()) {
        Report(OnFoundFile, dir, entry.Name, index, entry);
      } else if (directoryMask) {
        Report(OnFoundDir, dir, entry.Name + "\\", index, entry);
      }
    }
    LetMessagesRun();
  }
}

// The mask's own pass has seen every file here already, letting the
// messages run after each; this pass passes over them, so it lets the
// messages run after each subfolder and after every kSkippedPerRound entries
// it passes over. A round of messages costs a round trip to the window
// system, under Wine several times the step to the next entry.
void TFindInDir::ScanSubdirectories(const std::string& dir, const std::string& mask) {
  constexpr int kSkippedPerRound = 64;
  const auto entries = search_.Find(dir + "*.*");
  TSearchRec entry;
  int skipped = 0;
  while (!StopScan && entries->Next(entry)) {
    const bool subfolder =
        entry.IsDirectory() && (entry.Attr & faReparsePoint) == 0 && !IsDotEntry(entry.Name);
    if (subfolder) {
      Report(OnChangeDir, dir, "", -1, entry);
      Scan(dir + entry.Name, mask);
    }
    if (subfolder || ++skipped == kSkippedPerRound) {
      skipped = 0;
      LetMessagesRun();
    }
  }
}

void TFindInDir::Report(const NotifyEvent& event, const std::string& dir, const std::string& name,
                        int maskIndex, const TSearchRec& entry) {
  currentDir_ = dir;
  currentName_ = name;
  maskIndex_ = maskIndex;
  searchRec_ = entry;
  if (!event) return;
  const NotifyEvent handler = event;  // the handler may replace the event
  handler(*this);
}

void TFindInDir::LetMessagesRun() {
  application_.ProcessMessages();
  WaitWhilePaused();
}

// Sleeps between rounds of messages, so a paused scan costs no processor time.
void TFindInDir::WaitWhilePaused() {
  while (Pause && !StopScan) {
    application_.WaitForMessages();
    application_.ProcessMessages();
  }
}

}  // namespace tessaro
