#include "panel/strips/folder_pre_reader.h"

#include <algorithm>
#include <utility>

namespace tessaro {

FolderPreReader::FolderPreReader(FolderLister& lister, const NameCollation& collation)
    : lister_(lister), collation_(collation) {}

FolderPreReader::~FolderPreReader() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void FolderPreReader::Add(const std::string& folder) {
  const std::lock_guard lock(mutex_);
  // Buttons on the same folder share one read; the first click takes it.
  if (std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.folder == folder; })) return;
  // Watching starts before the read, so a change during the read counts too.
  jobs_.push_back({folder, lister_.Watch(folder), Job::State::kQueued, FolderTree()});
}

void FolderPreReader::Start() {
  if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
}

std::optional<FolderTree> FolderPreReader::Take(const std::string& folder) {
  std::unique_lock lock(mutex_);
  const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.folder == folder; });
  if (job == jobs_.end()) return std::nullopt;
  if (job->state == Job::State::kQueued) {
    jobs_.erase(job);
    return std::nullopt;
  }
  changed_.wait(lock, [&] { return job->state == Job::State::kRead; });
  std::optional<FolderTree> tree;
  if (!job->watch->Changed()) tree = std::move(job->tree);
  jobs_.erase(job);
  return tree;
}

// Reads the queued folders in order and ends with the last, so an idle panel
// keeps no thread. Take waits while a job is being read, so that job stays in
// place during the read.
void FolderPreReader::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto next =
        std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return j.state == Job::State::kQueued; });
    if (stop_ || next == jobs_.end()) return;
    Job& job = *next;
    job.state = Job::State::kReading;
    const std::string folder = job.folder;
    lock.unlock();
    FolderTree tree = FolderTree::Read(folder, lister_, collation_, FolderTree::kMaxEntries, &stop_);
    lock.lock();
    job.tree = std::move(tree);
    job.state = Job::State::kRead;
    changed_.notify_all();
  }
}

}  // namespace tessaro
