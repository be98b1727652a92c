#pragma once
// A group button: Name is the group's name (caption), Path its hint
// (tooltip); it owns the strip of the group's fast links.

#include <memory>

#include "panel/strips/flat_but.h"
#include "panel/strips/flat_but_list.h"

namespace tessaro {

class TGroupBut : public TFlatBut {
 public:
  std::unique_ptr<TFlatButList> Links;
};

}  // namespace tessaro
