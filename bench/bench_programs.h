#pragma once
// What the whole-program benchmarks share: a fine clock, the folders the
// programs come from, starting a program and ending it again, its CPU time and
// private memory, and real mouse input.

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace tessaro::bench {

// Milliseconds from the performance counter.
inline double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The folder of this benchmark, with a final "\".
inline std::wstring OwnFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring own(path, length);
  return own.substr(0, own.find_last_of(L'\\') + 1);
}

// The dist folder the runner names, as a Windows path with a final "\": a
// Unix path is mapped below drive Z: as Wine does.
inline std::wstring DistFolder(const wchar_t* arg) {
  std::wstring dist = arg;
  if (!dist.empty() && dist[0] == L'/') dist = L"Z:" + dist;
  std::replace(dist.begin(), dist.end(), L'/', L'\\');
  if (dist.empty() || dist.back() != L'\\') dist += L'\\';
  return dist;
}

// A started program, ended on destruction: its window of windowClass is asked
// to close, and the process is ended when it does not within 20 s.
class Program {
 public:
  // arguments follow the quoted program name on its command line.
  Program(const std::wstring& exe, const wchar_t* windowClass, const std::wstring& arguments = L"")
      : windowClass_(windowClass) {
    std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\') + 1);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = Now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &process_)) {
      process_ = {};
    }
  }
  ~Program() {
    if (!process_.hProcess) return;
    if (HWND window = Window()) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return process_.hProcess != nullptr; }
  // The moment just before CreateProcess, on Now()'s clock.
  double startedAt() const { return started_; }
  // The program's visible window of windowClass, or null; a program may keep
  // hidden windows of the same class.
  HWND Window() const {
    WindowSearch search{process_.dwProcessId, windowClass_, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  // User and kernel time so far, in ms.
  double CpuMs() const {
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process_.hProcess, &created, &exited, &kernel, &user)) return 0;
    const auto ms = [](const FILETIME& t) {
      return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
  }
  // Private bytes (Wine reports them as the page file usage).
  SIZE_T PrivateBytes() const {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(process_.hProcess, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof(counters));
    return counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
  }
  // The private memory the program has committed, as its own address space
  // lists it: the regions of private pages in use. This is what Windows
  // charges the program; under emulation it leaves out the emulator's own
  // memory (its cache of translated code), which the system's figure above
  // includes.
  SIZE_T CommittedPrivateBytes() const {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto at = static_cast<const char*>(nullptr);
         VirtualQueryEx(process_.hProcess, at, &region, sizeof(region)) == sizeof(region);
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
      if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
      if (region.RegionSize == 0) break;
    }
    return total;
  }
  DWORD GuiObjects() const { return GetGuiResources(process_.hProcess, GR_USEROBJECTS); }
  // Waits until the program has used no CPU time for quietMs (at most
  // limitMs in all): start-up and delayed work are done.
  bool WaitUntilQuiet(double quietMs, double limitMs) const {
    const double end = Now() + limitMs;
    double cpu = CpuMs();
    double quietSince = Now();
    while (Now() < end) {
      Sleep(50);
      const double nowCpu = CpuMs();
      if (nowCpu != cpu) {
        cpu = nowCpu;
        quietSince = Now();
      } else if (Now() - quietSince >= quietMs) {
        return true;
      }
    }
    return false;
  }

 private:
  struct WindowSearch {
    DWORD id;
    const wchar_t* cls;
    HWND found;
  };
  // A named callback: a lambda is not a stdcall function on 32-bit Windows.
  static BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    auto& s = *reinterpret_cast<WindowSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t cls[64] = {};
    GetClassNameW(window, cls, 64);
    if (owner != s.id || wcscmp(cls, s.cls) != 0 || !IsWindowVisible(window)) return TRUE;
    s.found = window;
    return FALSE;
  }

  const wchar_t* windowClass_;
  PROCESS_INFORMATION process_{};
  double started_ = 0;
};

// Waits up to timeoutMs until done() answers true; polls every millisecond.
template <typename Done>
bool WaitFor(Done done, double timeoutMs) {
  const double end = Now() + timeoutMs;
  while (Now() < end) {
    if (done()) return true;
    Sleep(1);
  }
  return false;
}

// A real left click at a screen point, as a person's mouse makes it.
inline void ClickAt(POINT at) {
  SetCursorPos(at.x, at.y);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, input, sizeof(INPUT));
}

// A real key press.
inline void PressKey(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

// Shows each of the configuration window's pages of these captions in turn,
// as Space on its page button would, waiting each time until the window
// answers again (the page is made and filled); false when a button is
// missing or the window stops answering.
inline bool ShowConfigPages(HWND window, std::initializer_list<const wchar_t*> captions) {
  for (const wchar_t* caption : captions) {
    HWND button = nullptr;
    for (HWND bar = nullptr; !button && (bar = FindWindowExW(window, bar, nullptr, nullptr)) != nullptr;) {
      button = FindWindowExW(bar, nullptr, nullptr, caption);
    }
    if (!button) return false;
    SendMessageW(button, WM_KEYUP, VK_SPACE, 0);
    DWORD_PTR unused = 0;
    if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &unused)) return false;
  }
  return true;
}

}  // namespace tessaro::bench
