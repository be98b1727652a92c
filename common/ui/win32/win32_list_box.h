#pragma once
// The window of a list box: the system's LISTBOX control, a child of its
// form's window, expanding TABs at its tab stops. It learns the user's
// selection from the notifications its form reflects to it.

#include <windows.h>

#include "common/base/win32/handle.h"
#include "common/ui/list_box.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {

class Win32ListBoxPeer : public ListBoxPeer {
 public:
  Win32ListBoxPeer(ListBox& listBox, HWND parent, FontCache& fonts);
  ~Win32ListBoxPeer() override;

  void Changed(ControlChange change) override;
  void ItemsChanged() override;
  int DialogBaseUnitX() override;
  void SetTabStops(const std::vector<int>& stops) override;

  HWND hwnd() const { return window_.get(); }

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR data);
  void ApplyFont();

  ListBox& listBox_;
  FontCache& fonts_;
  std::shared_ptr<const FontHandle> font_;
  WindowHandle window_;
};

}  // namespace tessaro
