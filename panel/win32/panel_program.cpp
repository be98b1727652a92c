#include "panel/win32/panel_program.h"

#include "common/base/win32/program_dir.h"
#include "panel/components/win32/win32_global_hot_key.h"
#include "panel/components/win32/win32_tray_icon.h"

namespace tessaro {
namespace {

ShellWindow NativeWindow(const Form& form) {
  return reinterpret_cast<ShellWindow>(Win32Ui::WindowOf(form));
}

}  // namespace

PanelProgram::PanelProgram() {
  panel_ = std::make_unique<TFormMain>(PanelPlatform{
      .ui = ui_,
      .registry = registry_,
      .shell = shell_,
      .langSource = langSource_,
      .codec = codec_,
      .programDir = RunningProgramDir(),
      .makeStrips = [this](const StripContext& context) { return MakeStripSet(context, stripPlatform_); },
      .windowOf = NativeWindow,
      .applicationWindow = reinterpret_cast<ShellWindow>(ui_.app_window()),
      .clipboard = clipboard_,
      .noteFiles = noteFiles_,
      .makeTrayPeer =
          [](TTrayIcon& tray, const Form& form) {
            return std::make_unique<Win32TrayIconPeer>(tray, Win32Ui::WindowOf(form));
          },
      .makeGlobalHotKey =
          [](std::function<void()> onPressed) {
            return std::make_unique<Win32GlobalHotKey>(std::move(onPressed));
          },
      .stubShown = [this] { ole_.emplace(); },
  });
  panelWindow_ = Win32Ui::WindowOf(panel_->form());
}

PanelProgram::~PanelProgram() = default;

void PanelProgram::Run() {
  ui_.application().Run(panel_->form());
}

}  // namespace tessaro
