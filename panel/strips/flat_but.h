#pragma once
// One button of a strip: a node of the strip's doubly linked chain. It owns
// its flat button control and its context menu; the strip owns the nodes.

#include <cstdint>
#include <memory>
#include <string>

#include "common/ui/flat_button.h"
#include "common/ui/menu.h"

namespace tessaro {

class TFlatBut {
 public:
  TFlatBut() = default;
  // Frees ContextMenu, then Button; a subclass frees its own members first.
  virtual ~TFlatBut();
  TFlatBut(const TFlatBut&) = delete;
  TFlatBut& operator=(const TFlatBut&) = delete;

  // False for buttons that never show a context menu (the folder strip's
  // shell-folder and floppy buttons).
  virtual bool OffersContextMenu() const { return true; }

  std::unique_ptr<MenuItem> ContextMenu;  // built on the first right-click; may be empty
  std::unique_ptr<FlatButton> Button;
  std::string Name;        // at most 255 characters
  std::string Path;        // at most 255 characters
  std::int32_t Index = 0;  // position in the chain from 0; equals Button's tag
  TFlatBut* Prev = nullptr;
  TFlatBut* Next() const { return next_.get(); }

 private:
  friend class TFlatButList;  // the chain links and unlinks nodes
  std::unique_ptr<TFlatBut> next_;
};

}  // namespace tessaro
