// The link-strip operations of the base strip: creating, placing and
// launching fast-link buttons.

#include "common/base/scoped_flag.h"
#include "common/base/text.h"
#include "panel/strips/flat_but_list.h"
#include "panel/strips/link_layout.h"
#include "panel/strips/link_picture.h"

namespace tessaro {

TFlatBut* TFlatButList::AddLink(const std::string& name, const std::string& path) {
  const ScopedFlag busy(env_.LinkCreationBusy);
  if (name.empty() || !env_.Buttons.Take()) return nullptr;
  TFlatBut* const prev = Last();
  TFlatBut& node = Append(std::make_unique<TFlatBut>());
  ++Count;
  node.Name = Cut255(name);
  node.Path = Cut255(path);

  const int edge = env_.metrics.sbIconSize + env_.metrics.Scale(2);
  const Point place = LinkPlace(prev ? prev->Button.get() : nullptr, edge, env_.metrics);
  // Placed and drawn before its window exists: the window is made once, as it stays.
  FlatButton& button = CreateButton(node, node.Path, [&](FlatButton& made) {
    made.set_visible(Visible);
    made.SetBounds(place.x, place.y, edge, edge);
    DrawLinkPicture(made.glyph(), node.Path, env_);
  });
  GrowPanel(button, env_.metrics, env_.host.PanelForm());
  return &node;
}

void TFlatButList::LayoutLinks() {
  const Control* prev = nullptr;
  for (TFlatBut* node = First(); node; node = node->Next()) {
    if (!node->Button) continue;
    FlatButton& button = *node->Button;
    const Point place = LinkPlace(prev, button.height(), env_.metrics);
    button.SetBounds(place.x, place.y, button.width(), button.height());
    GrowPanel(button, env_.metrics, env_.host.PanelForm());
    prev = &button;
  }
}

void TFlatButList::ButtonClick(Control* sender) {
  if (!sender) return;
  const TFlatBut* node = FindByIndex(sender->tag());
  if (!node) return;
  // Copies: the messages a launch lets run may destroy the node.
  const std::string name = node->Name;
  const std::string path = node->Path;
  if (!env_.shell.ExecuteItem(env_.panel_window, "open", path, "")) {
    env_.ui.dialogs().MessageBox(env_.lang.MessageText(1) + " " + name, env_.host.PanelForm().caption(),
                                 BoxIcon::None, BoxButtons::Ok);
  }
  env_.host.FormShow();
}

}  // namespace tessaro
