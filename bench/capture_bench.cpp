// Capture benchmark, through the real clipboard and file functions:
//  - appending the clipboard text to a 10 MB note file against appending it
//    to one that started empty. An append that read or rewrote the file
//    would grow with its size; the goal is a median ratio of at most 1.2.
//  - a megabyte of text the code page holds, taken whole, into a UTF-8 note
//    against the same into an ANSI note: keeping every character must not
//    cost more than the code page's conversion; the limit is a median ratio
//    of 1.2.
//
//   capture_bench.exe

#include <windows.h>

#include <cstdio>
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

using namespace tessaro;
using tessaro::bench::Clock;
using tessaro::bench::Median;
using tessaro::bench::Milliseconds;

constexpr int kRounds = 41;
constexpr std::size_t kBigFile = 10 * 1024 * 1024;
constexpr int kEncodingRounds = 21;
constexpr std::size_t kMegabyteChars = 1024 * 1024;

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

void WriteBytes(const std::wstring& name, std::string_view bytes) {
  HANDLE file =
      CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

struct Capturer {
  Win32ClipboardDesktop desktop{nullptr};
  Win32NoteFiles files;
  Win32AnsiCodec codec;
  PanelSettings settings = PanelDefaults();
  std::string header = BuildClipboardHeader(settings);
  std::string label = "Saved";

  // Milliseconds of one capture into the file; the outcome lands in outcome.
  double Time(const std::wstring& name, CaptureOutcome& outcome) {
    const std::string file = FromWide(name);
    const auto start = Clock::now();
    outcome = CaptureClipboardText({file, settings, header, label}, {desktop, files, codec});
    return Milliseconds(Clock::now() - start);
  }
};

bool BigAgainstSmallFile(const std::wstring& temp) {
  const std::wstring smallName = temp + L"capture_bench_small.txt";
  const std::wstring bigName = temp + L"capture_bench_big.txt";
  if (!PutClipboardText(std::string(4999, 'c'))) return false;
  Capturer capturer;
  // Both files are written once, up front: writing 10 MB right before each
  // timed capture would time the disk's write-back instead.
  WriteFile(smallName, 0);
  WriteFile(bigName, kBigFile);
  std::vector<double> small;
  std::vector<double> big;
  std::vector<double> ratios;
  CaptureOutcome outcome;
  for (int round = 0; round < kRounds; ++round) {
    small.push_back(capturer.Time(smallName, outcome));
    big.push_back(capturer.Time(bigName, outcome));
    ratios.push_back(big.back() / small.back());
  }
  DeleteFileW(smallName.c_str());
  DeleteFileW(bigName.c_str());
  const double ratio = Median(ratios);
  std::printf("capture into an empty file: median %.3f ms\n", Median(small));
  std::printf("capture into a 10 MB file:  median %.3f ms\n", Median(big));
  std::printf("ratio (median of pairs): %.2f (goal <= 1.2) %s\n", ratio, ratio <= 1.2 ? "ok" : "MISSED");
  return true;
}

// Lines of Western text, every character of it in the code page (1252).
std::wstring MegabyteOfText() {
  const std::wstring line =
      L"Gr\x00FC\x00DF"
      L"e aus K\x00F6ln: 12 \x20AC f\x00FCr na\x00EFve Caf\x00E9s \x2013 ok.\r\n";
  std::wstring text;
  text.reserve(kMegabyteChars + line.size());
  while (text.size() < kMegabyteChars) text += line;
  text.resize(kMegabyteChars);
  return text;
}

// Each round starts both notes afresh, outside the timing, so that every
// capture writes into a note of the same size; the order alternates.
bool Utf8AgainstAnsiNote(const std::wstring& temp) {
  const std::wstring utf8Name = temp + L"capture_bench_utf8.txt";
  const std::wstring ansiName = temp + L"capture_bench_ansi.txt";
  if (!PutClipboardUnicode(MegabyteOfText())) return false;
  Capturer capturer;
  capturer.settings.clbMaxSize = static_cast<std::int32_t>(kMegabyteChars + 1);
  std::vector<double> utf8;
  std::vector<double> ansi;
  std::vector<double> ratios;
  CaptureOutcome utf8Outcome;
  CaptureOutcome ansiOutcome;
  for (int round = 0; round < kEncodingRounds; ++round) {
    WriteBytes(utf8Name, kUtf8Mark);
    WriteBytes(ansiName, "");
    if (round % 2) {
      ansi.push_back(capturer.Time(ansiName, ansiOutcome));
      utf8.push_back(capturer.Time(utf8Name, utf8Outcome));
    } else {
      utf8.push_back(capturer.Time(utf8Name, utf8Outcome));
      ansi.push_back(capturer.Time(ansiName, ansiOutcome));
    }
    ratios.push_back(utf8.back() / ansi.back());
  }
  DeleteFileW(utf8Name.c_str());
  DeleteFileW(ansiName.c_str());
  const double ratio = Median(ratios);
  std::printf("capture of 1 MB into an ANSI note:  median %.3f ms (%lu characters taken, %lu replaced)\n",
              Median(ansi), static_cast<unsigned long>(ansiOutcome.characters),
              static_cast<unsigned long>(ansiOutcome.replaced));
  std::printf("capture of 1 MB into a UTF-8 note: median %.3f ms (%lu characters taken, UTF-8 %s)\n",
              Median(utf8), static_cast<unsigned long>(utf8Outcome.characters),
              utf8Outcome.utf8 ? "yes" : "no");
  std::printf("UTF-8 against ANSI note, 1 MB, ratio (median of %d pairs): %.2f (limit 1.2) %s\n",
              kEncodingRounds, ratio, ratio <= 1.2 ? "ok" : "MISSED");
  return true;
}

}  // namespace

int wmain() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  if (!BigAgainstSmallFile(temp) || !Utf8AgainstAnsiNote(temp)) {
    std::printf("could not set the clipboard\n");
    return 1;
  }
  return 0;
}
