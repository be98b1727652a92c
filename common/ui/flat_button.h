#pragma once
// The flat speed button: no frame at rest, raised while the mouse is over it,
// sunken while pressed or latched down. Shows a glyph (whose bottom-left
// pixel's colour is transparent) and a caption in its font.
//
// Mouse-up events go to the button that received the press, even when the
// mouse is released outside it, and for every mouse button. The latched state
// changes after the mouse-up handler has run:
//  - group_index 0: the button never latches; down stays false.
//  - otherwise a left click released inside the button toggles down; a down
//    button goes up only if allow_all_up; going down releases every other
//    button of the same form with the same group_index.

#include <functional>
#include <memory>

#include "common/ui/bitmap.h"
#include "common/ui/control.h"

namespace tessaro {

class Form;

// Where the glyph sits: left of the caption, or above it.
enum class GlyphLayout { Left, Top };

class FlatButton : public Control {
 public:
  // The button joins parent's buttons; it must be destroyed before parent
  // (if parent goes first, the button is left without parent).
  FlatButton(Form& parent, std::unique_ptr<Bitmap> glyph, CommandGuard& guard);
  ~FlatButton() override;

  Form* parent() const { return parent_; }

  bool flat() const { return flat_; }
  void set_flat(bool flat);

  // Drawing into the glyph redraws the button.
  Bitmap& glyph() { return *glyph_; }
  const Bitmap& glyph() const { return *glyph_; }

  // Reached with Tab and clicked with Space (set before the window is made).
  bool tab_stop() const { return tabStop_; }
  void set_tab_stop(bool tabStop) { tabStop_ = tabStop; }

  GlyphLayout layout() const { return layout_; }
  void set_layout(GlyphLayout layout);

  int group_index() const { return groupIndex_; }
  void set_group_index(int index);
  bool allow_all_up() const { return allowAllUp_; }
  void set_allow_all_up(bool allow) { allowAllUp_ = allow; }
  bool down() const { return down_; }
  void set_down(bool down);

  // True from a left press on the button until that button's release.
  bool pressed() const { return pressed_; }

  // Input from the backend or a test; (x, y) within the button, the release
  // possibly outside it.
  void MouseDown(MouseButton button, ShiftState shift, int x, int y);
  void MouseUp(MouseButton button, ShiftState shift, int x, int y);

 private:
  friend class Form;  // a form going first leaves its buttons without parent
  void ReleaseOthersInGroup();

  Form* parent_;
  std::unique_ptr<Bitmap> glyph_;
  bool flat_ = false;
  GlyphLayout layout_ = GlyphLayout::Left;
  bool tabStop_ = false;
  int groupIndex_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
  bool pressed_ = false;
};

// Sets a button up before its window is made (see Ui::CreateFlatButton).
using FlatButtonSetup = std::function<void(FlatButton&)>;

}  // namespace tessaro
