#pragma once
// A fresh directory under the system's temporary folder for one test,
// removed with everything in it afterwards. Root() is the path as a folder
// button holds it, ending in "\".

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tessaro {

class FolderTempTree {
 public:
  FolderTempTree() {
    static std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("tessaro_folder_" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~FolderTempTree() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  FolderTempTree(const FolderTempTree&) = delete;
  FolderTempTree& operator=(const FolderTempTree&) = delete;

  std::string Root() const { return path_.string() + "\\"; }
  const std::filesystem::path& path() const { return path_; }

  // The folder with a trailing "/", for joining names to it.
  std::string Dir() const { return path_.string() + "/"; }

  // Writes a file holding bytes, with its folders; answers its path.
  // Relative paths use "/".
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return Dir() + relative;
  }
  // Creates an empty file.
  void File(const std::string& relative) const { Write(relative, ""); }
  void Folder(const std::string& relative) const { std::filesystem::create_directories(path_ / relative); }
  void Remove(const std::string& relative) const { std::filesystem::remove_all(path_ / relative); }

 private:
  std::filesystem::path path_;
};

}  // namespace tessaro
