#pragma once
// The Win32 GUI backend. A program's main builds one and hands it down:
//
//   Win32Ui ui("Tessaro");
//   auto form = ui.CreateForm({...});
//   ui.application().Run(*form);

#include <windows.h>

#include <memory>
#include <string>

#include "common/ui/ui.h"
#include "common/ui/win32/app_window.h"
#include "common/ui/win32/font_cache.h"
#include "common/ui/win32/win32_application.h"
#include "common/ui/win32/win32_dialogs.h"
#include "common/ui/win32/win32_screen.h"

namespace tessaro {

class Win32Ui : public Ui {
 public:
  // title names the application window and the error boxes.
  explicit Win32Ui(const std::string& title);
  ~Win32Ui() override;

  std::unique_ptr<Form> CreateForm(const FormArgs& args) override;
  std::unique_ptr<Timer> CreateTimer() override;
  std::unique_ptr<Bitmap> CreateBitmap() override;
  std::unique_ptr<Bitmap> LoadBitmapResource(const std::string& name) override;
  void ShowPopupMenu(MenuItem& menu, Point screenPoint) override;

  Screen& screen() override { return screen_; }
  Dialogs& dialogs() override { return dialogs_; }
  Application& application() override { return application_; }
  CommandGuard& guard() override { return guard_; }
  void AttachSystemPeer(Control& control, Form& parent) override;

  // The hidden application window (owner of the forms; for shell menus).
  HWND app_window() const { return appWindow_.hwnd(); }
  // The window of a form, button or system control made here; null for others.
  static HWND WindowOf(const Control& control);

 protected:
  std::unique_ptr<FlatButton> NewFlatButton(Form& parent, const FlatButtonSetup& setup) override;

 private:
  HWND DialogOwner() const;

  FontCache fonts_;
  AppWindow appWindow_;
  Win32Dialogs dialogs_;
  CommandGuard guard_{dialogs_};
  Win32Screen screen_{fonts_};
  Win32Application application_{appWindow_};
  // The first form created, while it lives: the owner of the boxes.
  HWND mainWindow_ = nullptr;
  std::weak_ptr<void> mainAlive_;
};

}  // namespace tessaro
