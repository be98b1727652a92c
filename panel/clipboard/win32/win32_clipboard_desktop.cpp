#include "panel/clipboard/win32/win32_clipboard_desktop.h"

#include <commdlg.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/wide.h"
#include "common/store/win32/key_handle.h"
#include "common/store/win32/registry_text.h"

namespace tessaro {
namespace {

// Another program may hold the clipboard for a moment (a copy in progress,
// a clipboard viewer reading it): it is asked again every 20 ms for up to
// half a second before the read gives up.
constexpr DWORD kOpenPatienceMs = 500;
constexpr DWORD kOpenRetryMs = 20;

bool OpenClipboardPatiently() {
  const DWORD start = GetTickCount();
  while (!OpenClipboard(nullptr)) {
    if (GetTickCount() - start >= kOpenPatienceMs) return false;
    Sleep(kOpenRetryMs);
  }
  return true;
}

// Holds the clipboard open for one read.
class OpenedClipboard {
 public:
  OpenedClipboard() : open_(OpenClipboardPatiently()) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

// A locked global memory block, unlocked at the end of its scope.
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL global) : global_(global), data_(global ? GlobalLock(global) : nullptr) {}
  ~LockedGlobal() {
    if (data_) GlobalUnlock(global_);
  }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;
  const void* data() const { return data_; }
  std::size_t size() const { return data_ ? GlobalSize(global_) : 0; }

 private:
  HGLOBAL global_;
  void* data_;
};

// The text format the clipboard's owner put there: formats are listed in
// the order they were set, the ones the system makes from them after.
UINT FirstTextFormat() {
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    if (format == CF_UNICODETEXT || format == CF_TEXT) return format;
  }
  return CF_UNICODETEXT;
}

// Plain text as its owner put it, turned to Unicode here rather than by the
// system's copy. Every character of a code page takes one or two bytes, so
// twice the buffer's characters read is enough to take them and tell a cut.
ClipboardText TakeAnsiText(std::size_t bufferSize) {
  const LockedGlobal text(GetClipboardData(CF_TEXT));
  if (!text.data()) return {};
  const char* bytes = static_cast<const char*>(text.data());
  std::size_t length = text.size() / 2 < bufferSize ? text.size() : bufferSize * 2;
  if (const void* end = std::memchr(bytes, '\0', length)) length = static_cast<const char*>(end) - bytes;
  const std::wstring wide = AnsiToWide({bytes, length});
  return TakeClipboardText({reinterpret_cast<const char16_t*>(wide.data()), wide.size()}, bufferSize);
}

std::wstring FormattedNow(const SYSTEMTIME& now, bool date) {
  wchar_t text[128] = {};
  if (date) {
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, text,
                   static_cast<int>(std::size(text)));
  } else {
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, text, static_cast<int>(std::size(text)));
  }
  return text;
}

}  // namespace

bool Win32ClipboardDesktop::HasText() {
  return IsClipboardFormatAvailable(CF_UNICODETEXT) || IsClipboardFormatAvailable(CF_TEXT);
}

// The system offers plain text as Unicode too, converted from the code page
// it was put there in. The block is read no further than its own size, its
// first NUL or the buffer, whichever comes first.
ClipboardText Win32ClipboardDesktop::ReadText(std::size_t bufferSize) {
  const OpenedClipboard clipboard;
  if (!clipboard.open()) return {};
  if (FirstTextFormat() == CF_TEXT) return TakeAnsiText(bufferSize);
  const LockedGlobal text(GetClipboardData(CF_UNICODETEXT));
  if (!text.data()) return {};
  return TakeClipboardText({static_cast<const char16_t*>(text.data()), text.size() / sizeof(char16_t)},
                           bufferSize);
}

RegionalNow Win32ClipboardDesktop::Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {FromWide(FormattedNow(now, true)), FromWide(FormattedNow(now, false))};
}

std::string Win32ClipboardDesktop::ViewerCommand() {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"QuickView\\shell\\open\\command", 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return {};
  }
  const KeyHandle key(opened);
  const StoredValue value = QueryText(key.get(), L"");
  return value.state == ValueState::kText ? value.text : std::string();
}

std::optional<std::string> Win32ClipboardDesktop::AskSaveName(bool askOverwrite) {
  std::vector<wchar_t> name(32768, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner_ ? owner_() : nullptr;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.Flags = OFN_NOCHANGEDIR | OFN_CREATEPROMPT | OFN_EXPLORER | (askOverwrite ? OFN_OVERWRITEPROMPT : 0);
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  return FromWide(name.data());
}

}  // namespace tessaro
