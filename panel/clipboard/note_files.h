#pragma once
// The file operations of the clipboard notes. The Win32 backend works on the
// disk; native tests use real files through a double. Names are UTF-8; file
// contents are bytes. Failures the user must see throw TessaroError with the
// text of the error box.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tessaro {

// A file open for writing; destroying it closes it.
class NoteFile {
 public:
  virtual ~NoteFile() = default;
  // Writes at the end; throws on failure (what was written before stays).
  virtual void Write(std::string_view bytes) = 0;
  // Gives the file this last-write time (see SourceFile::Modified).
  virtual void SetModified(std::uint64_t stamp) = 0;
};

// A file open for reading that nobody else may open meanwhile.
class SourceFile {
 public:
  virtual ~SourceFile() = default;
  virtual std::uint64_t Size() = 0;
  // Reads up to size bytes; answers how many were read, 0 at the end, or
  // nothing when the read fails.
  virtual std::optional<std::size_t> Read(char* buffer, std::size_t size) = 0;
  // Last-write time and attributes, as the platform counts them.
  virtual std::uint64_t Modified() = 0;
  virtual std::uint32_t Attributes() = 0;
};

class NoteFiles {
 public:
  virtual ~NoteFiles() = default;

  // A file (not a folder) of that name exists.
  virtual bool Exists(const std::string& name) = 0;
  // The volume with that root (C:\ or \\server\share\, see VolumeRoot) can
  // be read now: a drive that is plugged in, a share that answers.
  virtual bool VolumePresent(const std::string& root) = 0;
  // Up to count bytes from the start of the file, read while others may
  // read and write it too; empty when it cannot be read, never a throw.
  virtual std::string FirstBytes(const std::string& name, std::size_t count) = 0;
  // Opens an existing file for writing at its end; throws on failure.
  virtual std::unique_ptr<NoteFile> OpenAppend(const std::string& name) = 0;
  // Creates the file empty (replacing one of that name); throws on failure.
  virtual std::unique_ptr<NoteFile> Create(const std::string& name) = 0;
  // Deletes the file; throws on failure.
  virtual void Delete(const std::string& name) = 0;

  // For copying: nothing on failure, never a throw.
  virtual std::unique_ptr<SourceFile> OpenExclusive(const std::string& name) = 0;
  virtual std::unique_ptr<NoteFile> TryCreate(const std::string& name) = 0;
  // Deletes the file if it can.
  virtual void TryDelete(const std::string& name) = 0;
  // Gives the file these attributes if it can.
  virtual void SetAttributes(const std::string& name, std::uint32_t attributes) = 0;
};

}  // namespace tessaro
