#pragma once
// A strip: a chain of flat buttons on the panel window with parallel lists
// of names and paths. The base strip is also the strip of one group's fast
// links; the folder strip and the group strip derive from it and replace its
// four virtual operations.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/store/panel_settings.h"
#include "common/ui/control.h"
#include "common/ui/flat_button.h"
#include "common/ui/menu.h"
#include "common/ui/mouse.h"
#include "panel/strips/flat_but.h"
#include "panel/strips/flat_but_env.h"

namespace tessaro {

class TFlatButList {
 public:
  // env must outlive the strip.
  explicit TFlatButList(StripEnv& env);
  virtual ~TFlatButList();
  TFlatButList(const TFlatButList&) = delete;
  TFlatButList& operator=(const TFlatButList&) = delete;

  // Destroys every node, empties Paths and Names, Count := 0.
  virtual void Clear();
  // The left-click action of the button whose control is sender; the base
  // strip launches the link whose Index is sender's tag.
  virtual void ButtonClick(Control* sender);
  // Makes sure node.ContextMenu exists; answers whether there is a menu.
  // Base menu: path, separator, delete, properties.
  virtual bool BuildContextMenu(TFlatBut& node);
  // The context menu's delete command: DeleteButton(tag, tag), then SaveLists.
  virtual void DeleteClick(MenuItem& item);

  // Removes list entry listIndex and the node with Index buttonIndex; each
  // follower takes its predecessor's place and Index. A listIndex outside the
  // lists throws TessaroError before anything changes.
  void DeleteButton(int listIndex, int buttonIndex);
  // Visible := flag, for every button and for buttons created later.
  void ShowButtons(bool flag);
  // The mouse-up handler of every button of this strip: left -> ButtonClick,
  // right or middle -> the node's context menu where the mouse was released.
  void ButtonMouseUp(Control& sender, MouseButton button, ShiftState shift, int x, int y);
  // Puts font on button (and its glyph's canvas); height := caption height + 2.
  void ApplyButtonFont(FlatButton& button, const TButtonFont& font);

  // Link strip: appends a link button for name and path (nothing for an empty
  // name) with its picture, at the next place in the rows; grows the panel.
  TFlatBut* AddLink(const std::string& name, const std::string& path);
  // Link strip: places every link again in rows and grows the panel.
  void LayoutLinks();

  TFlatBut* First() const { return first_.get(); }
  TFlatBut* Last() const { return last_; }
  // The node whose Index is index, walking from First; null if none.
  TFlatBut* FindByIndex(int index) const;
  // The node whose Button is control; null if none.
  TFlatBut* FindByButton(const Control& control) const;

  std::vector<std::string> Paths;
  std::vector<std::string> Names;
  std::int32_t Count = 0;  // buttons created into this strip (not used by the folder strip)
  bool Visible = false;    // given to every button created into this strip

  // Changes whenever nodes are destroyed (Clear, DeleteButton): a loop that
  // lets messages run checks it before it touches a node again.
  std::uint64_t generation() const { return generation_; }

 protected:
  // Appends node with Index = Last's Index + 1 (0 for the first); answers it.
  TFlatBut& Append(std::unique_ptr<TFlatBut> node);
  // Creates node's flat button on the panel window: tag = Index, flat, hint
  // shown as tooltip, mouse-up -> ButtonMouseUp of this strip; then more,
  // if given, before the button gets its window.
  FlatButton& CreateButton(TFlatBut& node, const std::string& hint, const FlatButtonSetup& more = {});

  StripEnv& env_;

 private:
  std::unique_ptr<TFlatBut> first_;
  TFlatBut* last_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace tessaro
