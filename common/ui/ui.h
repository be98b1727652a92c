#pragma once
// The GUI layer a program is built on, as one object handed down from main:
// it makes controls, timers and bitmaps, shows popup menus, and gives the
// screen, the dialogs, the message loop and the command guard. Each program's
// main builds the Win32 one (common/ui/win32/win32_ui.h); tests build the
// headless one (tests/doubles/ui_headless.h).

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "common/ui/application.h"
#include "common/ui/bitmap.h"
#include "common/ui/check_box.h"
#include "common/ui/command_guard.h"
#include "common/ui/dialogs.h"
#include "common/ui/edit_box.h"
#include "common/ui/flat_button.h"
#include "common/ui/form.h"
#include "common/ui/geometry.h"
#include "common/ui/hot_key_edit.h"
#include "common/ui/label.h"
#include "common/ui/list_box.h"
#include "common/ui/menu.h"
#include "common/ui/radio_group.h"
#include "common/ui/screen.h"
#include "common/ui/spin_edit.h"
#include "common/ui/static_controls.h"
#include "common/ui/timer.h"

namespace tessaro {

class Ui {
 public:
  virtual ~Ui() = default;

  // The first form created is the main form: message boxes are owned by it.
  virtual std::unique_ptr<Form> CreateForm(const FormArgs& args) = 0;
  // A flat button on parent, at (0, 0), 0 x 0, visible, with an empty glyph.
  // setup, if given, sets the button up before its window exists, so the
  // window is made once in its final place, state and look.
  std::unique_ptr<FlatButton> CreateFlatButton(Form& parent, const FlatButtonSetup& setup = {}) {
    return NewFlatButton(parent, setup);
  }
  // A control of the system's own kind (CheckBox, RadioGroup, EditBox,
  // SpinEdit, HotKeyEdit, ListBox, Label, GroupBox, HorizontalRule, or a class derived
  // from one with the same constructor) on parent, at (0, 0), 0 x 0, visible.
  // setup sets it up before its window exists. The tab order is the order of
  // creation.
  template <typename T>
  std::unique_ptr<T> Create(Form& parent, const std::type_identity_t<std::function<void(T&)>>& setup = {}) {
    std::unique_ptr<T> control;
    // A label measures its text on a bitmap of its own.
    if constexpr (std::is_constructible_v<T, std::unique_ptr<Bitmap>, CommandGuard&>) {
      control = std::make_unique<T>(CreateBitmap(), guard());
    } else {
      control = std::make_unique<T>(guard());
    }
    if (setup) setup(*control);
    AttachSystemPeer(*control, parent);
    return control;
  }
  // Enabled, interval 1000, no handler (so not running yet).
  virtual std::unique_ptr<Timer> CreateTimer() = 0;
  // An empty bitmap.
  virtual std::unique_ptr<Bitmap> CreateBitmap() = 0;
  // A bitmap resource of the program; empty when there is none of that name.
  virtual std::unique_ptr<Bitmap> LoadBitmapResource(const std::string& name) = 0;

  // Shows menu's entries as a popup menu at a screen point and returns when
  // it has closed; the chosen item's click handler then runs through the
  // command guard. The handler may destroy the menu.
  virtual void ShowPopupMenu(MenuItem& menu, Point screenPoint) = 0;

  virtual Screen& screen() = 0;
  virtual Dialogs& dialogs() = 0;
  virtual Application& application() = 0;
  virtual CommandGuard& guard() = 0;

  // Backend side of Create: gives a system control its window on parent.
  virtual void AttachSystemPeer(Control& control, Form& parent) = 0;

 protected:
  // Makes the button, runs setup (when given) and only then gives it its window.
  virtual std::unique_ptr<FlatButton> NewFlatButton(Form& parent, const FlatButtonSetup& setup) = 0;
};

}  // namespace tessaro
