#include "panel/strips/link_picture_cache.h"

#include <tuple>
#include <utility>

namespace tessaro {

bool LinkPictureKey::operator<(const LinkPictureKey& other) const {
  return std::tie(path, size, stamp) < std::tie(other.path, other.size, other.stamp);
}

const Bitmap* LinkPictureCache::Find(const LinkPictureKey& key) {
  const auto found = pictures_.find(key);
  if (found == pictures_.end()) return nullptr;
  found->second.used = true;
  return found->second.picture.get();
}

void LinkPictureCache::Store(const LinkPictureKey& key, std::unique_ptr<Bitmap> picture) {
  pictures_[key] = Entry{std::move(picture), true};
}

void LinkPictureCache::DropUnused() {
  std::erase_if(pictures_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [key, entry] : pictures_) entry.used = false;
}

}  // namespace tessaro
