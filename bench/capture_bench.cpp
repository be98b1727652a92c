// Capture benchmark: appending the clipboard text to a 10 MB note file
// against appending it to one that started empty, through the real clipboard and file
// functions. An append that read or rewrote the file would grow with its
// size; the goal is a median ratio of at most 1.2.
//
//   capture_bench.exe

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_stats.h"
#include "common/base/win32/ansi_codec.h"
#include "common/base/win32/wide.h"
#include "panel/clipboard/clipboard_capture.h"
#include "panel/clipboard/clipboard_header.h"
#include "panel/clipboard/win32/win32_clipboard_desktop.h"
#include "panel/clipboard/win32/win32_note_files.h"
#include "tests/probe/clipboard_put.h"

namespace {

using tessaro::bench::Clock;
using tessaro::bench::Median;
using tessaro::bench::Milliseconds;

constexpr int kRounds = 41;
constexpr std::size_t kBigFile = 10 * 1024 * 1024;

void WriteFile(const std::wstring& name, std::size_t size) {
  HANDLE file =
      CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const std::string line(1023, 'n');
  DWORD written = 0;
  for (std::size_t done = 0; done < size; done += 1024) {
    ::WriteFile(file, (line + "\n").data(), 1024, &written, nullptr);
  }
  CloseHandle(file);
}

}  // namespace

int wmain() {
  using namespace tessaro;
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring smallName = std::wstring(temp) + L"capture_bench_small.txt";
  const std::wstring bigName = std::wstring(temp) + L"capture_bench_big.txt";
  if (!PutClipboardText(std::string(4999, 'c'))) {
    std::printf("could not set the clipboard\n");
    return 1;
  }
  Win32ClipboardDesktop desktop(nullptr);
  Win32NoteFiles files;
  Win32AnsiCodec codec;
  const PanelSettings settings = PanelDefaults();
  const std::string header = BuildClipboardHeader(settings);
  const std::string label = "Saved";

  // Both files are written once, up front: writing 10 MB right before each
  // timed capture would time the disk's write-back instead.
  WriteFile(smallName, 0);
  WriteFile(bigName, kBigFile);
  const auto timeCapture = [&](const std::wstring& name) {
    const std::string file = FromWide(name);
    const auto start = Clock::now();
    CaptureClipboardText({file, settings, header, label}, {desktop, files, codec});
    return Milliseconds(Clock::now() - start);
  };
  std::vector<double> small;
  std::vector<double> big;
  std::vector<double> ratios;
  for (int round = 0; round < kRounds; ++round) {
    small.push_back(timeCapture(smallName));
    big.push_back(timeCapture(bigName));
    ratios.push_back(big.back() / small.back());
  }
  DeleteFileW(smallName.c_str());
  DeleteFileW(bigName.c_str());
  const double ratio = Median(ratios);
  std::printf("capture into an empty file: median %.3f ms\n", Median(small));
  std::printf("capture into a 10 MB file:  median %.3f ms\n", Median(big));
  std::printf("ratio (median of pairs): %.2f (goal <= 1.2) %s\n", ratio, ratio <= 1.2 ? "ok" : "MISSED");
  return 0;
}
