#pragma once
// A window whose own surface paints (background colour, then the paint
// handler) and reports mouse moves and releases; the controls on it are
// separate objects with their own events. A top-level form is borderless (the
// panel) or a dialog with a title bar and a fixed frame but no title-bar
// buttons; it has a taskbar button (and an Alt+Tab entry) only when asked,
// otherwise the backend owns it by the hidden application window. A form
// with a parent is a child window inside the parent form (a page, a bar, a
// picture area).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/canvas.h"
#include "common/ui/control.h"

namespace tessaro {

class FlatButton;
class Form;

enum class FormBorder { None, Dialog };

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
  // A top-level dialog has the dialog keys (Tab, arrows, mnemonics; Escape
  // closes it).
  FormBorder border = FormBorder::None;
  // Placed in the middle of the screen whenever it is shown.
  bool screen_center = false;
  // A top-level form of its own on the taskbar and in Alt+Tab.
  bool taskbar_button = false;
};

class FormPeer : public ControlPeer {
 public:
  virtual void Repaint() = 0;   // erase and paint now
  virtual void SetFocus() = 0;  // keyboard focus to the form
  virtual void Closed() = 0;    // the form was closed: hide it
  // Off: changes to the form's buttons are not drawn. On: the form and its
  // buttons are drawn again, whole.
  virtual void SetRedraw(bool redraw) = 0;
  // Whether files dropped on the form reach it.
  virtual void AcceptDrops(bool accept) = 0;
  // Shows the form and handles messages until it is closed, with the
  // program's other windows disabled meanwhile.
  virtual void RunModal() = 0;
};

class Form : public Control {
 public:
  using PaintHandler = std::function<void(Form& sender, Canvas& canvas)>;
  using MouseMoveHandler = std::function<void(Form& sender, ShiftState shift, int x, int y)>;
  using CloseHandler = std::function<void(Form& sender)>;
  // The full names of the files and folders of one drop, in delivery order.
  using DropHandler = std::function<void(Form& sender, const std::vector<std::string>& names)>;
  // The DPI of the screen the form is on changed; Ui::screen().Dpi() answers
  // the new one by then.
  using DpiChangeHandler = std::function<void(Form& sender)>;
  // A page key of a tabbed dialog: step is +1 for the next page (Ctrl+Tab,
  // Ctrl+PgDn), -1 for the previous one (Ctrl+Shift+Tab, Ctrl+PgUp).
  using PageKeyHandler = std::function<void(Form& sender, int step)>;

  Form(const FormArgs& args, CommandGuard& guard);
  ~Form() override;

  Form* parent() const { return parent_; }

  // The colour the background is erased with before the paint handler runs.
  Color color() const { return color_; }
  void set_color(Color color);
  bool stay_on_top() const { return stayOnTop_; }
  void set_stay_on_top(bool stayOnTop);
  FormBorder border() const { return border_; }
  bool screen_center() const { return screenCenter_; }
  bool taskbar_button() const { return taskbarButton_; }

  void set_on_paint(PaintHandler handler) { onPaint_ = std::move(handler); }
  // Whether a paint handler draws on the surface.
  bool paints() const { return static_cast<bool>(onPaint_); }
  void set_on_mouse_move(MouseMoveHandler handler) { onMouseMove_ = std::move(handler); }
  void set_on_close(CloseHandler handler) { onClose_ = std::move(handler); }
  void set_on_drop(DropHandler handler) { onDrop_ = std::move(handler); }
  // A form with this handler lays itself out anew for a new DPI; a form
  // without one keeps the layout it was made with.
  void set_on_dpi_changed(DpiChangeHandler handler) { onDpiChanged_ = std::move(handler); }
  bool follows_dpi() const { return static_cast<bool>(onDpiChanged_); }
  // A form without this handler leaves the page keys to its controls.
  void set_on_page_key(PageKeyHandler handler) { onPageKey_ = std::move(handler); }
  bool takes_page_keys() const { return static_cast<bool>(onPageKey_); }
  bool accept_drops() const { return acceptDrops_; }
  void set_accept_drops(bool accept);

  void Repaint();
  void SetFocus();
  // Runs the close handler and hides the form; a closed main form ends the
  // application's message loop. Closing twice does nothing.
  void Close();
  bool closed() const { return closed_; }
  // Shows the form and returns once it is closed; meanwhile the program's
  // other windows take no input. A closed form returns at once.
  void ShowModal();

  // Changes to the form's buttons between BeginUpdate and EndUpdate (which
  // nest) are drawn once, at the last EndUpdate: showing, hiding or moving
  // many buttons one by one costs a redraw each. Use FormUpdate.
  void BeginUpdate();
  void EndUpdate();

  // Events, raised by the backend or a test, through the command guard.
  void RaisePaint(Canvas& canvas);
  void RaiseMouseMove(ShiftState shift, int x, int y);
  void RaiseDrop(const std::vector<std::string>& names);
  void RaiseDpiChanged();
  void RaisePageKey(int step);

  // The flat buttons on this form, in creation order.
  const std::vector<FlatButton*>& buttons() const { return buttons_; }

  // Backend side.
  void AttachFormPeer(std::unique_ptr<FormPeer> peer);

 private:
  friend class FlatButton;  // buttons join and leave their form
  std::vector<FlatButton*> buttons_;
  FormPeer* formPeer_ = nullptr;
  Form* parent_;
  Color color_;
  bool stayOnTop_;
  FormBorder border_;
  bool screenCenter_;
  bool taskbarButton_;
  bool closed_ = false;
  bool acceptDrops_ = false;
  int updates_ = 0;
  PaintHandler onPaint_;
  MouseMoveHandler onMouseMove_;
  CloseHandler onClose_;
  DropHandler onDrop_;
  DpiChangeHandler onDpiChanged_;
  PageKeyHandler onPageKey_;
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
