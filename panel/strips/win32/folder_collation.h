#pragma once
// The user's locale order, ignoring case (CompareStringW).

#include "panel/strips/folder_collation.h"

namespace tessaro {

class Win32NameCollation : public NameCollation {
 public:
  int Compare(std::string_view a, std::string_view b) const override;
};

}  // namespace tessaro
