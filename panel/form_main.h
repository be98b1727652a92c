#pragma once
// TFormMain: the panel window. It builds everything it shows from the
// settings store (BuildPanel), docks at the top or bottom edge of the work
// area, paints its background and frame, offers its popup menu and commands,
// slides between its 10-pixel stub and its full width, hides itself after an
// idle delay, holds the capture key, and saves the lists when it closes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/base/error.h"
#include "common/lang/lang.h"
#include "common/shell/shell.h"
#include "common/store/panel_settings.h"
#include "common/store/stored_lists.h"
#include "common/ui/ui.h"
#include "panel/clipboard/clipboard_notes.h"
#include "panel/components/capture_key.h"
#include "panel/components/file_drag.h"
#include "panel/components/tray_icon.h"
#include "panel/panel_menu.h"
#include "panel/panel_platform.h"
#include "panel/panel_strips.h"
#include "panel/strips/panel_host.h"
#include "panel/strips/strip_metrics.h"

namespace tessaro {

class TFormMain : public PanelHost {
 public:
  // The stub's width and the slide's step, in 96-DPI pixels.
  static constexpr int kCollapsedWidth = 10;
  static constexpr int kSlideStep = 100;

  // Creates the window and runs FormCreate.
  explicit TFormMain(PanelPlatform platform);
  ~TFormMain() override;
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;

  // PanelHost.
  Form& PanelForm() override { return *form_; }
  void SaveLists() override;
  void BuildPanel() override;
  void FormShow() override;
  void ShowItemProperties(const std::string& path) override;
  void TellButtonLimit() override;

  // Collapses to the stub or expands to FullWidth in 100-pixel steps (scaled).
  void Slide(bool expand);
  int CollapsedWidth() const { return metrics_.Scale(kCollapsedWidth); }

  Form& form() { return *form_; }
  PanelMenu& menu() { return menu_; }
  const PanelSettings& settings() const { return settings_; }
  const StripMetrics& metrics() const { return metrics_; }
  const Rect& WorkArea() const { return workArea_; }
  bool Hidden() const { return hidden_; }
  bool Sliding() const { return sliding_; }
  const Bitmap* BackgroundPicture() const { return backgroundPicture_.get(); }
  // Present from the first arming mouse move until it collapses the panel.
  Timer* AutoHideTimer() const { return autoHideTimer_.get(); }
  TTrayIcon& IconTr() { return IconTr_; }
  TFileDrag& FileDrag() { return FileDrag1; }
  // The tray icon's tooltip text.
  const std::string& TrayHint() const { return IconTr_.ToolTip(); }
  ClipboardNotes& notes() { return *notes_; }

 private:
  void SetUpTrayIcon();
  void IconTrClick();
  void SetUpCaptureKey();
  // Holds the key the settings name; a newly named key that another program
  // holds is reported.
  void ApplyCaptureKey();
  // After a capture that wrote: the balloon, or the box for lost characters.
  void NoteCaptured(const std::string& file, const CaptureOutcome& outcome);
  void FormCreate();
  void SetUpLang();
  void ApplyStoredSettings();
  void ApplyToggles();
  // The settings into settings_ and the lists; a list read's failure is returned.
  std::optional<TessaroError> ReadStore(StoredLists& lists);
  // The panel's full save, unless the last list load failed; answers whether it saved.
  bool SaveLoadedLists();
  int BasePanelHeight() const;
  void ApplyDpi(int dpi);
  void DpiChanged();
  void LoadBackground();
  void FormPaint(Canvas& canvas);
  void FormClose();
  void FormMouseUp(MouseButton button);
  void FormMouseMove();
  void FileDrag1Drop(const TFileDrag& drag);
  // The folder question of a drop; true when the folder becomes a link.
  bool DroppedFolder(const std::string& fullName, const std::string& nameOnly);
  void AutoHideTimerTick();

  // Menu commands.
  void SetMenuHandlers();
  void MenuItemOnTopClick();
  void miAutohideClick();
  void MenuItemRefreshClick();
  void MenuItemConfigClick();
  void LightReload();
  void miAboutClick();
  void miHelpClick();
  void miWebsiteClick();
  void ShowMessage(const std::string& text);
  std::string ConfigProgram() const;
  // Message text 11 with the program's path, then FormShow.
  void ConfigNotStarted();
  ShellWindow PanelWindow() const;

  PanelPlatform platform_;
  Ui& ui_;
  std::unique_ptr<Form> form_;
  Shell shell_;
  TLang Lang1;
  PanelMenu menu_;
  TTrayIcon IconTr_;
  TFileDrag FileDrag1;
  PanelSettings settings_ = PanelDefaults();
  StripMetrics metrics_;
  Rect workArea_;
  bool hidden_ = true;
  bool sliding_ = false;
  // The last list load read every list; only then may a save rewrite them.
  bool listsLoaded_ = false;
  bool unsavedNoteShown_ = false;
  bool buttonLimitTold_ = false;
  std::unique_ptr<Bitmap> folder1Bitmap_;
  std::unique_ptr<Bitmap> backgroundPicture_;
  std::unique_ptr<PanelStrips> strips_;
  std::unique_ptr<ClipboardNotes> notes_;
  std::unique_ptr<Timer> autoHideTimer_;
  // Last: its presses use the notes and the tray icon.
  CaptureKey captureKey_;
};

}  // namespace tessaro
