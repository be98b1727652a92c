#pragma once
// The clipboard notes' files on the disk, through the W functions.

#include "panel/clipboard/note_files.h"

namespace tessaro {

class Win32NoteFiles : public NoteFiles {
 public:
  bool Exists(const std::string& name) override;
  bool VolumePresent(const std::string& root) override;
  std::string FirstBytes(const std::string& name, std::size_t count) override;
  std::unique_ptr<NoteFile> OpenAppend(const std::string& name) override;
  std::unique_ptr<NoteFile> Create(const std::string& name) override;
  void Delete(const std::string& name) override;
  std::unique_ptr<SourceFile> OpenExclusive(const std::string& name) override;
  std::unique_ptr<NoteFile> TryCreate(const std::string& name) override;
  void TryDelete(const std::string& name) override;
  void SetAttributes(const std::string& name, std::uint32_t attributes) override;
};

}  // namespace tessaro
