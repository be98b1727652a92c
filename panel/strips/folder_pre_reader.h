#pragma once
// Reads the folder buttons' trees one after another on a background thread
// once the panel has started, so that a folder menu's first click finds its
// model read. Each folder is watched from before its read: a tree is handed
// out only while nothing below its folder has changed since, so the menu
// still shows the folder as it is at the first click.

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "panel/strips/folder_collation.h"
#include "panel/strips/folder_lister.h"
#include "panel/strips/folder_tree.h"

namespace tessaro {

class FolderPreReader {
 public:
  // The lister and the collation must outlive the reader.
  FolderPreReader(FolderLister& lister, const NameCollation& collation);
  // Ends a read in progress early and waits for the thread.
  ~FolderPreReader();
  FolderPreReader(const FolderPreReader&) = delete;
  FolderPreReader& operator=(const FolderPreReader&) = delete;

  // Queues folder (a path ending in "\") unless queued; Start reads what is
  // queued then.
  void Add(const std::string& folder);
  // Starts the thread that reads the queued folders and ends after the last.
  void Start();
  // The tree of a queued folder, once, if nothing below it changed since it
  // was queued; waits for a read in progress. Nothing when the folder was not
  // queued, its read had not begun yet (it is dropped: the caller reads it at
  // once instead of waiting for others) or it has changed.
  std::optional<FolderTree> Take(const std::string& folder);

 private:
  struct Job {
    std::string folder;
    std::unique_ptr<FolderWatch> watch;
    enum class State { kQueued, kReading, kRead } state = State::kQueued;
    FolderTree tree;
  };

  void Work();

  FolderLister& lister_;
  const NameCollation& collation_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::list<Job> jobs_;  // a list: a job being read stays in place while others go
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace tessaro
