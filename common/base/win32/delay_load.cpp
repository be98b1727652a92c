// Loads a delay-imported DLL function on its first call (32-bit build).
//
// Every function of the shell, COM, common-control, dialog and picture DLLs
// is reached through a slot that first points to a small load stub (made at
// build time from the DLL's import list, see cmake/delay_imports.cmake). The
// stub calls this function, which loads the DLL from the system folder, finds
// the function, stores it in the slot for every later call and returns it.
// The start of a program thus needs only the DLLs its first paint uses.

#include <windows.h>

extern "C" {

// One per DLL, made by the generated stubs: its file name and, once loaded, its module.
struct TessaroDelayDll {
  const char* name;
  HMODULE module;
};

void* __cdecl tessaro_delay_resolve(TessaroDelayDll* dll, const char* function, void** slot);
}

namespace {

// A DLL or function that is not there: the program cannot go on, and says why
// instead of jumping to nowhere.
[[noreturn]] void FailLoad(const char* dll, const char* function) {
  char text[512];
  wsprintfA(text, "This program cannot run: the function %s of %s could not be loaded.", function, dll);
  MessageBoxA(nullptr, text, "Tessaro", MB_OK | MB_ICONERROR);
  ExitProcess(ERROR_PROC_NOT_FOUND);
}

// Loads a DLL from the system folder only, so that no file beside the program
// or in the current folder can stand in for it. It is asked for by name first,
// so the program's manifest still chooses the version (the common controls
// with visual styles); a system that knows no search flags gets the full path.
HMODULE LoadSystemDll(const char* name) {
  wchar_t path[MAX_PATH + 64];
  UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  path[length++] = L'\\';
  const UINT nameStart = length;
  for (const char* c = name; *c != '\0' && length + 1 < sizeof(path) / sizeof(path[0]); ++c) {
    path[length++] = static_cast<wchar_t>(*c);
  }
  path[length] = L'\0';
  if (HMODULE module = LoadLibraryExW(path + nameStart, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  return LoadLibraryW(path);
}

}  // namespace

extern "C" void* __cdecl tessaro_delay_resolve(TessaroDelayDll* dll, const char* function, void** slot) {
  HMODULE module = static_cast<HMODULE>(
      InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&dll->module), nullptr, nullptr));
  if (module == nullptr) {
    module = LoadSystemDll(dll->name);
    if (module == nullptr) FailLoad(dll->name, function);
    // Two threads may load it at once; the one that loses drops its extra reference.
    void* earlier =
        InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&dll->module), module, nullptr);
    if (earlier != nullptr) {
      FreeLibrary(module);
      module = static_cast<HMODULE>(earlier);
    }
  }
  void* address = reinterpret_cast<void*>(GetProcAddress(module, function));
  if (address == nullptr) FailLoad(dll->name, function);
  InterlockedExchangePointer(slot, address);
  return address;
}
