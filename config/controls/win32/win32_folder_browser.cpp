#include "config/controls/win32/win32_folder_browser.h"

#include <windows.h>
// shlobj.h needs windows.h first.
#include <shlobj.h>

#include <vector>

#include "common/base/win32/wide.h"
#include "common/shell/win32/pidl.h"

namespace tessaro {
namespace {

class OpenBrowser : public BrowserWindow {
 public:
  explicit OpenBrowser(HWND window) : window_(window) {}
  void SelectFolder(const std::string& path) override {
    SendMessageW(window_, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(ToWide(path).c_str()));
  }
  void SetStatusText(const std::string& text) override {
    SendMessageW(window_, BFFM_SETSTATUSTEXTW, 0, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
  }

 private:
  HWND window_;
};

// The file-system path of an item; empty when it has none.
std::string PathOf(LPCITEMIDLIST item) {
  std::vector<wchar_t> path(MAX_PATH + 1);
  if (!item || !SHGetPathFromIDListW(item, path.data())) return "";
  return FromWide(path.data());
}

struct BrowseState {
  const FolderBrowser::Events& events;
  std::unique_ptr<OpenBrowser> window;
};

// Nothing may leave the callback: the shell's code lies between it and us.
int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM lParam, LPARAM data) {
  auto* state = reinterpret_cast<BrowseState*>(data);
  try {
    if (message == BFFM_INITIALIZED) {
      state->window = std::make_unique<OpenBrowser>(window);
      if (state->events.opened) state->events.opened(*state->window);
    } else if (message == BFFM_SELCHANGED && state->events.selected) {
      state->events.selected(PathOf(reinterpret_cast<LPCITEMIDLIST>(lParam)));
    }
  } catch (...) {
  }
  return 0;
}

}  // namespace

std::optional<std::string> Win32FolderBrowser::Browse(const Request& request, const Events& events) {
  LPITEMIDLIST rootItem = nullptr;
  SHGetSpecialFolderLocation(nullptr, request.root == TRootItem::riDesktop ? CSIDL_DESKTOP : CSIDL_DRIVES,
                             &rootItem);
  const PidlHandle root(rootItem);
  const std::wstring title = ToWide(request.title);
  std::vector<wchar_t> displayName(MAX_PATH + 1);
  BrowseState state{events, nullptr};
  BROWSEINFOW info{};
  info.hwndOwner = reinterpret_cast<HWND>(request.owner);
  info.pidlRoot = root.get();
  info.pszDisplayName = displayName.data();
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | (request.showStatus ? BIF_STATUSTEXT : 0);
  info.lpfn = &BrowseCallback;
  info.lParam = reinterpret_cast<LPARAM>(&state);
  const PidlHandle chosen(SHBrowseForFolderW(&info));
  if (!chosen) return std::nullopt;
  std::string path = PathOf(chosen.get());
  if (path.empty()) return std::nullopt;
  return path;
}

std::string Win32FolderBrowser::CurrentDirectory() {
  std::vector<wchar_t> directory(GetCurrentDirectoryW(0, nullptr) + 1);
  GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
  return FromWide(directory.data());
}

}  // namespace tessaro
