#pragma once
// A control holds its properties and raises its events. A backend attaches a
// peer that mirrors every change into a real window and feeds the window's
// input back through the Raise functions; without a peer (in tests) the
// control is a plain object and the test raises the events itself.

#include <functional>
#include <memory>
#include <string>

#include "common/ui/command_guard.h"
#include "common/ui/font.h"
#include "common/ui/mouse.h"

namespace tessaro {

// What changed, so a peer updates only that.
enum class ControlChange { Bounds, Caption, Hint, Visible, Enabled, Font, Look, StayOnTop };

class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Changed(ControlChange change) = 0;
  // Gives the window the keyboard focus.
  virtual void Focus() {}
};

class Control {
 public:
  using MouseHandler =
      std::function<void(Control& sender, MouseButton button, ShiftState shift, int x, int y)>;
  using NotifyHandler = std::function<void(Control& sender)>;

  explicit Control(CommandGuard& guard) : guard_(guard) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void set_left(int left) { SetBounds(left, top_, width_, height_); }
  void set_top(int top) { SetBounds(left_, top, width_, height_); }
  void set_width(int width) { SetBounds(left_, top_, width, height_); }
  void set_height(int height) { SetBounds(left_, top_, width_, height); }
  // Sizes below 0 count as 0.
  void SetBounds(int left, int top, int width, int height);

  const std::string& caption() const { return caption_; }
  void set_caption(const std::string& caption);
  const std::string& hint() const { return hint_; }
  void set_hint(const std::string& hint);
  // The hint shows as a tooltip only while this is set.
  bool show_hint() const { return showHint_; }
  void set_show_hint(bool show);
  int tag() const { return tag_; }
  void set_tag(int tag) { tag_ = tag; }
  bool visible() const { return visible_; }
  void set_visible(bool visible);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  const Font& font() const { return font_; }
  void set_font(const Font& font);

  void set_on_mouse_up(MouseHandler handler) { onMouseUp_ = std::move(handler); }
  void set_on_click(NotifyHandler handler) { onClick_ = std::move(handler); }

  // Events, raised by the backend or by a test. Each handler runs through the
  // command guard and may destroy this control.
  void RaiseMouseUp(MouseButton button, ShiftState shift, int x, int y);
  void RaiseClick();

  // Keyboard focus to the control's window.
  void SetFocus() {
    if (peer_) peer_->Focus();
  }

  // Expires when the control is destroyed: whoever raised an event checks it
  // before touching the control again.
  std::weak_ptr<void> alive() const { return alive_; }

  // Backend side.
  void AttachPeer(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
  ControlPeer* peer() const { return peer_.get(); }

 protected:
  void Changed(ControlChange change) {
    if (peer_) peer_->Changed(change);
    AfterChange(change);
  }
  // Runs after every change of a property, once the peer has it, so a
  // derived control can follow (refit, lay its text out again).
  virtual void AfterChange(ControlChange) {}
  // Derived classes destroy the peer first in their destructors, so the
  // window goes while the whole object still exists.
  void DestroyPeer() { peer_.reset(); }
  CommandGuard& guard() const { return guard_; }

 private:
  CommandGuard& guard_;
  std::unique_ptr<ControlPeer> peer_;
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::string caption_;
  std::string hint_;
  bool showHint_ = false;
  int tag_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Font font_;
  MouseHandler onMouseUp_;
  NotifyHandler onClick_;
};

}  // namespace tessaro
