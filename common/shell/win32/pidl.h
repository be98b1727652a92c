#pragma once
// Owner of an item identifier list allocated by the shell (the task allocator).

#include <objbase.h>
#include <shtypes.h>

#include "common/base/win32/handle.h"

namespace tessaro {

using PidlHandle = UniqueHandle<NullHandleTraits<LPITEMIDLIST, &CoTaskMemFree>>;

}  // namespace tessaro
