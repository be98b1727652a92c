#pragma once
// The page area: named pages in order, each a child window made once; showing a page
// shows it and hides the others.

#include <string>
#include <utility>
#include <vector>

#include "common/ui/form.h"

namespace tessaro {

class Notebook {
 public:
  void AddPage(std::string name, Form& page) { pages_.emplace_back(std::move(name), &page); }
  // Shows the page of that name; an unknown name changes nothing.
  void ShowPage(const std::string& name);
  // The name of the page step places after the shown one (before it for a
  // negative step), counting round the ends in the order the pages were
  // added; empty without pages.
  std::string NextPage(int step) const;
  // The shown page's name; empty before the first ShowPage.
  const std::string& active_page() const { return active_; }

 private:
  std::vector<std::pair<std::string, Form*>> pages_;
  std::string active_;
};

}  // namespace tessaro
