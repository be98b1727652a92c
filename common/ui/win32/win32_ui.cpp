#include "common/ui/win32/win32_ui.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/win32/popup_menu.h"
#include "common/ui/win32/win32_bitmap.h"
#include "common/ui/win32/win32_flat_button.h"
#include "common/ui/win32/win32_form.h"
#include "common/ui/win32/win32_label.h"
#include "common/ui/win32/win32_list_box.h"
#include "common/ui/win32/win32_timer.h"

namespace tessaro {

Win32Ui::Win32Ui(const std::string& title) : appWindow_(title), dialogs_([this] { return DialogOwner(); }) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  guard_.set_title(title);
}

Win32Ui::~Win32Ui() = default;

HWND Win32Ui::DialogOwner() const {
  return mainAlive_.expired() ? appWindow_.hwnd() : mainWindow_;
}

std::unique_ptr<Form> Win32Ui::CreateForm(const FormArgs& args) {
  auto form = std::make_unique<Form>(args, guard_);
  auto peer = std::make_unique<Win32FormPeer>(*form, appWindow_.hwnd(), fonts_);
  if (mainAlive_.expired() && !mainWindow_) {
    mainWindow_ = peer->hwnd();
    mainAlive_ = form->alive();
  }
  form->AttachFormPeer(std::move(peer));
  return form;
}

std::unique_ptr<FlatButton> Win32Ui::NewFlatButton(Form& parent, const FlatButtonSetup& setup) {
  auto button = std::make_unique<FlatButton>(parent, std::make_unique<Win32Bitmap>(fonts_), guard_);
  if (setup) setup(*button);
  button->AttachPeer(std::make_unique<Win32FlatButtonPeer>(*button, WindowOf(parent), fonts_));
  return button;
}

void Win32Ui::MakeLabelWindow(Label& label) {
  label.AttachPeer(std::make_unique<Win32LabelPeer>(label, WindowOf(label.parent()), fonts_));
}

void Win32Ui::MakeListBoxWindow(ListBox& listBox) {
  listBox.AttachListBoxPeer(std::make_unique<Win32ListBoxPeer>(listBox, WindowOf(listBox.parent()), fonts_));
}

std::unique_ptr<Timer> Win32Ui::CreateTimer() {
  auto timer = std::make_unique<Timer>(guard_);
  timer->AttachPeer(std::make_unique<Win32TimerPeer>(*timer, appWindow_));
  return timer;
}

std::unique_ptr<Bitmap> Win32Ui::CreateBitmap() {
  return std::make_unique<Win32Bitmap>(fonts_);
}

std::unique_ptr<Bitmap> Win32Ui::LoadBitmapResource(const std::string& name) {
  auto bitmap = std::make_unique<Win32Bitmap>(fonts_);
  const BitmapHandle resource(static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), ToWide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  if (resource) bitmap->Assign(resource.get());
  return bitmap;
}

void Win32Ui::ShowPopupMenu(MenuItem& menu, Point screenPoint) {
  MenuItem* chosen = TrackPopupMenuTree(menu, screenPoint, appWindow_, guard_);
  if (chosen) guard_.Run([chosen] { chosen->Click(); });
}

HWND Win32Ui::WindowOf(const Control& control) {
  if (const auto* form = dynamic_cast<const Win32FormPeer*>(control.peer())) return form->hwnd();
  if (const auto* button = dynamic_cast<const Win32FlatButtonPeer*>(control.peer())) return button->hwnd();
  if (const auto* label = dynamic_cast<const Win32LabelPeer*>(control.peer())) return label->hwnd();
  if (const auto* listBox = dynamic_cast<const Win32ListBoxPeer*>(control.peer())) return listBox->hwnd();
  return nullptr;
}

}  // namespace tessaro
