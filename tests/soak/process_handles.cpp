#include "tests/soak/process_handles.h"

#include <windows.h>
// winternl.h needs windows.h first.
#include <winternl.h>

#include <algorithm>

namespace tessaro {
namespace {

constexpr NTSTATUS kInfoLengthMismatch = static_cast<NTSTATUS>(0xC0000004L);

}  // namespace

std::optional<HandleCount> ProcessHandleCounter::Count() {
  DWORD count = 0;
  if (GetProcessHandleCount(GetCurrentProcess(), &count) && count > 0) {
    return HandleCount{static_cast<long>(count), "GetProcessHandleCount"};
  }
  if (const std::optional<long> entries = EntriesInHandleTable(); entries && *entries > 0) {
    return HandleCount{*entries, "the system's handle table"};
  }
  return std::nullopt;
}

std::optional<long> ProcessHandleCounter::EntriesInHandleTable() {
  // The table grows between the calls that size it: ask again until it fits.
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status = NtQuerySystemInformation(SystemHandleInformation, table_.data(),
                                                     static_cast<ULONG>(table_.size()), &needed);
    if (status == kInfoLengthMismatch) {
      table_.resize(std::max<std::size_t>(table_.size() * 2, needed));
      continue;
    }
    if (status != 0) return std::nullopt;
    const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(table_.data());
    const SYSTEM_HANDLE_ENTRY* entries = table->Handle;
    const ULONG self = GetCurrentProcessId();
    long count = 0;
    for (ULONG i = 0; i < table->Count; ++i) count += entries[i].OwnerPid == self ? 1 : 0;
    return count;
  }
}

}  // namespace tessaro
