#include "panel/form_main.h"

#include <optional>
#include <utility>

#include "common/base/error.h"
#include "common/store/settings_operations.h"
#include "common/store/store_reading.h"
#include "common/ui/tile_bitmap.h"
#include "panel/work_area.h"

namespace tessaro {
namespace {

constexpr const char* kTitle = "Tessaro";
constexpr const char* kListsNotSaved =
    "Tessaro could not read all of its folders, groups and links from the registry, so it does not "
    "save them: saving would erase the entries it could not read. Changes made on the panel are lost "
    "when it closes. Correct the stored value named in the earlier message, then choose Refresh.";
constexpr const char* kButtonLimit =
    "Tessaro shows at most 5000 buttons, and the stored folders, groups and links need more. The "
    "entries without a button are kept and saved as before; remove some entries in the configuration "
    "to see the rest.";

FormArgs DesignedForm() {
  return {.caption = kTitle, .color = kColorBtnFace, .stay_on_top = true, .visible = false};
}

}  // namespace

TFormMain::TFormMain(PanelPlatform platform)
    : platform_(std::move(platform)),
      ui_(platform_.ui),
      form_(ui_.CreateForm(DesignedForm())),
      shell_(platform_.shell, ui_.dialogs(), kTitle),
      Lang1(platform_.langSource, platform_.codec),
      IconTr_(ui_),
      FileDrag1(*form_),
      captureKey_(ui_.guard()) {
  ui_.guard().set_title(kTitle);
  form_->set_on_paint([this](Form&, Canvas& canvas) { FormPaint(canvas); });
  form_->set_on_mouse_up([this](Control&, MouseButton button, ShiftState, int, int) { FormMouseUp(button); });
  form_->set_on_mouse_move([this](Form&, ShiftState, int, int) { FormMouseMove(); });
  form_->set_on_close([this](Form&) { FormClose(); });
  form_->set_on_dpi_changed([this](Form&) { DpiChanged(); });
  SetMenuHandlers();
  SetUpTrayIcon();
  SetUpCaptureKey();
  FileDrag1.SetOnDrop([this](TFileDrag& drag) { FileDrag1Drop(drag); });
  FileDrag1.SetEnableDrop(true);
  // A failure while the panel is created (the store unreadable, say) is shown
  // like any command's; the panel comes up with what it has.
  ui_.guard().Run([this] { FormCreate(); });
  form_->set_visible(true);
  FormShow();
  IconTr_.SetActive(true);
}

TFormMain::~TFormMain() = default;

// The picture, tooltip and events are set before anything else; the icon is
// added once the panel's stub shows (with the pack's tooltip by then), so the
// shell's round trip never delays the panel's first appearance.
void TFormMain::SetUpTrayIcon() {
  if (platform_.makeTrayPeer) IconTr_.AttachPeer(platform_.makeTrayPeer(IconTr_, *form_));
  IconTr_.SetIcon("Tray");
  IconTr_.SetToolTip("Tessaro: Click here to save clipboard");
  IconTr_.set_on_click([this](TTrayIcon&) { IconTrClick(); });
  IconTr_.SetPopupMenu(&menu_.PopupMenuConf);
}

void TFormMain::IconTrClick() {
  notes_->IconTrClick();
}

void TFormMain::FormCreate() {
  // The folder link picture comes first: the strips draw with it. (The folder
  // strip keeps its own "Folder" picture for its menus.)
  ApplyDpi(ui_.screen().Dpi());
  folder1Bitmap_ = ui_.LoadBitmapResource("Folder1");
  backgroundPicture_ = ui_.CreateBitmap();
  strips_ = platform_.makeStrips(StripContext{*this, ui_, shell_, Lang1, platform_.registry, settings_,
                                              metrics_, *folder1Bitmap_, PanelWindow()});
  notes_ = std::make_unique<ClipboardNotes>(
      ClipboardNotesContext{*this, ui_, shell_, Lang1, platform_.registry, settings_, platform_.clipboard,
                            platform_.noteFiles, platform_.codec, PanelWindow()});
  notes_->set_on_captured(
      [this](const std::string& file, const CaptureOutcome& outcome) { NoteCaptured(file, outcome); });
  SetUpLang();
  BuildPanel();
  form_->set_stay_on_top(menu_.MenuItemOnTop.checked());
}

void TFormMain::SetUpLang() {
  Lang1.SetRootKey(THKEY::lgHKCU);
  Lang1.SetIniKey("Software\\Orvenset\\Tessaro\\Languages");
  Lang1.SetProgramDir(platform_.programDir);
  Lang1.SetDefaultLangFile("ts_eng.lng");
  Lang1.SetDefaultLangName("English");
  Lang1.SetAsIniFile(false);
  Lang1.SetSection1("Interface");
  Lang1.SetSection2("Messages");
  Lang1.SetProgramName(kTitle);
  if (Lang1.LoadLanguage() != TLang::kLoaded) {
    ui_.dialogs().MessageBox("Error in language pack", kTitle, BoxIcon::Information, BoxButtons::Ok);
    return;
  }
  menu_.ApplyCaptions(Lang1);
  IconTr_.SetToolTip("Tessaro: " + Lang1.CaptionText(18));
}

// The client height of a panel without link rows, wrapping round in 8 bits
// as the stored height does (at 96 DPI; in proportion at other DPIs).
int TFormMain::BasePanelHeight() const {
  const DpiScale& scale = metrics_.Scale;
  return (metrics_.sbIconSize + metrics_.MenuButHeight + scale(7)) % scale(256);
}

// The panel is laid out for a screen of this DPI; the designed defaults that
// no button has measured yet are scaled with it.
void TFormMain::ApplyDpi(int dpi) {
  const StripMetrics designed;
  metrics_.Scale = DpiScale(dpi);
  metrics_.MenuButHeight = metrics_.Scale(designed.MenuButHeight);
  metrics_.LinkAreaLeft = metrics_.Scale(designed.LinkAreaLeft);
}

// The primary screen, where the panel docks, changed its scale: the panel is
// built anew at the new size, open or collapsed as it was.
void TFormMain::DpiChanged() {
  ApplyDpi(ui_.screen().Dpi());
  // The strips hold the folder link picture itself: it is redrawn in place.
  const std::unique_ptr<Bitmap> folder1 = ui_.LoadBitmapResource("Folder1");
  folder1Bitmap_->SetSize(folder1->Width(), folder1->Height());
  folder1Bitmap_->canvas().Draw(0, 0, *folder1);
  BuildPanel();
}

// The settings the strips read through the shared metrics; the stored sizes
// are 96-DPI pixels.
void TFormMain::ApplyStoredSettings() {
  const DpiScale& scale = metrics_.Scale;
  metrics_.sbIconSize = scale(settings_.sbIconSize);
  metrics_.GroupButWidth = scale(settings_.GroupButWidth);
  metrics_.FixedMenuButWidth = settings_.FixedMenuButWidth;
  metrics_.MenuButWidth = scale(settings_.MenuButWidth);
}

// The stored toggles onto the menu's check marks and the window's style.
void TFormMain::ApplyToggles() {
  menu_.miAutohide.set_checked(settings_.AutoHidePanel);
  menu_.MenuItemOnTop.set_checked(settings_.OnTop);
  form_->set_stay_on_top(settings_.OnTop);
}

// A command whose dialog returned to a closed panel must not bring it back.
void TFormMain::BuildPanel() {
  if (form_->closed()) return;
  strips_->Clear();
  // Until the lists are read again the strips hold none: a failing settings
  // load before that must not let a save write the empty strips over them.
  listsLoaded_ = false;
  // A store without MenuButWidth yields the widest automatic width so far.
  settings_.MenuButWidth = metrics_.MaxMenuButWidth;
  notes_->BuildClipboardMenu();
  StoredLists lists;
  const std::optional<TessaroError> listsFailure = ReadStore(lists);
  ApplyStoredSettings();
  listsLoaded_ = !listsFailure;
  strips_->SetLists(lists);
  if (listsFailure) ui_.guard().Report(*listsFailure);

  metrics_.PanelHeight = BasePanelHeight();
  form_->set_height(metrics_.PanelHeight);

  workArea_ = GetWorkArea(ui_.screen());
  form_->set_left(workArea_.left);
  metrics_.FullWidth = workArea_.right - workArea_.left;
  form_->set_width(hidden_ ? CollapsedWidth() : metrics_.FullWidth);

  ApplyToggles();

  LoadBackground();
  metrics_.PanelTop = settings_.PanelTop;
  form_->set_top(settings_.PanelTop ? workArea_.top : workArea_.bottom - form_->height());
  notes_->BuildClipboardHeader();
  // At start-up the stub shows as soon as its place is known: the buttons
  // made next lie beyond its stub until it opens.
  if (!form_->visible()) {
    form_->set_visible(true);
    form_->Repaint();
    if (platform_.stubShown) platform_.stubShown();
  }

  strips_->AddShellFolders();
  strips_->CreateAllLinks();
  strips_->RestoreActiveGroup();
  // With delayed creation the link timer lays out once the last link exists.
  if (!settings_.DelayCreate) {
    strips_->LayoutGroups();
    strips_->LayoutFolderButtons();
    strips_->LayoutAllLinks();
  }
  ApplyCaptureKey();
}

// The settings and the lists in one read of the store. A failing settings
// read stops the build. A list that cannot be read whole stops its load
// where it failed; the strips still get what was read before it, and the
// error is returned, to be shown once the store is closed. The store then
// holds more than the panel: list saves stay off until a later load
// succeeds, so the entries after the bad value are never erased.
std::optional<TessaroError> TFormMain::ReadStore(StoredLists& lists) {
  lists.lastActiveGroup = strips_->LastActiveGroup();
  StoreReading reading(platform_.registry);
  reading.Settings(settings_);
  try {
    reading.PanelLists(lists);
  } catch (const TessaroError& error) {
    return error;
  }
  return std::nullopt;
}

// A picture that cannot be loaded gives the background colour for this run;
// the store keeps its NoneBckgrnd (no save writes it). An empty name (the
// default) names no file: the decoder is not even started for it, which keeps
// the start quick.
void TFormMain::LoadBackground() {
  if (settings_.NoneBckgrnd) return;
  if (settings_.BackBMPName.empty() || !backgroundPicture_->LoadFromFile(settings_.BackBMPName)) {
    settings_.NoneBckgrnd = true;
  }
}

void TFormMain::FormPaint(Canvas& canvas) {
  const Rect client{0, 0, form_->width(), form_->height()};
  if (settings_.NoneBckgrnd) {
    const auto color = static_cast<Color>(settings_.BackgroundColor);
    form_->set_color(color);
    canvas.FillRect(client, color);  // this paint already shows the new colour
  } else if (backgroundPicture_->Empty() || sliding_) {
    return;
  } else {
    TileBitmap(canvas, *backgroundPicture_, {client.width(), client.height()});
  }
  if (settings_.Border3D) canvas.Frame3D(client, kColorBtnHighlight, kColorBtnShadow);
}

// The strips and pictures stay until the panel itself goes: a close can
// arrive while link creation lets messages run, and that code goes on using them.
// The tray icon and the capture key go at once: a closed panel offers
// nothing. Boxes still waiting (the close came from the tray meanwhile) end
// as if cancelled, so the commands that asked return and the program ends.
void TFormMain::FormClose() {
  ui_.dialogs().EndOpenBoxes();
  SaveLoadedLists();
  autoHideTimer_.reset();
  IconTr_.SetActive(false);
  captureKey_.Release();
}

// An edit on the panel: after a failed list load it is not kept, and the
// person is told so once.
void TFormMain::SaveLists() {
  if (SaveLoadedLists() || unsavedNoteShown_) return;
  unsavedNoteShown_ = true;
  ui_.dialogs().MessageBox(kListsNotSaved, kTitle, BoxIcon::Warning, BoxButtons::Ok);
}

bool TFormMain::SaveLoadedLists() {
  if (!listsLoaded_) return false;
  ::tessaro::SaveLists(platform_.registry, settings_, strips_->Lists(), strips_->ActiveGroup(),
                       platform_.programDir);
  return true;
}

void TFormMain::FormShow() {
  ui_.application().HideTaskbarButton();
}

void TFormMain::ShowItemProperties(const std::string& path) {
  shell_.ShowItemMenu(path, platform_.applicationWindow,
                      {metrics_.ContextMenuPoint.x, metrics_.ContextMenuPoint.y});
}

void TFormMain::TellButtonLimit() {
  if (buttonLimitTold_) return;
  buttonLimitTold_ = true;
  ui_.dialogs().MessageBox(kButtonLimit, kTitle, BoxIcon::Warning, BoxButtons::Ok);
  FormShow();
}

ShellWindow TFormMain::PanelWindow() const {
  return platform_.windowOf ? platform_.windowOf(*form_) : 0;
}

}  // namespace tessaro
