#include "common/ui/win32/win32_ui.h"

#include <commctrl.h>

#include "common/base/win32/wide.h"
#include "common/ui/dpi_scale.h"
#include "common/ui/win32/popup_menu.h"
#include "common/ui/win32/win32_bitmap.h"
#include "common/ui/win32/win32_button_peers.h"
#include "common/ui/win32/win32_edit_peers.h"
#include "common/ui/win32/win32_flat_button.h"
#include "common/ui/win32/win32_form.h"
#include "common/ui/win32/win32_hot_key_peer.h"
#include "common/ui/win32/win32_label.h"
#include "common/ui/win32/win32_list_box_peer.h"
#include "common/ui/win32/win32_static_peers.h"
#include "common/ui/win32/win32_timer.h"

namespace tessaro {

Win32Ui::Win32Ui(const std::string& title) : appWindow_(title), dialogs_([this] { return DialogOwner(); }) {
  guard_.set_title(title);
}

Win32Ui::~Win32Ui() = default;

HWND Win32Ui::DialogOwner() const {
  return mainAlive_.expired() ? appWindow_.hwnd() : mainWindow_;
}

std::unique_ptr<Form> Win32Ui::CreateForm(const FormArgs& args) {
  auto form = std::make_unique<Form>(args, guard_);
  const HWND owner = args.parent ? WindowOf(*args.parent) : appWindow_.hwnd();
  auto peer = std::make_unique<Win32FormPeer>(*form, owner, fonts_);
  if (!args.parent && mainAlive_.expired() && !mainWindow_) {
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

namespace {

std::unique_ptr<ControlPeer> SystemPeer(Control& control, HWND parent, FontCache& fonts) {
  if (auto* box = dynamic_cast<CheckBox*>(&control))
    return std::make_unique<Win32CheckBoxPeer>(*box, parent, fonts);
  if (auto* group = dynamic_cast<RadioGroup*>(&control)) {
    return std::make_unique<Win32RadioGroupPeer>(*group, parent, fonts);
  }
  if (auto* spin = dynamic_cast<SpinEdit*>(&control))
    return std::make_unique<Win32SpinEditPeer>(*spin, parent, fonts);
  if (auto* edit = dynamic_cast<EditBox*>(&control))
    return std::make_unique<Win32EditPeer>(*edit, parent, fonts);
  if (auto* hotKey = dynamic_cast<HotKeyEdit*>(&control))
    return std::make_unique<Win32HotKeyPeer>(*hotKey, parent, fonts);
  if (auto* label = dynamic_cast<Label*>(&control))
    return std::make_unique<Win32LabelPeer>(*label, parent, fonts);
  if (auto* box = dynamic_cast<GroupBox*>(&control))
    return std::make_unique<Win32GroupBoxPeer>(*box, parent, fonts);
  if (auto* rule = dynamic_cast<HorizontalRule*>(&control)) {
    return std::make_unique<Win32RulePeer>(*rule, parent, fonts);
  }
  return nullptr;
}

}  // namespace

void Win32Ui::AttachSystemPeer(Control& control, Form& parent) {
  const HWND window = WindowOf(parent);
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    list->AttachListBoxPeer(std::make_unique<Win32ListBoxPeer>(*list, window, fonts_));
    return;
  }
  control.AttachPeer(SystemPeer(control, window, fonts_));
}

std::unique_ptr<Timer> Win32Ui::CreateTimer() {
  auto timer = std::make_unique<Timer>(guard_);
  timer->AttachPeer(std::make_unique<Win32TimerPeer>(*timer, appWindow_));
  return timer;
}

std::unique_ptr<Bitmap> Win32Ui::CreateBitmap() {
  return std::make_unique<Win32Bitmap>(fonts_);
}

namespace {

BitmapHandle LoadResourceBitmap(const std::string& name) {
  return BitmapHandle(static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), ToWide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace

// The pictures are drawn for 96 DPI. On a denser screen a picture comes at its
// scaled size, made from its double-size drawing NAME_2X where there is one.
std::unique_ptr<Bitmap> Win32Ui::LoadBitmapResource(const std::string& name) {
  const DpiScale scale(screen_.Dpi());
  auto bitmap = std::make_unique<Win32Bitmap>(fonts_);
  BitmapHandle resource;
  int divisor = 1;
  if (scale.dpi() > DpiScale::kDesignDpi) {
    resource = LoadResourceBitmap(name + "_2X");
    if (resource) divisor = 2;
  }
  if (!resource) resource = LoadResourceBitmap(name);
  if (!resource) return bitmap;
  bitmap->Assign(resource.get());
  bitmap->Resample(scale(bitmap->Width() / divisor), scale(bitmap->Height() / divisor));
  return bitmap;
}

void Win32Ui::ShowPopupMenu(MenuItem& menu, Point screenPoint) {
  MenuItem* chosen = TrackPopupMenuTree(menu, screenPoint, appWindow_, guard_);
  if (chosen) guard_.Run([chosen] { chosen->Click(); });
}

HWND Win32Ui::WindowOf(const Control& control) {
  if (const auto* form = dynamic_cast<const Win32FormPeer*>(control.peer())) return form->hwnd();
  if (const auto* button = dynamic_cast<const Win32FlatButtonPeer*>(control.peer())) return button->hwnd();
  if (const auto* child = dynamic_cast<const Win32ChildPeer*>(control.peer())) return child->hwnd();
  if (const auto* label = dynamic_cast<const Win32LabelPeer*>(control.peer())) return label->hwnd();
  return nullptr;
}

}  // namespace tessaro
