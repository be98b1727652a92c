#pragma once
// Text values of the registry: one read from an open key, and the UTF-16
// a written one takes.

#include <windows.h>

#include <string>
#include <string_view>

#include "common/store/key_tree.h"

namespace tessaro {

// The value as text (REG_SZ or REG_EXPAND_SZ, unexpanded, cut at its first
// zero); missing, not text or unreadable otherwise.
StoredValue QueryText(HKEY key, const std::wstring& name);

// A value's type and data as read, as a StoredValue by the same rules.
StoredValue TextOf(DWORD type, std::wstring_view data);

}  // namespace tessaro
