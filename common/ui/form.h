#pragma once
// A window whose own surface paints (background colour, then the paint
// handler) and reports mouse moves and releases; the controls on it are
// separate objects with their own events. A top-level form is borderless (the
// panel) or a fixed dialog; it never has a taskbar button: the backend owns it
// by the hidden application window. A form with a parent is a child window
// inside the parent form (a page, a bar, a picture area).

#include <functional>
#include <memory>
#include <vector>

#include "common/ui/canvas.h"
#include "common/ui/control.h"

namespace tessaro {

class FlatButton;
class Form;

struct FormArgs {
  std::string caption;
  int left = 0;
  int top = 0;
  int width = 0;  // the client size; borderless, it is the window size
  int height = 0;
  Color color = kColorBtnFace;
  bool stay_on_top = false;
  bool visible = false;
  // A child window of this form, at (left, top) in it; null for a top-level form.
  Form* parent = nullptr;
  // A top-level dialog: a fixed frame with a caption and no title-bar
  // buttons, centred on the screen (left and top are then ignored), with the
  // dialog keys (Tab, arrows, mnemonics; Escape closes it).
  bool dialog_frame = false;
};

class FormPeer : public ControlPeer {
 public:
  virtual void Repaint() = 0;   // erase and paint now
  virtual void SetFocus() = 0;  // keyboard focus to the form
  virtual void Closed() = 0;    // the form was closed: hide it
  // Off: changes to the form's buttons are not drawn. On: the form and its
  // buttons are drawn again, whole.
  virtual void SetRedraw(bool redraw) = 0;
};

class Form : public Control {
 public:
  using PaintHandler = std::function<void(Form& sender, Canvas& canvas)>;
  using MouseMoveHandler = std::function<void(Form& sender, ShiftState shift, int x, int y)>;
  using CloseHandler = std::function<void(Form& sender)>;

  Form(const FormArgs& args, CommandGuard& guard);
  ~Form() override;

  Form* parent() const { return parent_; }
  bool dialog_frame() const { return dialogFrame_; }

  // The colour the background is erased with before the paint handler runs.
  Color color() const { return color_; }
  void set_color(Color color);
  bool stay_on_top() const { return stayOnTop_; }
  void set_stay_on_top(bool stayOnTop);

  void set_on_paint(PaintHandler handler) { onPaint_ = std::move(handler); }
  void set_on_mouse_move(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  void set_on_close(CloseHandler handler) { onClose_ = std::move(handler); }

  void Repaint();
  void SetFocus();
  // Runs the close handler and hides the form; a closed main form ends the
  // application's message loop. Closing twice does nothing.
  void Close();
  bool closed() const { return closed_; }

  // Changes to the form's buttons between BeginUpdate and EndUpdate (which
  // nest) are drawn once, at the last EndUpdate: showing, hiding or moving
  // many buttons one by one costs a redraw each. Use FormUpdate.
  void BeginUpdate();
  void EndUpdate();

  // Events, raised by the backend or a test, through the command guard.
  void RaisePaint(Canvas& canvas);
  void RaiseMouseMove(ShiftState shift, int x, int y);

  // The flat buttons on this form, in creation order.
  const std::vector<FlatButton*>& buttons() const { return buttons_; }

  // Backend side.
  void AttachFormPeer(std::unique_ptr<FormPeer> peer);

 private:
  friend class FlatButton;  // buttons join and leave their form
  std::vector<FlatButton*> buttons_;
  FormPeer* formPeer_ = nullptr;
  Form* parent_;
  bool dialogFrame_;
  Color color_;
  bool stayOnTop_;
  bool closed_ = false;
  int updates_ = 0;
  PaintHandler onPaint_;
  MouseMoveHandler onMouseMove_;
  CloseHandler onClose_;
};

// Holds a form's drawing back for one scope (BeginUpdate ... EndUpdate).
class FormUpdate {
 public:
  explicit FormUpdate(Form& form) : form_(form) { form_.BeginUpdate(); }
  ~FormUpdate() { form_.EndUpdate(); }
  FormUpdate(const FormUpdate&) = delete;
  FormUpdate& operator=(const FormUpdate&) = delete;

 private:
  Form& form_;
};

}  // namespace tessaro
