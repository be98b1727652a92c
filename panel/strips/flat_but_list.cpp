#include "panel/strips/flat_but_list.h"

#include <string>
#include <utility>

#include "common/base/error.h"
#include "common/store/button_font_ui.h"
#include "common/ui/form.h"
#include "panel/strips/menu_caption.h"

namespace tessaro {

TFlatButList::TFlatButList(StripEnv& env) : env_(env) {}

TFlatButList::~TFlatButList() {
  // Clear is virtual, but a subclass is already gone here: the base version
  // frees what is left.
  TFlatButList::Clear();
}

void TFlatButList::Clear() {
  // Unlinks one node at a time, so a long chain is not freed recursively.
  while (first_) first_ = std::move(first_->next_);
  last_ = nullptr;
  Paths.clear();
  Names.clear();
  Count = 0;
  ++generation_;
}

TFlatBut& TFlatButList::Append(std::unique_ptr<TFlatBut> node) {
  node->Index = last_ ? last_->Index + 1 : 0;
  node->Prev = last_;
  TFlatBut* added = node.get();
  if (last_) {
    last_->next_ = std::move(node);
  } else {
    first_ = std::move(node);
  }
  last_ = added;
  return *added;
}

FlatButton& TFlatButList::CreateButton(TFlatBut& node, const std::string& hint, const FlatButtonSetup& more) {
  node.Button = env_.ui.CreateFlatButton(env_.host.PanelForm(), [&](FlatButton& button) {
    button.set_tag(node.Index);
    button.set_flat(true);
    button.set_hint(hint);
    button.set_show_hint(true);
    button.set_on_mouse_up([this](Control& sender, MouseButton mouse, ShiftState shift, int x, int y) {
      ButtonMouseUp(sender, mouse, shift, x, y);
    });
    if (more) more(button);
  });
  return *node.Button;
}

TFlatBut* TFlatButList::FindByIndex(int index) const {
  for (TFlatBut* node = First(); node; node = node->Next()) {
    if (node->Index == index) return node;
  }
  return nullptr;
}

TFlatBut* TFlatButList::FindByButton(const Control& control) const {
  for (TFlatBut* node = First(); node; node = node->Next()) {
    if (node->Button.get() == &control) return node;
  }
  return nullptr;
}

void TFlatButList::DeleteButton(int listIndex, int buttonIndex) {
  if (buttonIndex < 0) return;
  if (listIndex < 0 || static_cast<std::size_t>(listIndex) >= Paths.size() ||
      static_cast<std::size_t>(listIndex) >= Names.size()) {
    throw TessaroError("List index out of bounds (" + std::to_string(listIndex) + ")");
  }
  Paths.erase(Paths.begin() + listIndex);
  Names.erase(Names.begin() + listIndex);

  if (TFlatBut* node = FindByIndex(buttonIndex)) {
    if (node->Button) {
      // Each follower takes the place its predecessor had; sizes stay.
      int left = node->Button->left();
      int top = node->Button->top();
      std::int32_t index = buttonIndex;
      for (TFlatBut* follower = node->Next(); follower; follower = follower->Next()) {
        follower->Index = index;
        if (follower->Button) {
          const int nextLeft = follower->Button->left();
          const int nextTop = follower->Button->top();
          follower->Button->set_tag(index);
          follower->Button->SetBounds(left, top, follower->Button->width(), follower->Button->height());
          left = nextLeft;
          top = nextTop;
        }
        ++index;
      }
    }
    TFlatBut* const prev = node->Prev;
    std::unique_ptr<TFlatBut> next = std::move(node->next_);
    if (next) next->Prev = prev;
    if (!next) last_ = prev;
    std::unique_ptr<TFlatBut>& owner = prev ? prev->next_ : first_;
    owner = std::move(next);  // destroys node
    ++generation_;
  }
  --Count;
}

void TFlatButList::ShowButtons(bool flag) {
  Visible = flag;
  for (TFlatBut* node = First(); node; node = node->Next()) {
    if (node->Button) node->Button->set_visible(flag);
  }
}

void TFlatButList::ButtonMouseUp(Control& sender, MouseButton button, ShiftState, int x, int y) {
  if (button == MouseButton::Left) {
    ButtonClick(&sender);
    return;
  }
  TFlatBut* node = FindByButton(sender);
  if (!node || !node->OffersContextMenu()) return;
  if (!BuildContextMenu(*node)) return;
  env_.metrics.ContextMenuPoint = env_.ui.screen().CursorPos();
  const Form& form = env_.host.PanelForm();
  env_.ui.ShowPopupMenu(*node->ContextMenu, {form.left() + sender.left() + x, form.top() + sender.top() + y});
}

bool TFlatButList::BuildContextMenu(TFlatBut& node) {
  if (node.ContextMenu) return true;
  node.ContextMenu = std::make_unique<MenuItem>();
  MenuItem& menu = *node.ContextMenu;
  MenuItem& path = menu.Add(NameCaption(node.Path));
  path.set_hint(node.Path);
  menu.Add("-");
  MenuItem& remove = menu.Add(env_.lang.CaptionText(19) + " \"" + NameCaption(node.Path) + "\"");
  remove.set_tag(node.Index);
  remove.set_hint(node.Path);
  remove.set_on_click([this](MenuItem& item) { DeleteClick(item); });
  MenuItem& properties = menu.Add(env_.lang.CaptionText(20));
  properties.set_tag(node.Index);
  properties.set_hint(node.Path);
  properties.set_on_click([this](MenuItem& item) { env_.host.ShowItemProperties(item.hint()); });
  return true;
}

void TFlatButList::DeleteClick(MenuItem& item) {
  const int tag = item.tag();
  if (tag < 0) return;
  DeleteButton(tag, tag);
  env_.host.SaveLists();
}

void TFlatButList::ApplyButtonFont(FlatButton& button, const TButtonFont& record) {
  const Font font = ToFont(record);
  button.set_font(font);
  Canvas& canvas = button.glyph().canvas();
  canvas.set_font(font);
  button.set_height(canvas.TextHeight(button.caption()) + env_.metrics.Scale(2));
}

}  // namespace tessaro
