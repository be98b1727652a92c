#pragma once
// The headless GUI backend for native tests: controls without windows, a
// fake clock that fires timers, a settable screen, scripted dialogs, and a
// log of popup menus with an optional scripted choice.
//
//   HeadlessUi ui;
//   auto form = ui.CreateForm({.caption = "Tessaro"});
//   ui.Advance(200);                       // fires the timers due by then
//   ui.choose_popup_item = [](MenuItem& m) { return &m.item(2); };

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/ui.h"
#include "tests/doubles/ui_bitmap.h"
#include "tests/doubles/ui_dialogs.h"

namespace tessaro {

class HeadlessScreen : public Screen {
 public:
  Size ScreenSize() override { return screen_size; }
  std::optional<Rect> TaskbarRect() override { return taskbar; }
  Point CursorPos() override { return cursor; }
  int Dpi() override { return dpi; }
  // System colours from system_colors, else mid grey.
  Color ResolveColor(Color color) override {
    if (!IsSystemColor(color)) return color;
    const auto found = system_colors.find(color);
    return found == system_colors.end() ? 0x808080 : found->second;
  }

  Size screen_size{1024, 768};
  std::optional<Rect> taskbar;
  Point cursor;
  int dpi = 96;
  std::map<Color, Color> system_colors;
};

class HeadlessApplication : public Application {
 public:
  void Run(Form& mainForm) override { main_form = &mainForm; }
  void ProcessMessages() override;
  void WaitForMessages() override { ++waits; }
  void HideTaskbarButton() override { ++taskbar_hides; }
  void BringToFront() override { ++brought_to_front; }

  Form* main_form = nullptr;
  int process_messages_calls = 0;
  int waits = 0;
  int taskbar_hides = 0;
  int brought_to_front = 0;
  // Runs inside every ProcessMessages, to simulate messages arriving then.
  std::function<void()> on_process_messages;
};

class HeadlessUi;

// What a headless form's peer records; reach it with HeadlessUi::PeerOf.
class HeadlessFormPeer : public FormPeer {
 public:
  HeadlessFormPeer(Form& form, HeadlessUi& ui) : form_(form), ui_(ui) {}
  void Changed(ControlChange) override {}
  // Paints like a window: a surface of the form's size erased with its colour,
  // then the paint handler; the surface stays for the test to read.
  void Repaint() override;
  void SetFocus() override { ++focus_calls; }
  void Closed() override { ++close_calls; }
  void SetRedraw(bool redraw) override { redraw_calls.push_back(redraw); }
  void AcceptDrops(bool accept) override { accepts_drops = accept; }
  // Runs the ui's on_modal as the messages of the modal loop (the test acts
  // as the user there); a form still open afterwards is closed, as a user
  // would close it.
  void RunModal() override;

  HeadlessCanvas surface;
  std::vector<bool> redraw_calls;
  int repaints = 0;
  int focus_calls = 0;
  int close_calls = 0;
  bool accepts_drops = false;

 private:
  Form& form_;
  HeadlessUi& ui_;
};

// A list box's window as the Win32 one behaves: a fixed system dialog base
// unit, the tab stops last set (none: the defaults), and its own copy of the
// rows, changed only as each reported change says (every change is logged).
class HeadlessListBoxPeer : public ListBoxPeer {
 public:
  explicit HeadlessListBoxPeer(ListBox& list) : rows(list.items()), list_(list) {}
  void Changed(ControlChange) override {}
  void RowsChanged(const RowsChange& change) override;
  int DialogBaseUnitX() override { return dialog_base_unit_x; }
  void SetTabStops(const std::vector<int>& stops) override {
    tab_stops = stops;
    ++tab_stop_calls;
  }

  void Focus() override { ++focus_calls; }

  int dialog_base_unit_x = 7;
  std::vector<int> tab_stops;
  int tab_stop_calls = 0;
  int focus_calls = 0;
  std::vector<std::string> rows;
  std::vector<RowsChange> row_changes;

 private:
  ListBox& list_;
};

// A hot-key field's window as the system's behaves: a key pressed with a
// combination of modifiers that the field's rules call invalid takes the
// replacement modifiers, and Backspace or Delete clears the field.
class HeadlessHotKeyPeer : public ControlPeer {
 public:
  static constexpr int kBackspace = 0x08;
  static constexpr int kDelete = 0x2E;

  explicit HeadlessHotKeyPeer(HotKeyEdit& edit) : edit_(edit) {}
  void Changed(ControlChange) override {}
  // The person presses key (a virtual key code) holding the modifiers
  // (HotKeyEdit::kShift, kControl, kAlt).
  void Press(int key, int modifiers);

 private:
  HotKeyEdit& edit_;
};

class HeadlessUi : public Ui {
 public:
  HeadlessUi();
  ~HeadlessUi() override;

  std::unique_ptr<Form> CreateForm(const FormArgs& args) override;
  std::unique_ptr<Timer> CreateTimer() override;
  std::unique_ptr<Bitmap> CreateBitmap() override;
  std::unique_ptr<Bitmap> LoadBitmapResource(const std::string& name) override;
  void ShowPopupMenu(MenuItem& menu, Point screenPoint) override;

  Screen& screen() override { return screen_; }
  Dialogs& dialogs() override { return dialogs_; }
  Application& application() override { return application_; }
  CommandGuard& guard() override { return guard_; }
  // System controls stay plain objects (the test raises their events);
  // list boxes get a HeadlessListBoxPeer, hot-key fields a HeadlessHotKeyPeer.
  void AttachSystemPeer(Control& control, Form&) override;

  static HeadlessFormPeer& PeerOf(Form& form);
  static HeadlessListBoxPeer& PeerOf(ListBox& listBox);
  static HeadlessHotKeyPeer& PeerOf(HotKeyEdit& hotKey);

  // Moves the fake clock on by ms, firing every running timer whose countdown
  // ends by then, in time order (timers due together in creation order).
  void Advance(std::uint64_t ms);
  std::uint64_t now() const { return now_; }
  // Timers that exist and are running.
  int running_timers() const;

  HeadlessScreen screen_;
  ScriptedDialogs dialogs_;
  HeadlessApplication application_;
  CommandGuard guard_{dialogs_};
  // Bitmap resources by name; a missing name loads as an empty bitmap.
  std::map<std::string, Size> resources;
  // What CreateBitmap's bitmaps can load from "files".
  PictureFiles picture_files;

  struct Popup {
    MenuItem* menu;
    Point point;
  };
  std::vector<Popup> popups;
  // Runs while a form is shown modally; count of modal runs.
  std::function<void(Form& form)> on_modal;
  int modal_runs = 0;

  // Picks the item "clicked" in a shown popup menu; none when unset or when
  // it answers null (the menu was dismissed).
  std::function<MenuItem*(MenuItem& menu)> choose_popup_item;

 protected:
  std::unique_ptr<FlatButton> NewFlatButton(Form& parent, const FlatButtonSetup& setup) override;

 private:
  class TimerPeer;
  std::uint64_t now_ = 0;
  std::vector<TimerPeer*> timers_;
};

}  // namespace tessaro
