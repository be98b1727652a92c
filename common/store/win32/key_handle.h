#pragma once
// The owner of an open registry key.

#include <windows.h>

#include "common/base/win32/handle.h"

namespace tessaro {

using KeyHandle = UniqueHandle<NullHandleTraits<HKEY, &RegCloseKey>>;

}  // namespace tessaro
