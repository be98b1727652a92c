#include "panel/strips/win32/folder_lister.h"

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "panel/strips/win32/quiet_critical_errors.h"

namespace tessaro {

namespace {

// A change notification on a folder tree: names added, removed or renamed.
struct ChangeTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { FindCloseChangeNotification(handle); }
};

class Win32FolderWatch : public FolderWatch {
 public:
  explicit Win32FolderWatch(const std::string& folder)
      : change_(FindFirstChangeNotificationW(ToWide(folder).c_str(), TRUE,
                                             FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME)) {}

  bool Changed() const override { return !change_ || WaitForSingleObject(change_.get(), 0) != WAIT_TIMEOUT; }

 private:
  UniqueHandle<ChangeTraits> change_;
};

bool IsDotEntry(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

bool Win32FolderLister::List(const std::string& folder, const EntryHandler& onEntry) {
  QuietCriticalErrors quiet;
  WIN32_FIND_DATAW data;
  FindHandle find(FindFirstFileW(ToWide(folder + "*.*").c_str(), &data));
  if (!find) return false;
  do {
    if (IsDotEntry(data.cFileName)) continue;
    onEntry(FromWide(data.cFileName), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  } while (FindNextFileW(find.get(), &data));
  return true;
}

std::unique_ptr<FolderWatch> Win32FolderLister::Watch(const std::string& folder) {
  QuietCriticalErrors quiet;
  return std::make_unique<Win32FolderWatch>(folder);
}

}  // namespace tessaro
