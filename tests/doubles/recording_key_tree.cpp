#include "tests/doubles/recording_key_tree.h"

namespace tessaro {
namespace {

std::string Name(std::string_view section, std::string_view ident) {
  return std::string(section) + ":" + std::string(ident);
}

}  // namespace

bool RecordingKeyTree::OpenRoot(std::string_view rootPath) {
  log_.push_back("open " + std::string(rootPath));
  return inner_.OpenRoot(rootPath);
}

void RecordingKeyTree::CloseRoot() {
  log_.push_back("close");
  inner_.CloseRoot();
}

StoredValue RecordingKeyTree::ReadValue(std::string_view section, std::string_view ident) {
  log_.push_back("read " + Name(section, ident));
  return inner_.ReadValue(section, ident);
}

WriteResult RecordingKeyTree::WriteValue(std::string_view section, std::string_view ident,
                                         std::string_view text) {
  log_.push_back("write " + Name(section, ident) + "=" + std::string(text));
  return inner_.WriteValue(section, ident, text);
}

bool RecordingKeyTree::EraseSection(std::string_view section) {
  log_.push_back("erase " + std::string(section));
  return inner_.EraseSection(section);
}

}  // namespace tessaro
