#include "panel/strips/win32/folder_collation.h"

#include <windows.h>

#include "common/base/win32/wide.h"

namespace tessaro {

int Win32NameCollation::Compare(std::string_view a, std::string_view b) const {
  const std::wstring wideA = ToWide(a);
  const std::wstring wideB = ToWide(b);
  const int result =
      CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wideA.data(), static_cast<int>(wideA.size()),
                     wideB.data(), static_cast<int>(wideB.size()));
  // CSTR_LESS_THAN, CSTR_EQUAL, CSTR_GREATER_THAN are 1, 2, 3; 0 is a failure.
  return result == 0 ? 0 : result - CSTR_EQUAL;
}

}  // namespace tessaro
