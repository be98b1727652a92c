#include "common/shell/win32/menu_callback_window.h"

namespace tessaro {
namespace {

LRESULT CALLBACK MenuCallbackProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    return DefWindowProcW(window, message, wParam, lParam);
  }
  const bool menuMessage = message == WM_INITMENUPOPUP || message == WM_DRAWITEM || message == WM_MEASUREITEM;
  if (!menuMessage && message != WM_MENUCHAR) return DefWindowProcW(window, message, wParam, lParam);

  const auto* target =
      reinterpret_cast<const MenuCallbackWindow::Target*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (target == nullptr || target->menu2 == nullptr) {
    // Only a window of this class made by someone else gets here.
    MessageBoxW(window, L"NIL Context Menu!", nullptr, MB_OK | MB_ICONERROR);
    return 0;
  }
  if (message == WM_MENUCHAR) {
    LRESULT result = 0;
    if (target->menu3 != nullptr &&
        SUCCEEDED(target->menu3->HandleMenuMsg2(message, wParam, lParam, &result))) {
      return result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (target->menu3 != nullptr) {
    target->menu3->HandleMenuMsg2(message, wParam, lParam, nullptr);
  } else {
    target->menu2->HandleMenuMsg(message, wParam, lParam);
  }
  return message == WM_INITMENUPOPUP ? 0 : 1;
}

}  // namespace

MenuCallbackWindow::MenuCallbackWindow(IContextMenu2* menu2, IContextMenu3* menu3) : target_{menu2, menu3} {
  const HINSTANCE module = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_PARENTDC;
  windowClass.lpfnWndProc = MenuCallbackProc;
  windowClass.hInstance = module;
  windowClass.lpszClassName = kMenuCallbackClass;
  RegisterClassExW(&windowClass);  // fails harmlessly once registered
  window_.reset(CreateWindowExW(0, kMenuCallbackClass, kMenuCallbackCaption, WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, module, &target_));
}

}  // namespace tessaro
