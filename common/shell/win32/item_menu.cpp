#include "common/shell/win32/item_menu.h"

#include <shlobj.h>
#include <wrl/client.h>

#include <optional>
#include <vector>

#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "common/shell/item_path.h"
#include "common/shell/win32/busy_cursor.h"
#include "common/shell/win32/menu_callback_window.h"
#include "common/shell/win32/pidl.h"

namespace tessaro {
namespace {

using Microsoft::WRL::ComPtr;

PidlHandle Parse(IShellFolder* folder, HWND owner, std::wstring name) {
  LPITEMIDLIST pidl = nullptr;
  if (FAILED(folder->ParseDisplayName(owner, nullptr, name.data(), nullptr, &pidl, nullptr))) return {};
  return PidlHandle(pidl);
}

// Every entry matching the pattern that parses in the folder.
std::vector<PidlHandle> ParseMatches(IShellFolder* folder, HWND owner, const std::wstring& pattern) {
  std::vector<PidlHandle> items;
  WIN32_FIND_DATAW found{};
  const FindHandle find(FindFirstFileW(pattern.c_str(), &found));
  if (!find) return items;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    if (PidlHandle item = Parse(folder, owner, name)) items.push_back(std::move(item));
  } while (FindNextFileW(find.get(), &found));
  return items;
}

// The path parsed in the desktop's first folder, which then becomes the folder
// that makes the menu: the way to items with no name part, such as drive roots
// and paths ending in "\".
PidlHandle ParseInFirstDesktopFolder(IShellFolder* desktop, HWND owner, const std::wstring& path,
                                     ComPtr<IShellFolder>& folder) {
  ComPtr<IEnumIDList> folders;
  if (desktop->EnumObjects(owner, SHCONTF_FOLDERS, &folders) != S_OK || !folders) return {};
  LPITEMIDLIST first = nullptr;
  if (folders->Next(1, &first, nullptr) != S_OK) return {};
  const PidlHandle firstItem(first);
  ComPtr<IShellFolder> firstFolder;
  if (FAILED(desktop->BindToObject(firstItem.get(), nullptr, IID_PPV_ARGS(&firstFolder)))) return {};
  PidlHandle item = Parse(firstFolder.Get(), owner, path);
  if (item) folder = firstFolder;
  return item;
}

}  // namespace

bool ShowItemMenu(const std::string& path, HWND owner, POINT point) {
  const BusyCursor busy;
  ComPtr<IShellFolder> desktop;
  if (FAILED(SHGetDesktopFolder(&desktop))) return false;

  const ItemPath parts = SplitItemPath(path);
  const PidlHandle folderItem = Parse(desktop.Get(), owner, ToWide(parts.folder));
  if (!folderItem) return false;
  ComPtr<IShellFolder> folder;
  if (FAILED(desktop->BindToObject(folderItem.get(), nullptr, IID_PPV_ARGS(&folder)))) return false;

  std::vector<PidlHandle> items;
  if (HasWildcard(parts.name)) {
    items = ParseMatches(folder.Get(), owner, ToWide(path));
  } else if (PidlHandle item = Parse(folder.Get(), owner, ToWide(parts.name))) {
    items.push_back(std::move(item));
  } else if (PidlHandle whole = ParseInFirstDesktopFolder(desktop.Get(), owner, ToWide(path), folder)) {
    items.push_back(std::move(whole));
  }
  if (items.empty()) return false;

  std::vector<LPCITEMIDLIST> selection;
  for (const PidlHandle& item : items) selection.push_back(item.get());
  ComPtr<IContextMenu> menu;
  if (FAILED(folder->GetUIObjectOf(owner, static_cast<UINT>(selection.size()), selection.data(),
                                   __uuidof(IContextMenu), nullptr,
                                   reinterpret_cast<void**>(menu.GetAddressOf())))) {
    return false;
  }
  // Owner-drawn items and submenus built on opening need the later interfaces.
  ComPtr<IContextMenu2> menu2;
  ComPtr<IContextMenu3> menu3;
  if (SUCCEEDED(menu.As(&menu2))) menu.As(&menu3);

  std::optional<MenuCallbackWindow> callbackWindow;
  const MenuHandle popup(CreatePopupMenu());
  if (!popup || FAILED(menu->QueryContextMenu(popup.get(), 0, 1, 0x7FFF, CMF_EXPLORE))) return false;
  if (menu2) callbackWindow.emplace(menu2.Get(), menu3.Get());

  const HWND menuOwner = callbackWindow ? callbackWindow->get() : owner;
  const auto command = static_cast<UINT>(
      TrackPopupMenuEx(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, menuOwner, nullptr));
  if (command == 0) return true;

  CMINVOKECOMMANDINFO invoke{};
  invoke.cbSize = sizeof(invoke);
  invoke.hwnd = owner;
  invoke.lpVerb = MAKEINTRESOURCEA(command - 1);
  invoke.nShow = SW_SHOWNORMAL;
  return SUCCEEDED(menu->InvokeCommand(&invoke));
}

}  // namespace tessaro
