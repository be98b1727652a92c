// ExecuteItem and StartProgram through the real shell and process calls.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/base/win32/wide.h"
#include "common/shell/shell.h"
#include "common/shell/win32/win32_shell_platform.h"
#include "tests/doubles/ui_dialogs.h"
#include "tests/wine/shell_temp_folder.h"

namespace tessaro {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::string& path) {
  std::ifstream in(std::filesystem::path(ToWide(path)), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Waits (at most 15 s) until a condition holds.
template <typename Condition>
bool WaitUntil(Condition condition) {
  for (auto end = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

// A file type whose "open" runs cmd, which writes its working
// directory into "<file>.opened" and ends: opening leaves nothing running.
class PrivateFileType {
 public:
  static constexpr wchar_t kExtension[] = L".tessaroshelltest";
  static constexpr wchar_t kType[] = L"TessaroShellTest.File";

  PrivateFileType() {
    SetDefault(kExtension, L"TessaroShellTest.File");
    SetDefault(std::wstring(kType) + L"\\shell\\open\\command", L"cmd.exe /c cd> \"%1.opened\"");
  }
  ~PrivateFileType() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kExtension);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kType);
  }

 private:
  static void SetDefault(const std::wstring& key, const std::wstring& value) {
    HKEY handle = nullptr;
    ASSERT_EQ(
        RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr),
        ERROR_SUCCESS);
    RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
  }
};

struct FoundWindow {
  std::wstring titleStart;
  HWND window = nullptr;
};

BOOL CALLBACK FindByTitleStart(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<FoundWindow*>(param);
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  if (std::wstring(title).rfind(found->titleStart, 0) != 0) return TRUE;
  found->window = window;
  return FALSE;
}

HWND TopWindowTitled(const std::wstring& titleStart) {
  FoundWindow found{titleStart};
  EnumWindows(FindByTitleStart, reinterpret_cast<LPARAM>(&found));
  return found.window;
}

class ShellWine : public ::testing::Test {
 protected:
  Win32ShellPlatform platform;
  ScriptedDialogs dialogs;
  Shell shell{platform, dialogs, "Tessaro"};
  ShellTempFolder folder;
};

TEST_F(ShellWine, ExecuteItemOpensADocumentInItsFolder) {
  const PrivateFileType type;
  const std::string document = folder.Write("report one.tessaroshelltest", "x");
  EXPECT_TRUE(shell.ExecuteItem(0, "open", document, ""));
  ASSERT_TRUE(WaitUntil([&] { return ReadFile(document + ".opened").find('\n') != std::string::npos; }));
  EXPECT_EQ(ReadFile(document + ".opened"), folder.Path() + "\r\n");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ShellWine, ExecuteItemOpensATextFileWithItsEditor) {
  const std::string document = folder.Write("shell-open-check.txt", "hello");
  EXPECT_TRUE(shell.ExecuteItem(0, "open", document, ""));
  HWND editor = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (editor = TopWindowTitled(L"shell-open-check")) != nullptr; }));
  PostMessageW(editor, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(editor); }));
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(ShellWine, ExecuteItemShowsTheShellFailureText) {
  EXPECT_FALSE(shell.ExecuteItem(0, "open", folder.File("missing.txt"), ""));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "The specified file was not found");
  EXPECT_EQ(dialogs.boxes[0].title, "Tessaro");
}

TEST_F(ShellWine, StartProgramWithWaitReturnsAfterTheProgramEnded) {
  const std::string marker = folder.File("waited.txt");
  EXPECT_TRUE(shell.StartProgram("cmd.exe /c echo done> \"" + marker + "\"", true, true));
  EXPECT_EQ(ReadFile(marker), "done\r\n");
}

TEST_F(ShellWine, StartProgramWithoutWaitStartsTheProgram) {
  const std::string marker = folder.File("started.txt");
  EXPECT_TRUE(shell.StartProgram("cmd.exe /c echo done> \"" + marker + "\"", false, false));
  EXPECT_TRUE(WaitUntil([&] { return ReadFile(marker) == "done\r\n"; }));
}

TEST_F(ShellWine, StartProgramThatCannotStartAnswersFalseQuietly) {
  EXPECT_FALSE(shell.StartProgram("\"" + folder.File("missing.exe") + "\"", false, true));
  EXPECT_FALSE(shell.StartProgram("", false, false));
  EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace tessaro
