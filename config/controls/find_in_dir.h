#pragma once
// Walks a directory tree and reports the entries matching its masks through
// events. A scan runs synchronously inside Execute but lets the program's
// messages run after every entry, so the window stays responsive and its
// handlers can set Pause or StopScan (or start another scan). A scan never
// enters a junction or symbolic link, and walks each folder once however it
// is reached, so a link loop ends.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/ui/application.h"
#include "config/controls/file_search.h"

namespace tessaro {

class TFindInDir {
 public:
  using NotifyEvent = std::function<void(TFindInDir& sender)>;

  TFindInDir(FileSearch& search, Application& application) : search_(search), application_(application) {}

  // The mask used when Masks is empty; at most 255 characters.
  const std::string& FileMask() const { return fileMask_; }
  void SetFileMask(const std::string& mask);
  std::string InitialDir;
  // Tried in order in every directory; a mask ending in "\" matches
  // directories. A scan with Masks empty adds FileMask to it, where it stays.
  std::vector<std::string> Masks;
  bool ScanSubfolders = false;
  bool StopScan = false;
  bool Pause = false;

  NotifyEvent OnFoundFile;
  NotifyEvent OnFoundDir;
  NotifyEvent OnChangeDir;
  NotifyEvent OnEndScan;

  // What the events report: the directory scanned (ending in "\"), the
  // entry's name (a directory's ending in "\"; empty for OnChangeDir), the
  // index of the matching mask (-1 for OnChangeDir) and the entry.
  const std::string& CurrentDir() const { return currentDir_; }
  const std::string& CurrentName() const { return currentName_; }
  int MaskIndex() const { return maskIndex_; }
  const TSearchRec& SearchRec() const { return searchRec_; }

  // Scans InitialDir with FileMask, then fires OnEndScan (also after a stop).
  void Execute();

 private:
  void Scan(std::string dir, const std::string& mask);
  void ScanMask(const std::string& dir, std::size_t maskIndex);
  void ScanSubdirectories(const std::string& dir, const std::string& mask);
  void Report(const NotifyEvent& event, const std::string& dir, const std::string& name, int maskIndex,
              const TSearchRec& entry);
  // Lets the messages run once, then waits while paused.
  void LetMessagesRun();
  void WaitWhilePaused();

  FileSearch& search_;
  Application& application_;
  std::string fileMask_;
  std::string currentDir_;
  std::string currentName_;
  int maskIndex_ = -1;
  TSearchRec searchRec_;
  // The folders this scan has walked.
  std::set<FolderId> visited_;
};

}  // namespace tessaro
