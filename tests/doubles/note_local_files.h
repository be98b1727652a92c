#pragma once
// A NoteFiles double on real files of the local disk, behaving like the
// Win32 one: a file held exclusively cannot be opened, read or created again
// under any spelling until it is closed, a name marked read-only cannot be written,
// created over or deleted, a write can be made to fail after a number of
// bytes (a full disk), a read likewise (a bad sector), and setting
// attributes can be made to fail. Attributes are kept in the double. Volume
// roots are present unless listed as absent; each question is recorded.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "panel/clipboard/note_files.h"

namespace tessaro {

class LocalNoteFiles : public NoteFiles {
 public:
  static constexpr std::uint32_t kNormal = 0x80;
  static constexpr std::uint32_t kReadOnly = 0x01;

  bool Exists(const std::string& name) override { return std::filesystem::is_regular_file(name); }
  bool VolumePresent(const std::string& root) override {
    volume_asks.push_back(root);
    return absent_volumes.count(root) == 0;
  }

  std::string FirstBytes(const std::string& name, std::size_t count) override {
    if (Held(name)) return {};
    std::ifstream in(name, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
  }
  std::unique_ptr<NoteFile> OpenAppend(const std::string& name) override {
    if (!Exists(name) || Held(name) || ReadOnly(name))
      throw TessaroError("Cannot open file \"" + name + "\"");
    return std::make_unique<File>(*this, name, std::ios::app);
  }
  std::unique_ptr<NoteFile> Create(const std::string& name) override {
    if (auto file = TryCreate(name)) return file;
    throw TessaroError("Cannot create file \"" + name + "\"");
  }
  void Delete(const std::string& name) override {
    std::error_code error;
    if (Held(name) || ReadOnly(name) || !std::filesystem::remove(name, error))
      throw TessaroError("Cannot delete file \"" + name + "\"");
  }
  std::unique_ptr<SourceFile> OpenExclusive(const std::string& name) override {
    if (!Exists(name) || Held(name)) return nullptr;
    return std::make_unique<Source>(*this, name);
  }
  std::unique_ptr<NoteFile> TryCreate(const std::string& name) override {
    if (Held(name) || ReadOnly(name) || std::filesystem::is_directory(name)) return nullptr;
    auto file = std::make_unique<File>(*this, name, std::ios::trunc);
    if (!file->good()) return nullptr;
    attributes.erase(Key(name));
    return file;
  }
  void TryDelete(const std::string& name) override {
    std::error_code error;
    if (!Held(name) && !ReadOnly(name)) std::filesystem::remove(name, error);
  }
  void SetAttributes(const std::string& name, std::uint32_t value) override {
    if (Exists(name) && !attributes_fail) attributes[Key(name)] = value;
  }

  std::uint32_t AttributesOf(const std::string& name) const {
    const auto found = attributes.find(Key(name));
    return found == attributes.end() ? kNormal : found->second;
  }

  // Keys are the canonical paths, so another spelling of a name finds them.
  std::map<std::string, std::uint32_t> attributes;
  // Writes fail once this many more bytes would be exceeded.
  std::size_t bytes_until_full = static_cast<std::size_t>(-1);
  // Reads fail once this many more bytes have been read.
  std::size_t bytes_until_bad = static_cast<std::size_t>(-1);
  bool attributes_fail = false;
  std::set<std::string> absent_volumes;
  std::vector<std::string> volume_asks;
  int open_files = 0;

 private:
  static std::string Key(const std::string& name) { return std::filesystem::weakly_canonical(name).string(); }
  bool Held(const std::string& name) const { return held_.count(Key(name)) > 0; }
  bool ReadOnly(const std::string& name) const { return AttributesOf(name) & kReadOnly; }

  class File : public NoteFile {
   public:
    File(LocalNoteFiles& owner, const std::string& name, std::ios::openmode mode)
        : owner_(owner), name_(name), out_(name, std::ios::binary | std::ios::out | mode) {
      ++owner_.open_files;
    }
    ~File() override { --owner_.open_files; }
    bool good() const { return out_.good(); }
    void Write(std::string_view bytes) override {
      if (bytes.size() > owner_.bytes_until_full) {
        out_.write(bytes.data(), static_cast<std::streamsize>(owner_.bytes_until_full));
        owner_.bytes_until_full = 0;
        out_.flush();
        throw TessaroError("Cannot write to file \"" + name_ + "\"");
      }
      if (owner_.bytes_until_full != static_cast<std::size_t>(-1)) owner_.bytes_until_full -= bytes.size();
      out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      out_.flush();
    }
    void SetModified(std::uint64_t stamp) override {
      out_.flush();
      std::filesystem::last_write_time(
          name_, std::filesystem::file_time_type(std::filesystem::file_time_type::duration(stamp)));
    }

   private:
    LocalNoteFiles& owner_;
    std::string name_;
    std::ofstream out_;
  };

  class Source : public SourceFile {
   public:
    Source(LocalNoteFiles& owner, const std::string& name)
        : owner_(owner), name_(name), key_(Key(name)), in_(name, std::ios::binary) {
      owner_.held_.insert(key_);
      ++owner_.open_files;
    }
    ~Source() override {
      owner_.held_.erase(key_);
      --owner_.open_files;
    }
    std::uint64_t Size() override { return std::filesystem::file_size(name_); }
    std::optional<std::size_t> Read(char* buffer, std::size_t size) override {
      if (owner_.bytes_until_bad == 0) return std::nullopt;
      in_.read(buffer, static_cast<std::streamsize>(std::min(size, owner_.bytes_until_bad)));
      const auto read = static_cast<std::size_t>(in_.gcount());
      if (owner_.bytes_until_bad != static_cast<std::size_t>(-1)) owner_.bytes_until_bad -= read;
      return read;
    }
    std::uint64_t Modified() override {
      return static_cast<std::uint64_t>(std::filesystem::last_write_time(name_).time_since_epoch().count());
    }
    std::uint32_t Attributes() override { return owner_.AttributesOf(name_); }

   private:
    LocalNoteFiles& owner_;
    std::string name_;
    std::string key_;
    std::ifstream in_;
  };

  std::set<std::string> held_;
};

}  // namespace tessaro
