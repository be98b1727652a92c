#include "panel/clipboard/copy_file_keep_date.h"

#include <algorithm>
#include <array>

namespace tessaro {
namespace {

// The target while it is written: closed and deleted unless it was kept,
// also when a write throws, so a short copy never stands in its place.
class TargetInProgress {
 public:
  TargetInProgress(NoteFiles& files, const std::string& name)
      : files_(files), name_(name), file_(files.TryCreate(name)) {}
  ~TargetInProgress() {
    if (!file_) return;
    file_.reset();
    files_.TryDelete(name_);
  }
  TargetInProgress(const TargetInProgress&) = delete;
  TargetInProgress& operator=(const TargetInProgress&) = delete;

  explicit operator bool() const { return file_ != nullptr; }
  NoteFile& file() { return *file_; }
  // The target is whole: it is closed and stays.
  void Keep() { file_.reset(); }

 private:
  NoteFiles& files_;
  const std::string& name_;
  std::unique_ptr<NoteFile> file_;
};

// Answers whether all of the source's size arrived.
bool CopyContent(SourceFile& from, NoteFile& to) {
  std::array<char, 2048> chunk;
  for (std::uint64_t left = from.Size(); left > 0;) {
    const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
    const std::optional<std::size_t> read = from.Read(chunk.data(), want);
    if (!read || *read == 0) return false;
    to.Write({chunk.data(), *read});  // a failure goes to the error box
    left -= *read;
  }
  return true;
}

}  // namespace

bool CopyFileKeepDate(NoteFiles& files, const std::string& source, const std::string& target) {
  if (source == target) return false;
  const std::unique_ptr<SourceFile> from = files.OpenExclusive(source);
  if (!from) return false;
  {
    TargetInProgress to(files, target);
    if (!to || !CopyContent(*from, to.file())) return false;
    to.file().SetModified(from->Modified());
    to.Keep();
  }  // the target is closed before it gets the attributes (read-only, say)
  files.SetAttributes(target, from->Attributes());
  return true;
}

}  // namespace tessaro
