#include "tests/soak/soak_panel.h"

#include <cstdio>
#include <filesystem>

#include "common/base/win32/wide.h"
#include "common/ui/win32/popup_menu.h"
#include "tests/probe/clipboard_put.h"

namespace tessaro {
namespace {

// The delayed creation's timer ticks every few milliseconds while it runs: a
// queue quiet for this long means it has stopped.
constexpr DWORD kQuietMs = 100;
// Quiet periods in a row with links still missing before the soak gives up.
constexpr int kGiveUpQuiet = 100;

bool Fail(const char* what) {
  std::printf("%s\n", what);
  return false;
}

}  // namespace

bool PanelSoak::Round(int n) {
  ConfigRoundTrip();
  program_.panel().menu().MenuItemRefresh.Click();
  return WaitForLinks() && OpenFolderMenu() && Capture(n);
}

void PanelSoak::AutoHideCycle() {
  Form& form = program_.panel().form();
  form.RaiseMouseMove(0, 5, 5);
  form.RaiseMouseMove(0, 5, 5);
  if (Timer* timer = program_.panel().AutoHideTimer()) timer->Tick();
  program_.ui().application().ProcessMessages();
}

bool PanelSoak::WaitForLinks() {
  const auto expected = static_cast<std::size_t>(shape_.Buttons());
  const Form& form = program_.panel().form();
  for (int quiet = 0;;) {
    program_.ui().application().ProcessMessages();
    if (MsgWaitForMultipleObjectsEx(0, nullptr, kQuietMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_TIMEOUT) {
      quiet = 0;
    } else if (form.buttons().size() == expected) {
      return true;
    } else if (++quiet == kGiveUpQuiet) {
      std::printf("the delayed creation stopped at %zu of %zu buttons\n", form.buttons().size(), expected);
      return false;
    }
  }
}

// Keys queued before the click drive the menu's own loop: two Downs pass the
// folder's own entry and the separator to the first subfolder, Right opens
// its submenu, and two Escapes close both.
bool PanelSoak::OpenFolderMenu() {
  FlatButton* folder = nullptr;
  for (FlatButton* button : program_.panel().form().buttons()) {
    if (button->caption() == FolderCaption(1)) folder = button;
  }
  if (!folder) return Fail("no folder button");
  const long filled = NativeMenusFilled();
  for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}) {
    PostThreadMessageW(GetCurrentThreadId(), WM_KEYDOWN, key, 0);
  }
  folder->MouseDown(MouseButton::Left, 0, 2, 2);
  folder->MouseUp(MouseButton::Left, 0, 2, 2);
  program_.ui().application().ProcessMessages();
  // The menu and the subfolder's submenu.
  return NativeMenusFilled() - filled == 2 || Fail("the folder menu and its submenu did not both open");
}

bool PanelSoak::Capture(int n) {
  if (!PutClipboardText("Tessaro soak round " + std::to_string(n))) return Fail("the clipboard took no text");
  const std::filesystem::path file(ToWide(noteFile_));
  const auto before = std::filesystem::file_size(file);
  program_.panel().notes().CaptureClipboardText();
  return std::filesystem::file_size(file) > before || Fail("the capture wrote nothing into the note file");
}

}  // namespace tessaro
