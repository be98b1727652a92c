#include "panel/strips/win32/folder_lister.h"

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"

namespace tessaro {

namespace {

// Without this an empty floppy drive asks for a disk in a system box.
class QuietCriticalErrors {
 public:
  QuietCriticalErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {
    SetErrorMode(previous_ | SEM_FAILCRITICALERRORS);
  }
  ~QuietCriticalErrors() { SetErrorMode(previous_); }
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  UINT previous_;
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

}  // namespace tessaro
