#include "common/ui/win32/popup_menu.h"

#include <atomic>
#include <map>

#include "common/base/win32/wide.h"
#include "common/ui/win32/transparent_draw.h"
#include "common/ui/win32/win32_bitmap.h"

namespace tessaro {
namespace {

std::atomic<long> filledMenus{0};

// One showing of a menu: the command ids of the items built so far and the
// native submenus still waiting to be filled.
class MenuSession : public MenuMessageHandler {
 public:
  explicit MenuSession(CommandGuard& guard) : guard_(guard) {}

  void Fill(HMENU menu, MenuItem& parent) {
    guard_.Run([&] { parent.EnsureFilled(); });
    ++filledMenus;
    for (std::size_t i = 0; i < parent.count(); ++i) Append(menu, parent.item(i));
  }

  MenuItem* Chosen(UINT id) const {
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : found->second;
  }

  bool HandleMenuMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    switch (message) {
      case WM_INITMENUPOPUP: {
        const auto menu = reinterpret_cast<HMENU>(wParam);
        const auto pending = pending_.find(menu);
        if (pending == pending_.end()) return false;
        MenuItem& item = *pending->second;
        pending_.erase(pending);
        Fill(menu, item);
        result = 0;
        return true;
      }
      case WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure->CtlType != ODT_MENU) return false;
        const Bitmap* bitmap = reinterpret_cast<const MenuItem*>(measure->itemData)->bitmap();
        measure->itemWidth = bitmap ? static_cast<UINT>(bitmap->Width()) : 0;
        measure->itemHeight = bitmap ? static_cast<UINT>(bitmap->Height()) : 0;
        result = TRUE;
        return true;
      }
      case WM_DRAWITEM: {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (draw->CtlType != ODT_MENU) return false;
        DrawBitmap(*draw);
        result = TRUE;
        return true;
      }
      default:
        return false;
    }
  }

 private:
  void Append(HMENU menu, MenuItem& item) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    std::wstring caption = ToWide(item.caption());
    if (item.IsSeparator()) {
      info.fMask = MIIM_FTYPE;
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_DATA;
      info.fType = MFT_STRING | (item.radio_item() ? MFT_RADIOCHECK : 0);
      info.fState = (item.checked() ? MFS_CHECKED : 0) | (item.enabled() ? 0 : MFS_GRAYED);
      info.wID = nextId_++;
      info.dwItemData = reinterpret_cast<ULONG_PTR>(&item);
      info.dwTypeData = caption.data();
      commands_[info.wID] = &item;
      if (item.bitmap() && !item.bitmap()->Empty()) {
        info.fMask |= MIIM_BITMAP;
        info.hbmpItem = HBMMENU_CALLBACK;
      }
      if (item.HasSubmenu()) {
        const HMENU submenu = CreatePopupMenu();
        pending_[submenu] = &item;
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = submenu;
      }
    }
    if (item.menu_break() == MenuBreak::Column) info.fType |= MFT_MENUBREAK;
    if (item.menu_break() == MenuBreak::BarColumn) info.fType |= MFT_MENUBARBREAK;
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
  }

  // Item pictures: white is transparent.
  static void DrawBitmap(const DRAWITEMSTRUCT& draw) {
    const auto* bitmap =
        dynamic_cast<const Win32Bitmap*>(reinterpret_cast<const MenuItem*>(draw.itemData)->bitmap());
    if (!bitmap || bitmap->Empty()) return;
    const int top = draw.rcItem.top + (draw.rcItem.bottom - draw.rcItem.top - bitmap->Height()) / 2;
    DrawTransparent(draw.hDC, draw.rcItem.left, top, bitmap->AsTransparent(RGB(255, 255, 255)));
  }

  CommandGuard& guard_;
  UINT nextId_ = 1;
  std::map<UINT, MenuItem*> commands_;
  std::map<HMENU, MenuItem*> pending_;
};

}  // namespace

MenuItem* TrackPopupMenuTree(MenuItem& menu, Point screenPoint, AppWindow& owner, CommandGuard& guard) {
  MenuSession session(guard);
  const MenuHandle native(CreatePopupMenu());
  session.Fill(native.get(), menu);
  if (GetMenuItemCount(native.get()) <= 0) return nullptr;
  MenuMessageHandler* previous = owner.SetMenuHandler(&session);
  // The owner must be the foreground window, or the menu would not close
  // when the user clicks elsewhere.
  SetForegroundWindow(owner.hwnd());
  const UINT id = static_cast<UINT>(
      TrackPopupMenuEx(native.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON,
                       screenPoint.x, screenPoint.y, owner.hwnd(), nullptr));
  PostMessageW(owner.hwnd(), WM_NULL, 0, 0);
  owner.SetMenuHandler(previous);
  return session.Chosen(id);
}

long NativeMenusFilled() {
  return filledMenus.load();
}

}  // namespace tessaro
