#pragma once
// TTrayIcon: one icon with a tooltip in the taskbar's notification area,
// turning mouse actions on it into events. Its peer owns the hidden window
// that receives the shell's messages and hands them to TrayWndProc; tests
// attach a recording peer and call TrayWndProc themselves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/menu.h"
#include "common/ui/mouse.h"
#include "common/ui/ui.h"

namespace tessaro {

// What one notification record carries besides its fixed fields (hidden
// window, icon id 0, flags message + icon + tip, callback kTrayCallback).
struct TrayNotifyData {
  std::string icon;     // the icon resource's name; empty for no picture
  std::string toolTip;  // at most TTrayIcon::kMaxToolTip characters
};

enum class TrayAction { Add, Modify, Delete };

class TrayIconPeer {
 public:
  virtual ~TrayIconPeer() = default;
  // Shell_NotifyIcon with the record; answers the shell's success.
  virtual bool Notify(TrayAction action, const TrayNotifyData& data) = 0;
  // Posts kTrayRefreshTip to the hidden window.
  virtual void PostRefreshTip() = 0;
  // Brings the application's main window to the foreground.
  virtual void ForegroundMainWindow() = 0;
  // The icon's rectangle on the screen, or else the notification area's;
  // nothing when neither can be found.
  virtual std::optional<Rect> IconRect() = 0;
  // A balloon with an information icon over the shown icon, its tooltip and
  // picture left as they are; answers the shell's success.
  virtual bool ShowBalloon(const std::string& title, const std::string& text) = 0;
};

// The hidden window's two private messages and the mouse messages that come
// with the first.
inline constexpr unsigned kTrayCallback = 0x0400 + 1;     // WM_USER + 1
inline constexpr unsigned kTrayRefreshTip = 0x0400 + 2;   // WM_USER + 2
inline constexpr unsigned kTrayLeftUp = 0x0202;           // WM_LBUTTONUP
inline constexpr unsigned kTrayLeftDoubleClick = 0x0203;  // WM_LBUTTONDBLCLK
inline constexpr unsigned kTrayRightUp = 0x0205;          // WM_RBUTTONUP

class TTrayIcon {
 public:
  static constexpr std::size_t kMaxToolTip = 62;
  // What the shell's balloon fields hold, in characters.
  static constexpr std::size_t kMaxBalloonTitle = 63;
  static constexpr std::size_t kMaxBalloonText = 255;

  using NotifyEvent = std::function<void(TTrayIcon& sender)>;
  using MouseEvent =
      std::function<void(TTrayIcon& sender, MouseButton button, ShiftState shift, int x, int y)>;

  // Not shown until Active becomes true.
  explicit TTrayIcon(Ui& ui);
  ~TTrayIcon();
  TTrayIcon(const TTrayIcon&) = delete;
  TTrayIcon& operator=(const TTrayIcon&) = delete;

  bool Active() const { return active_; }
  void SetActive(bool active);
  const std::string& Icon() const { return icon_; }
  void SetIcon(const std::string& resourceName);
  const std::string& ToolTip() const { return toolTip_; }
  // Keeps the first kMaxToolTip characters.
  void SetToolTip(const std::string& text);
  // Not owned; null for none.
  MenuItem* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(MenuItem* menu) { popupMenu_ = menu; }

  // A short balloon over the icon: title and text cut to the balloon's
  // fields. Only a shown icon has one; answers whether the shell showed it.
  bool ShowBalloon(const std::string& title, const std::string& text);
  // Where the icon is on the screen: its middle, else the middle of the
  // notification area, else the cursor.
  Point IconPoint();

  void set_on_click(NotifyEvent handler) { onClick_ = std::move(handler); }
  void set_on_dbl_click(NotifyEvent handler) { onDblClick_ = std::move(handler); }
  void set_on_right_click(MouseEvent handler) { onRightClick_ = std::move(handler); }

  // The hidden window's messages; answers false for those it leaves to the
  // default window procedure.
  bool TrayWndProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
  // The taskbar was created again (the shell restarted): a shown icon is added anew.
  void TaskbarCreated();

  // Backend side.
  void AttachPeer(std::unique_ptr<TrayIconPeer> peer) { peer_ = std::move(peer); }

 private:
  TrayNotifyData FillNotifyData() const;
  bool AddTrayIcon();
  bool ModifyTrayIcon();
  bool DeleteTrayIcon();
  void TrayRightClick();
  void Raise(const NotifyEvent& handler);

  Ui& ui_;
  std::unique_ptr<TrayIconPeer> peer_;
  bool active_ = false;
  std::string icon_;
  std::string toolTip_;
  MenuItem* popupMenu_ = nullptr;
  NotifyEvent onClick_;
  NotifyEvent onDblClick_;
  MouseEvent onRightClick_;
};

}  // namespace tessaro
