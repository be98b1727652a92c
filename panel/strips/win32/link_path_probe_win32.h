#pragma once
// Link targets on the file system.

#include <functional>
#include <map>
#include <string>

#include "panel/strips/link_path_probe.h"

namespace tessaro {

class Win32LinkPathProbe : public LinkPathProbe {
 public:
  bool IsFolder(const std::string& path) override;
  LinkTargetStamp Stamp(const std::string& path) override;
  void ForgetAssociations() override { iconLocations_.clear(); }

 private:
  // Where the association of the path's kind takes its icon from, looked up
  // once per extension until ForgetAssociations.
  const std::string& AssociatedIconLocation(const std::wstring& path);

  std::map<std::wstring, std::string, std::less<>> iconLocations_;  // by extension, as written
};

}  // namespace tessaro
