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

}  // namespace tessaro
