#include "config/notebook.h"

#include <algorithm>

namespace tessaro {

void Notebook::ShowPage(const std::string& name) {
  const auto found =
      std::find_if(pages_.begin(), pages_.end(), [&](const auto& page) { return page.first == name; });
  if (found == pages_.end()) return;
  // The new page shows before the old one hides, so the area never flashes empty.
  found->second->set_visible(true);
  for (auto& [pageName, page] : pages_) {
    if (page != found->second) page->set_visible(false);
  }
  active_ = name;
}

std::string Notebook::NextPage(int step) const {
  if (pages_.empty()) return {};
  const auto count = static_cast<int>(pages_.size());
  const auto active =
      std::find_if(pages_.begin(), pages_.end(), [&](const auto& page) { return page.first == active_; });
  const int from = active == pages_.end() ? 0 : static_cast<int>(active - pages_.begin());
  return pages_[static_cast<std::size_t>(((from + step) % count + count) % count)].first;
}

}  // namespace tessaro
