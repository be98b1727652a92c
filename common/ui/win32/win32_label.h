#pragma once
// The window of a label: a child of its form's window that draws its text
// (double-buffered, over the form's surface when transparent), sets its
// cursor, shows its hint and reports mouse moves and clicks.

#include <windows.h>

#include <memory>

#include "common/base/win32/handle.h"
#include "common/ui/label.h"
#include "common/ui/win32/font_cache.h"
#include "common/ui/win32/window_tip.h"

namespace tessaro {

class Win32LabelPeer : public ControlPeer {
 public:
  Win32LabelPeer(Label& label, HWND parent, FontCache& fonts);
  ~Win32LabelPeer() override;

  void Changed(ControlChange change) override;
  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc, int width, int height);

  Label& label_;
  FontCache& fonts_;
  WindowHandle window_;
  std::unique_ptr<WindowTip> tip_;
};

}  // namespace tessaro
