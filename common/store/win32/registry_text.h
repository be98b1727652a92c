#pragma once
// Reads one text value of an open registry key.

#include <windows.h>

#include <string>

#include "common/store/key_tree.h"

namespace tessaro {

// The value as text (REG_SZ or REG_EXPAND_SZ, unexpanded, cut at its first
// zero); missing, not text or unreadable otherwise.
StoredValue QueryText(HKEY key, const std::wstring& name);

// A value's type and data as read, as a StoredValue by the same rules.
StoredValue TextOf(DWORD type, std::wstring data);

}  // namespace tessaro
