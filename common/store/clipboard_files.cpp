#include "common/store/clipboard_files.h"

#include <algorithm>
#include <cstdint>

#include "common/base/text.h"
#include "common/store/journal.h"
#include "common/store/settings_operations.h"

namespace tessaro {
namespace {

constexpr std::string_view kFilesSection = "Clipboard\\Files";
// The list is erased and written anew through this journal, beside SaveJournal.
constexpr std::string_view kFilesJournal = "ClipboardJournal";

std::string FileIdent(std::size_t n) {
  return "File" + std::to_string(n);
}

void ReadFiles(SettingsStore& store, std::vector<std::string>& files) {
  files.clear();
  // NumFiles is signed: zero or less is an empty list.
  const std::int32_t count = std::min(store.ReadInteger(kFilesSection, "NumFiles", 0), kMaxClipboardFiles);
  std::string last;
  for (std::int32_t n = 1; n <= count; ++n) {
    last = Cut255(store.ReadString(kFilesSection, FileIdent(static_cast<std::size_t>(n)), last));
    if (!last.empty()) files.push_back(last);
  }
}

class FilesContent final : public JournalContent {
 public:
  // The list a save writes.
  explicit FilesContent(const std::vector<std::string>& files) : files_(files) {}
  // A list to read a journal into.
  explicit FilesContent(std::vector<std::string>& files) : files_(files), read_(&files) {}
  void WriteTo(SettingsStore& store) const override {
    store.EraseSection(kFilesSection);
    store.WriteInteger(kFilesSection, "NumFiles", static_cast<std::int32_t>(files_.size()));
    for (std::size_t n = 1; n <= files_.size(); ++n)
      store.WriteString(kFilesSection, FileIdent(n), files_[n - 1]);
  }
  void ReadFrom(SettingsStore& store) override {
    if (read_) ReadFiles(store, *read_);
  }
  bool MayBeMissing(std::string_view) const override { return false; }

 private:
  const std::vector<std::string>& files_;
  std::vector<std::string>* read_ = nullptr;
};

}  // namespace

void LoadClipboardFiles(KeyTree& tree, std::vector<std::string>& files) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  FilesContent journal(files);
  RestoreJournal(store, kFilesJournal, journal);
  ReadFiles(store, files);
}

void SaveClipboardFiles(KeyTree& tree, const std::vector<std::string>& files) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  const FilesContent content(files);
  WriteJournal(store, kFilesJournal, content);
  content.WriteTo(store);
  ClearJournal(store, kFilesJournal);
}

}  // namespace tessaro
