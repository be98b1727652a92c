#include "panel/components/file_drag.h"

namespace tessaro {

// Scanned from the end: every "." moves the extension's start, so the
// leftmost dot of the last path element wins (report.2024.txt -> 2024.txt);
// the first "\" ends the scan.
DroppedNameParts SplitDroppedName(std::string_view fullName) {
  std::size_t nameStart = 0;
  std::size_t extensionStart = std::string_view::npos;
  for (std::size_t i = fullName.size(); i > 0; --i) {
    const char c = fullName[i - 1];
    if (c == '\\') {
      nameStart = i;
      break;
    }
    if (c == '.') extensionStart = i;
  }
  DroppedNameParts parts;
  parts.nameOnly = std::string(fullName.substr(nameStart));
  if (extensionStart != std::string_view::npos)
    parts.extension = std::string(fullName.substr(extensionStart));
  return parts;
}

TFileDrag::TFileDrag(Form& owner) : owner_(owner) {
  owner_.set_on_drop([this](Form&, const std::vector<std::string>& names) { HandleDrop(names); });
}

TFileDrag::~TFileDrag() {
  SetEnableDrop(false);
  owner_.set_on_drop(nullptr);
}

void TFileDrag::SetEnableDrop(bool enable) {
  enableDrop_ = enable;
  owner_.set_accept_drops(enable);
}

void TFileDrag::HandleDrop(const std::vector<std::string>& names) {
  nameWithPath_.clear();
  nameOnly_.clear();
  extension_.clear();
  for (const std::string& name : names) {
    DroppedNameParts parts = SplitDroppedName(name);
    nameWithPath_.push_back(name);
    nameOnly_.push_back(std::move(parts.nameOnly));
    extension_.push_back(std::move(parts.extension));
  }
  if (onDrop_) onDrop_(*this);
}

}  // namespace tessaro
