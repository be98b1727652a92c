#include "common/ui/win32/chooser_dialogs.h"

#include <commdlg.h>
// dlgs.h needs windows.h first.
#include <dlgs.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "common/base/win32/wide.h"
#include "common/ui/win32/color.h"
#include "common/ui/win32/font_cache.h"

namespace tessaro {
namespace {

LOGFONTW LogFontOf(const Font& font) {
  LOGFONTW log{};
  log.lfHeight = -MulDiv(font.size, SystemDpi(), 72);
  log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = font.italic;
  log.lfUnderline = font.underline;
  log.lfStrikeOut = font.strike_out;
  log.lfCharSet = static_cast<BYTE>(font.charset);
  const std::wstring face = ToWide(font.name);
  face.copy(log.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  return log;
}

Font FontOf(const LOGFONTW& log, COLORREF color) {
  Font font;
  font.charset = log.lfCharSet;
  font.name = FromWide(log.lfFaceName);
  font.size = MulDiv(log.lfHeight < 0 ? -log.lfHeight : log.lfHeight, 72, SystemDpi());
  font.bold = log.lfWeight >= FW_BOLD;
  font.italic = log.lfItalic != 0;
  font.underline = log.lfUnderline != 0;
  font.strike_out = log.lfStrikeOut != 0;
  font.color = static_cast<Color>(color);
  return font;
}

// What the font dialog's hook needs to hand an applied font on.
struct FontDialogState {
  const Dialogs::FontApplied* onApply;
  COLORREF color;
};

constexpr wchar_t kStateProperty[] = L"TessaroFontDialog";

// The dialog's Apply button (psh3): the font and colour shown go to the
// handler at once.
UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* choose = reinterpret_cast<const CHOOSEFONTW*>(lParam);
    SetPropW(dialog, kStateProperty, reinterpret_cast<HANDLE>(choose->lCustData));
    return TRUE;
  }
  if (message == WM_DESTROY) {
    RemovePropW(dialog, kStateProperty);
    return FALSE;
  }
  if (message != WM_COMMAND || LOWORD(wParam) != psh3 || HIWORD(wParam) != BN_CLICKED) return FALSE;
  auto* state = reinterpret_cast<FontDialogState*>(GetPropW(dialog, kStateProperty));
  if (!state) return FALSE;
  LOGFONTW log{};
  SendMessageW(dialog, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&log));
  COLORREF color = state->color;
  const LRESULT chosen = SendDlgItemMessageW(dialog, cmb4, CB_GETCURSEL, 0, 0);
  if (chosen != CB_ERR)
    color = static_cast<COLORREF>(SendDlgItemMessageW(dialog, cmb4, CB_GETITEMDATA, chosen, 0));
  (*state->onApply)(FontOf(log, color));
  return TRUE;
}

// What the open-file chooser filled in: its buffer, and where the (first)
// name begins in it.
struct OpenChoice {
  std::vector<wchar_t> buffer;
  WORD nameOffset = 0;
};

// The system's open-file chooser as both pickers use it: existing files
// only, filtered by filter ("Name|*.a;*.b|Name|*.c...", no filter when
// empty), with a buffer of bufferSize characters and the extra flags.
// Nothing when cancelled.
std::optional<OpenChoice> ShowOpenDialog(HWND owner, const std::string& filter, std::size_t bufferSize,
                                         DWORD flags) {
  // "Name|pattern|..." becomes "Name\0pattern\0...\0\0".
  std::wstring filters = ToWide(filter);
  std::replace(filters.begin(), filters.end(), L'|', L'\0');
  filters.append(2, L'\0');
  OpenChoice choice{std::vector<wchar_t>(bufferSize, L'\0')};
  OPENFILENAMEW open{};
  open.lStructSize = sizeof(open);
  open.hwndOwner = owner;
  if (!filter.empty()) {
    open.lpstrFilter = filters.c_str();
    open.nFilterIndex = 1;
  }
  open.lpstrFile = choice.buffer.data();
  open.nMaxFile = static_cast<DWORD>(choice.buffer.size());
  open.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | flags;
  if (!GetOpenFileNameW(&open)) return std::nullopt;
  choice.nameOffset = open.nFileOffset;
  return choice;
}

}  // namespace

std::optional<std::string> ShowPictureDialog(HWND owner, const std::string& filter) {
  const std::optional<OpenChoice> choice = ShowOpenDialog(owner, filter, 32768, 0);
  if (!choice) return std::nullopt;
  return FromWide(choice->buffer.data());
}

// Several files: the folder, then each name, each ending in a NUL, an empty
// name last; a single file comes as one full path.
std::vector<std::string> ShowOpenFilesDialog(HWND owner) {
  const std::optional<OpenChoice> choice =
      ShowOpenDialog(owner, "", 1 << 20, OFN_ALLOWMULTISELECT | OFN_NOCHANGEDIR);
  if (!choice) return {};
  const std::vector<wchar_t>& buffer = choice->buffer;
  const std::wstring first = buffer.data();
  if (choice->nameOffset > 0 && choice->nameOffset <= first.size() &&
      buffer[choice->nameOffset - 1] != L'\0') {
    return {FromWide(first)};
  }
  std::wstring folder = first;
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  std::vector<std::string> files;
  for (const wchar_t* name = buffer.data() + first.size() + 1; *name; name += std::wcslen(name) + 1) {
    files.push_back(FromWide(folder + name));
  }
  return files;
}

std::optional<Color> ShowColorDialog(HWND owner, Color preset) {
  static COLORREF custom[16] = {};
  CHOOSECOLORW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = owner;
  choose.rgbResult = ToColorRef(preset);
  choose.lpCustColors = custom;
  choose.Flags = CC_RGBINIT | CC_ANYCOLOR;
  if (!ChooseColorW(&choose)) return std::nullopt;
  return static_cast<Color>(choose.rgbResult);
}

std::optional<Font> ShowFontDialog(HWND owner, const Font& preset, const Dialogs::FontApplied& onApply) {
  LOGFONTW log = LogFontOf(preset);
  FontDialogState state{&onApply, ToColorRef(preset.color)};
  CHOOSEFONTW choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = owner;
  choose.lpLogFont = &log;
  choose.rgbColors = state.color;
  choose.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_APPLY | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT;
  choose.lpfnHook = &FontDialogHook;
  choose.lCustData = reinterpret_cast<LPARAM>(&state);
  if (!ChooseFontW(&choose)) return std::nullopt;
  return FontOf(log, choose.rgbColors);
}

}  // namespace tessaro
