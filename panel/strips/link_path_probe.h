#pragma once
// What a link's picture needs to know about its target.

#include <cstdint>
#include <string>
#include <tuple>

namespace tessaro {

// What a link's target is and when it and its icon last changed: whether it
// is a folder, the file's last write time and where its icon comes from (the
// association of its kind, which names the file and icon number shown, or the
// file itself). A folder's stamp holds nothing else.
struct LinkTargetStamp {
  std::int64_t writeTime = 0;
  std::string iconLocation;
  bool folder = false;

  bool operator<(const LinkTargetStamp& other) const {
    return std::tie(writeTime, iconLocation, folder) < std::tie(other.writeTime, other.iconLocation, other.folder);
  }
};

class LinkPathProbe {
 public:
  virtual ~LinkPathProbe() = default;
  // The path names an existing folder.
  virtual bool IsFolder(const std::string& path) = 0;
  // The target's stamp; all zero and empty for a path that names nothing.
  virtual LinkTargetStamp Stamp(const std::string& path) = 0;
  // Stamps made after this look the associations up anew; within a round of
  // stamps, links of one kind share one lookup.
  virtual void ForgetAssociations() {}
};

}  // namespace tessaro
