#include "common/ui/win32/win32_form.h"

#include <commctrl.h>

#include <cwchar>
#include <iterator>
#include <utility>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/buffered_paint.h"
#include "common/ui/win32/color.h"
#include "common/ui/win32/common_controls.h"
#include "common/ui/win32/dialog_keys.h"
#include "common/ui/win32/dropped_files.h"
#include "common/ui/win32/gdi_canvas.h"
#include "common/ui/win32/mouse_input.h"
#include "common/ui/win32/window_class.h"

namespace tessaro {

namespace {

// WM_DPICHANGED (Windows 8.1 and later; the headers are set for Windows 7):
// the new DPI in wParam's words, the suggested window rectangle in lParam.
constexpr UINT kDpiChangedMessage = 0x02E0;

// A dialog frame: caption bar without system menu, so without any buttons.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

DWORD StyleOf(const Form& form) {
  const DWORD visible = form.visible() ? WS_VISIBLE : 0;
  if (form.parent()) return WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | visible;
  if (form.border() == FormBorder::Dialog) return kDialogStyle | visible;
  return WS_POPUP | WS_CLIPCHILDREN | visible;
}

bool IsFrame(HWND window) {
  wchar_t className[16] = L"";
  GetClassNameW(window, className, 16);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  return lstrcmpiW(className, L"Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

DWORD ExStyleOf(const Form& form) {
  if (form.parent()) return WS_EX_CONTROLPARENT;
  return (form.border() == FormBorder::Dialog ? kDialogExStyle : 0) |
         (form.stay_on_top() ? WS_EX_TOPMOST : 0) | (form.taskbar_button() ? WS_EX_APPWINDOW : 0);
}

// A window owned by the hidden application window has no taskbar button and
// no Alt+Tab entry, so a form that wants them has no owner.
HWND OwnerOf(const Form& form, HWND owner) {
  return !form.parent() && form.taskbar_button() ? nullptr : owner;
}

struct DisabledWindows {
  HWND keep;
  std::vector<HWND> windows;
};

BOOL CALLBACK DisableThreadWindow(HWND window, LPARAM lParam) {
  auto* disabled = reinterpret_cast<DisabledWindows*>(lParam);
  if (window != disabled->keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    disabled->windows.push_back(window);
  }
  return TRUE;
}

}  // namespace

Win32FormPeer::Win32FormPeer(Form& form, HWND owner, FontCache& fonts) : form_(form), fonts_(fonts) {
  const wchar_t* windowClass = RegisterWindowClass(L"TessaroForm", &Win32FormPeer::WindowProc, nullptr);
  if (form.screen_center()) CenterOnScreen();
  const RECT rect = WindowRect();
  window_.reset(CreateWindowExW(ExStyleOf(form), windowClass, ToWide(form.caption()).c_str(), StyleOf(form),
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                                OwnerOf(form, owner), nullptr, GetModuleHandleW(nullptr), this));
}

RECT Win32FormPeer::WindowRect() const {
  RECT rect{form_.left(), form_.top(), form_.left() + form_.width(), form_.top() + form_.height()};
  if (form_.border() == FormBorder::Dialog) {
    AdjustWindowRectEx(&rect, kDialogStyle, FALSE, kDialogExStyle);
    OffsetRect(&rect, form_.left() - rect.left, form_.top() - rect.top);
  }
  return rect;
}

HBRUSH Win32FormPeer::BackgroundBrush() {
  if (!background_) background_.reset(CreateSolidBrush(ToColorRef(form_.color())));
  return background_.get();
}

Win32FormPeer::~Win32FormPeer() {
  dropTarget_.reset();
  tooltip_.reset();
  if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

void Win32FormPeer::Changed(ControlChange change) {
  // With drawing held back the window counts as hidden: moving it or
  // changing its place among the windows would take it off the screen.
  // Drawing comes back for the change.
  const bool holdBack = redrawOff_;
  if (holdBack) SetRedraw(true);
  ApplyChange(change);
  if (holdBack && form_.visible()) SetRedraw(false);
}

void Win32FormPeer::ApplyChange(ControlChange change) {
  const HWND hwnd = window_.get();
  switch (change) {
    case ControlChange::Bounds: {
      const RECT rect = WindowRect();
      SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case ControlChange::Caption:
      SetWindowTextW(hwnd, ToWide(form_.caption()).c_str());
      break;
    case ControlChange::Visible:
      if (form_.visible() && form_.screen_center()) CenterOnScreen();
      ShowWindow(hwnd, form_.visible() ? SW_SHOW : SW_HIDE);
      break;
    case ControlChange::Enabled:
      EnableWindow(hwnd, form_.enabled());
      break;
    case ControlChange::StayOnTop:
      // An owned window keeps its place just above its owner: with the
      // (hidden) application window at the bottom, Wine lets the form move
      // into and out of the stay-on-top band.
      SetWindowPos(GetWindow(hwnd, GW_OWNER), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      SetWindowPos(hwnd, form_.stay_on_top() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
    case ControlChange::Hint:
      break;
    case ControlChange::Font:
    case ControlChange::Look:
      background_.reset();
      RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      break;
  }
}

void Win32FormPeer::SetRedraw(bool redraw) {
  const HWND hwnd = window_.get();
  if (!redraw) {
    if (redrawOff_ || !IsWindowVisible(hwnd)) return;
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    redrawOff_ = true;
    return;
  }
  if (!redrawOff_) return;
  redrawOff_ = false;
  SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Drops come both ways: the system's dropped-files message from the file
// manager, and OLE, through which drags from other programs reach a window.
void Win32FormPeer::AcceptDrops(bool accept) {
  dropsWanted_ = accept;
  if (painted_) ApplyDrops();
}

void Win32FormPeer::ApplyDrops() {
  if (dropsWanted_ == static_cast<bool>(dropTarget_)) return;
  DragAcceptFiles(window_.get(), dropsWanted_);
  if (!dropsWanted_) {
    dropTarget_.reset();
  } else if (!dropTarget_) {
    dropTarget_ = std::make_unique<DropTargetRegistration>(
        window_.get(), [this](const std::vector<std::string>& names) { QueueDrop(names); });
  }
}

// The boxes a drop may ask must not run inside the drag source's loop, which
// waits for the drop to return.
void Win32FormPeer::QueueDrop(const std::vector<std::string>& names) {
  queuedDrops_.push_back(names);
  PostMessageW(window_.get(), kQueuedDropMessage, 0, 0);
}

// Moves the form (its whole window) to the middle of the screen.
void Win32FormPeer::CenterOnScreen() {
  const RECT rect = WindowRect();
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (rect.right - rect.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (rect.bottom - rect.top)) / 2;
  form_.SetBounds(left, top, form_.width(), form_.height());
}

// Like a modal dialog: every other enabled window of this thread is
// disabled until the form closes. A quit request ends the loop and is put
// back for the program's own loop.
void Win32FormPeer::RunModal() {
  DisabledWindows disabled{window_.get(), {}};
  EnumThreadWindows(GetCurrentThreadId(), &DisableThreadWindow, reinterpret_cast<LPARAM>(&disabled));
  form_.set_visible(true);
  SetForegroundWindow(window_.get());
  // The keyboard starts on the first tab stop, so Enter presses it.
  if (const HWND first = GetNextDlgTabItem(window_.get(), nullptr, FALSE)) ::SetFocus(first);
  MSG message{};
  while (!form_.closed()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (HandleDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  for (const HWND window : disabled.windows) EnableWindow(window, TRUE);
}

void Win32FormPeer::Repaint() {
  RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Win32FormPeer::SetFocus() {
  ::SetFocus(window_.get());
}

namespace {

// A box or dialog the form owns is asked to close as if cancelled, so the
// command waiting in it returns and the program can end.
BOOL CALLBACK CloseOwnedDialog(HWND window, LPARAM owner) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, static_cast<int>(std::size(name)));
  if (GetWindow(window, GW_OWNER) == reinterpret_cast<HWND>(owner) && std::wcscmp(name, L"#32770") == 0) {
    PostMessageW(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

}  // namespace

// Hidden already (the form turned invisible); the message wakes a message
// loop waiting for the main form to close.
void Win32FormPeer::Closed() {
  EnumThreadWindows(GetCurrentThreadId(), &CloseOwnedDialog, reinterpret_cast<LPARAM>(window_.get()));
  PostMessageW(window_.get(), WM_NULL, 0, 0);
}

// Group boxes stay below the controls they frame, whatever order those were
// made in: a frame above them would clip them away. A new window comes at
// the bottom of its siblings, so the frames stay together at the bottom in
// the order made, and a new control moves up to just above the topmost of
// them, after every control made before it: the order of the other windows
// (the tab order) stays. A hidden form, whose controls are mostly made
// before it first shows, moves its frames down once, as it shows.
void Win32FormPeer::ChildCreated(HWND child) {
  ForgetDestroyedFrames();
  if (IsFrame(child)) {
    frames_.push_back(child);
    return;
  }
  if (frames_.empty()) return;
  if ((GetWindowLongPtrW(window_.get(), GWL_STYLE) & WS_VISIBLE) == 0) {
    framesOutOfPlace_ = true;
    return;
  }
  const HWND lastControl = GetWindow(frames_.front(), GW_HWNDPREV);
  SetWindowPos(child, lastControl ? lastControl : HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32FormPeer::ForgetDestroyedFrames() {
  std::erase_if(frames_, [](HWND frame) { return !IsWindow(frame); });
}

void Win32FormPeer::PutFramesDown() {
  if (!std::exchange(framesOutOfPlace_, false)) return;
  ForgetDestroyedFrames();
  for (HWND frame : frames_) {
    SetWindowPos(frame, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

// The tooltip window is owned by the form's own (hidden) owner, not by the
// form: Wine moves a form's owned popups along when it changes the form's
// place among the windows, and with the stay-on-top tooltip just above it the
// form then never enters the stay-on-top band. This peer frees the tooltip.
HWND Win32FormPeer::Tooltip() {
  if (!tooltip_) {
    EnsureCommonControls();
    tooltip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, GetWindow(window_.get(), GW_OWNER), nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
  }
  return tooltip_.get();
}

void Win32FormPeer::PaintSurface(HDC dc) {
  RECT client{};
  GetClientRect(window_.get(), &client);
  DcCanvas canvas(dc, fonts_);
  canvas.FillRect({client.left, client.top, client.right, client.bottom}, form_.color());
  form_.RaisePaint(canvas);
}

LRESULT CALLBACK Win32FormPeer::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32FormPeer* self = WindowObject<Win32FormPeer>(hwnd, message, lParam);
  return self ? self->Handle(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32FormPeer::Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MouseButton button{};
  if (IsButtonUp(message) && MouseButtonOf(message, button)) {
    form_.RaiseMouseUp(button, ShiftFromKeys(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return 0;
  }
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      // A plain surface is one fill, which cannot flicker: only drawing on
      // it goes through a buffer.
      if (form_.paints()) {
        PaintBuffered(hwnd, [this](HDC dc, int, int) { PaintSurface(dc); });
      } else {
        const PaintSession session(hwnd);
        FillRect(session.get(), &session.area(), BackgroundBrush());
      }
      if (!painted_) {
        painted_ = true;
        PostMessageW(hwnd, kAfterFirstPaintMessage, 0, 0);
      }
      return 0;
    case kAfterFirstPaintMessage:
      ApplyDrops();
      for (WindowTip* tip : std::exchange(waitingTips_, {})) tip->Attach(Tooltip());
      return 0;
    case kForgetTipMessage:
      std::erase(waitingTips_, reinterpret_cast<WindowTip*>(lParam));
      return 0;
    case WM_PRINTCLIENT:
      PaintSurface(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_MOUSEMOVE:
      form_.RaiseMouseMove(ShiftFromKeys(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_CLOSE:
      form_.Close();
      return 0;
    case kDpiChangedMessage:
      // A form that does not follow keeps its size and layout.
      if (form_.parent() || !form_.follows_dpi()) return 0;
      fonts_.SetDpi(HIWORD(wParam));
      form_.RaiseDpiChanged();
      return 0;
    case WM_COMMAND:
      if (lParam) return SendMessageW(reinterpret_cast<HWND>(lParam), kReflectedCommand, wParam, lParam);
      // Escape in a dialog closes it.
      if (LOWORD(wParam) == IDCANCEL && form_.border() == FormBorder::Dialog) form_.Close();
      return 0;
    case kPageKeyMessage:
      if (form_.parent() || !form_.takes_page_keys()) return 0;
      form_.RaisePageKey(static_cast<int>(wParam));
      // The keyboard leaves a page that went out of sight.
      if (const HWND focus = GetFocus(); focus && !IsWindowVisible(focus)) {
        ::SetFocus(GetNextDlgTabItem(hwnd, nullptr, FALSE));
      }
      return 1;
    case WM_PARENTNOTIFY:
      if (LOWORD(wParam) == WM_CREATE) ChildCreated(reinterpret_cast<HWND>(lParam));
      break;
    // A child of a hidden window is shown without a move: only the first
    // of these two comes.
    case WM_SHOWWINDOW:
      if (wParam) PutFramesDown();
      break;
    case WM_WINDOWPOSCHANGED:
      if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW) PutFramesDown();
      break;
    case WM_NOTIFY:
      return SendMessageW(reinterpret_cast<const NMHDR*>(lParam)->hwndFrom, kReflectedNotify, wParam, lParam);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Labels, check boxes and group boxes on the form's colour; edits keep
      // the system's look even when read-only or disabled.
      wchar_t className[16] = L"";
      GetClassNameW(reinterpret_cast<HWND>(lParam), className, 16);
      if (lstrcmpiW(className, L"Edit") == 0) break;
      const HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, ToColorRef(form_.color()));
      return reinterpret_cast<LRESULT>(BackgroundBrush());
    }
    case kGetTooltipMessage:
      if (!painted_) {
        if (lParam) waitingTips_.push_back(reinterpret_cast<WindowTip*>(lParam));
        return 0;
      }
      return reinterpret_cast<LRESULT>(Tooltip());
    case WM_DROPFILES: {
      const auto drop = reinterpret_cast<HDROP>(wParam);
      const std::vector<std::string> names = DroppedFileNames(drop);
      DragFinish(drop);
      form_.RaiseDrop(names);
      return 0;
    }
    case kQueuedDropMessage:
      if (!queuedDrops_.empty()) {
        const std::vector<std::string> names = std::move(queuedDrops_.front());
        queuedDrops_.pop_front();
        form_.RaiseDrop(names);
      }
      return 0;
    case WM_NCDESTROY:
      // Destroyed from outside (its owner went first): the handles are gone.
      dropTarget_.reset();
      tooltip_.release();
      window_.release();
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace tessaro
