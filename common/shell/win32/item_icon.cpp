#include "common/shell/win32/item_icon.h"

#include <shellapi.h>

#include <algorithm>

#include "common/base/win32/wide.h"

namespace tessaro {
namespace {

IconHandle AssociatedIcon(const std::wstring& path, std::uint16_t index) {
  // ExtractAssociatedIcon writes the icon's source file into the buffer it is
  // given (Wine does so even when it fails), so it gets a MAX_PATH copy.
  std::wstring buffer = path;
  buffer.resize(std::max<std::size_t>(path.size() + 1, MAX_PATH), L'\0');
  WORD iconIndex = index;
  if (HICON icon = ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer.data(), &iconIndex)) {
    return IconHandle(icon);
  }
  // Wine 8 finds no associated icon for documents; the shell's file
  // information gives the same icon the file manager shows.
  SHFILEINFOW info{};
  if (SHGetFileInfoW(path.c_str(), 0, &info, sizeof(info), SHGFI_ICON) != 0) return IconHandle(info.hIcon);
  return {};
}

}  // namespace

IconHandle ExtractItemIcon(const std::string& path, std::uint16_t index) {
  const std::wstring wide = ToWide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {};
  const HINSTANCE module = GetModuleHandleW(nullptr);
  const auto count = static_cast<UINT>(
      reinterpret_cast<UINT_PTR>(ExtractIconW(module, wide.c_str(), static_cast<UINT>(-1))));
  if (count >= 1 && count >= index) return IconHandle(ExtractIconW(module, wide.c_str(), index));
  return AssociatedIcon(wide, index);
}

Win32ItemIcon::Win32ItemIcon(IconHandle icon) : icon_(std::move(icon)) {
  ICONINFO info{};
  if (!GetIconInfo(icon_.get(), &info)) return;
  const BitmapHandle color(info.hbmColor);
  const BitmapHandle mask(info.hbmMask);
  BITMAP bitmap{};
  if (color && GetObjectW(color.get(), sizeof(bitmap), &bitmap)) {
    width_ = bitmap.bmWidth;
    height_ = bitmap.bmHeight;
  } else if (mask && GetObjectW(mask.get(), sizeof(bitmap), &bitmap)) {
    // A monochrome icon keeps its AND and XOR masks one above the other.
    width_ = bitmap.bmWidth;
    height_ = bitmap.bmHeight / 2;
  }
}

}  // namespace tessaro
