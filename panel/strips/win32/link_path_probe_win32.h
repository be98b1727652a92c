#pragma once
// Link targets on the file system.

#include "panel/strips/link_path_probe.h"

namespace tessaro {

class Win32LinkPathProbe : public LinkPathProbe {
 public:
  bool IsFolder(const std::string& path) override;
  LinkTargetStamp Stamp(const std::string& path) override;
};

}  // namespace tessaro
