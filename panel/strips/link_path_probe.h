#pragma once
// What a link's picture needs to know about its target.

#include <string>

namespace tessaro {

class LinkPathProbe {
 public:
  virtual ~LinkPathProbe() = default;
  // The path names an existing folder.
  virtual bool IsFolder(const std::string& path) = 0;
};

}  // namespace tessaro
