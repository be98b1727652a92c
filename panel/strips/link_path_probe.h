#pragma once
// What a link's picture needs to know about its target.

#include <cstdint>
#include <string>
#include <tuple>

namespace tessaro {

// When a link's target and its icon last changed: the file's last write time
// and where its icon comes from (the association of its kind, which names
// the file and icon number shown, or the file itself).
struct LinkTargetStamp {
  std::int64_t writeTime = 0;
  std::string iconLocation;

  bool operator<(const LinkTargetStamp& other) const {
    return std::tie(writeTime, iconLocation) < std::tie(other.writeTime, other.iconLocation);
  }
};

class LinkPathProbe {
 public:
  virtual ~LinkPathProbe() = default;
  // The path names an existing folder.
  virtual bool IsFolder(const std::string& path) = 0;
  // The target's stamp; all zero and empty for a path that names no file.
  virtual LinkTargetStamp Stamp(const std::string& path) = 0;
};

}  // namespace tessaro
