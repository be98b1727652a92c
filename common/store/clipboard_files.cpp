#include "common/store/clipboard_files.h"

#include <algorithm>
#include <cstdint>

#include "common/base/text.h"
#include "common/store/settings_operations.h"

namespace tessaro {
namespace {

constexpr std::string_view kFilesSection = "Clipboard\\Files";

std::string FileIdent(std::size_t n) {
  return "File" + std::to_string(n);
}

}  // namespace

void LoadClipboardFiles(KeyTree& tree, std::vector<std::string>& files) {
  files.clear();
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  // NumFiles is signed: zero or less is an empty list.
  const std::int32_t count = std::min(store.ReadInteger(kFilesSection, "NumFiles", 0), kMaxClipboardFiles);
  std::string last;
  for (std::int32_t n = 1; n <= count; ++n) {
    last = Cut255(store.ReadString(kFilesSection, FileIdent(static_cast<std::size_t>(n)), last));
    if (!last.empty()) files.push_back(last);
  }
}

void SaveClipboardFiles(KeyTree& tree, const std::vector<std::string>& files) {
  SettingsStore store(tree);
  store.Open(kRootKeyPath);
  store.EraseSection(kFilesSection);
  store.WriteInteger(kFilesSection, "NumFiles", static_cast<std::int32_t>(files.size()));
  for (std::size_t n = 1; n <= files.size(); ++n)
    store.WriteString(kFilesSection, FileIdent(n), files[n - 1]);
}

}  // namespace tessaro
