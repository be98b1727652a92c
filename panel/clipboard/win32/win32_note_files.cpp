#include "panel/clipboard/win32/win32_note_files.h"

#include <windows.h>

#include "common/base/error.h"
#include "common/base/win32/handle.h"
#include "common/base/win32/wide.h"
#include "panel/strips/win32/quiet_critical_errors.h"

namespace tessaro {
namespace {

// The system's text for the last error, without its line end.
std::string LastErrorText() {
  const DWORD error = GetLastError();
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message = text ? FromWide(text) : "Error " + std::to_string(error);
  LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return message;
}

TessaroError FileError(const char* what, const std::string& name) {
  return TessaroError(std::string(what) + " \"" + name + "\". " + LastErrorText());
}

class Win32NoteFile : public NoteFile {
 public:
  Win32NoteFile(FileHandle file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

  void Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
        throw FileError("Cannot write to file", name_);
      }
      bytes.remove_prefix(written);
    }
  }

  void SetModified(std::uint64_t stamp) override {
    FILETIME time{static_cast<DWORD>(stamp), static_cast<DWORD>(stamp >> 32)};
    SetFileTime(file_.get(), nullptr, nullptr, &time);
  }

 private:
  FileHandle file_;
  std::string name_;
};

class Win32SourceFile : public SourceFile {
 public:
  Win32SourceFile(FileHandle file, std::uint32_t attributes)
      : file_(std::move(file)), attributes_(attributes) {}

  std::uint64_t Size() override {
    LARGE_INTEGER size{};
    return GetFileSizeEx(file_.get(), &size) ? static_cast<std::uint64_t>(size.QuadPart) : 0;
  }
  std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
    DWORD read = 0;
    if (!ReadFile(file_.get(), buffer, static_cast<DWORD>(size), &read, nullptr)) return std::nullopt;
    return read;
  }
  std::uint64_t Modified() override {
    FILETIME time{};
    GetFileTime(file_.get(), nullptr, nullptr, &time);
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  }
  std::uint32_t Attributes() override { return attributes_; }

 private:
  FileHandle file_;
  std::uint32_t attributes_;
};

FileHandle OpenFile(const std::string& name, DWORD access, DWORD share, DWORD disposition) {
  return FileHandle(
      CreateFileW(ToWide(name).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

bool Win32NoteFiles::Exists(const std::string& name) {
  const DWORD attributes = GetFileAttributesW(ToWide(name).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// An unplugged drive, a drive without its medium and a share that does not
// answer cannot tell their volume's name.
bool Win32NoteFiles::VolumePresent(const std::string& root) {
  const QuietCriticalErrors quiet;
  return GetVolumeInformationW(ToWide(root).c_str(), nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0) !=
         FALSE;
}

// Another program may have the note open, even for writing: the look at its
// start shares every access.
std::string Win32NoteFiles::FirstBytes(const std::string& name, std::size_t count) {
  const FileHandle file =
      OpenFile(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
  if (!file) return {};
  std::string bytes(count, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), static_cast<DWORD>(count), &read, nullptr)) return {};
  bytes.resize(read);
  return bytes;
}

// Appending never reads or rewrites what the file holds.
std::unique_ptr<NoteFile> Win32NoteFiles::OpenAppend(const std::string& name) {
  FileHandle file = OpenFile(name, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_EXISTING);
  if (!file) throw FileError("Cannot open file", name);
  return std::make_unique<Win32NoteFile>(std::move(file), name);
}

std::unique_ptr<NoteFile> Win32NoteFiles::Create(const std::string& name) {
  FileHandle file = OpenFile(name, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
  if (!file) throw FileError("Cannot create file", name);
  return std::make_unique<Win32NoteFile>(std::move(file), name);
}

void Win32NoteFiles::Delete(const std::string& name) {
  if (!DeleteFileW(ToWide(name).c_str())) throw FileError("Cannot delete file", name);
}

std::unique_ptr<SourceFile> Win32NoteFiles::OpenExclusive(const std::string& name) {
  const DWORD attributes = GetFileAttributesW(ToWide(name).c_str());
  FileHandle file = OpenFile(name, GENERIC_READ, 0, OPEN_EXISTING);
  if (!file || attributes == INVALID_FILE_ATTRIBUTES) return nullptr;
  return std::make_unique<Win32SourceFile>(std::move(file), attributes);
}

std::unique_ptr<NoteFile> Win32NoteFiles::TryCreate(const std::string& name) {
  FileHandle file = OpenFile(name, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (!file) return nullptr;
  return std::make_unique<Win32NoteFile>(std::move(file), name);
}

void Win32NoteFiles::TryDelete(const std::string& name) {
  DeleteFileW(ToWide(name).c_str());
}

void Win32NoteFiles::SetAttributes(const std::string& name, std::uint32_t attributes) {
  SetFileAttributesW(ToWide(name).c_str(), attributes);
}

}  // namespace tessaro
