#pragma once
// The pictures of fast links kept across rebuilds, so a rebuild of links
// whose targets did not change draws no icon again. A picture is kept under
// its link's path, its size and its target's stamp: a file written since, a
// new size or an icon that now comes from elsewhere finds nothing. Pictures
// no rebuild asked for are dropped when that rebuild ends.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "common/ui/bitmap.h"
#include "panel/strips/link_path_probe.h"

namespace tessaro {

struct LinkPictureKey {
  std::string path;
  int size = 0;
  LinkTargetStamp stamp;

  bool operator<(const LinkPictureKey& other) const;
};

class LinkPictureCache {
 public:
  // The picture kept for key, marked as used since the last DropUnused; null if none.
  const Bitmap* Find(const LinkPictureKey& key);
  // Keeps picture for key (replacing what was kept there), marked as used.
  void Store(const LinkPictureKey& key, std::unique_ptr<Bitmap> picture);
  // Drops every picture neither found nor stored since the last call.
  void DropUnused();

  std::size_t size() const { return pictures_.size(); }

 private:
  struct Entry {
    std::unique_ptr<Bitmap> picture;
    bool used = false;
  };
  std::map<LinkPictureKey, Entry> pictures_;
};

}  // namespace tessaro
