#include "config/controls/win32/win32_file_search.h"

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

TSearchRec RecordOf(const WIN32_FIND_DATAW& data) {
  TSearchRec entry;
  entry.Name = FromWide(data.cFileName);
  entry.Size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  entry.Time =
      static_cast<std::int64_t>((static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                                data.ftLastWriteTime.dwLowDateTime);
  entry.Attr = data.dwFileAttributes;
  return entry;
}

// The first entry comes with the search's start; the rest one by one.
class FindEntries : public FileSearch::Entries {
 public:
  explicit FindEntries(const std::string& pattern)
      : find_(FindFirstFileW(ToWide(pattern).c_str(), &data_)), pending_(static_cast<bool>(find_)) {}

  bool Next(TSearchRec& entry) override {
    if (!pending_ && !(find_ && FindNextFileW(find_.get(), &data_))) return false;
    pending_ = false;
    entry = RecordOf(data_);
    return true;
  }

 private:
  WIN32_FIND_DATAW data_{};
  FindHandle find_;
  bool pending_;
};

}  // namespace

std::unique_ptr<FileSearch::Entries> Win32FileSearch::Find(const std::string& pattern) {
  return std::make_unique<FindEntries>(pattern);
}

// A folder opens only with backup semantics; no access right is asked for,
// so a folder the user cannot read still has an identity.
std::optional<FolderId> Win32FileSearch::Identify(const std::string& folder) {
  const FileHandle handle(CreateFileW(ToWide(folder).c_str(), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  if (!handle || !GetFileInformationByHandle(handle.get(), &info)) return std::nullopt;
  return FolderId{info.dwVolumeSerialNumber,
                  (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace tessaro
