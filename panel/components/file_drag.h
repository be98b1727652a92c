#pragma once
// TFileDrag: makes its owner form a drop target for files and folders and,
// for every drop, splits each dropped full name into its name part (after the
// last "\") and extension (after the first "." of that part), then fires OnDrop.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/form.h"

namespace tessaro {

struct DroppedNameParts {
  std::string nameOnly;   // the part after the last "\", the whole name without one
  std::string extension;  // what follows the name part's first ".", empty without one
};

DroppedNameParts SplitDroppedName(std::string_view fullName);

class TFileDrag {
 public:
  using DropHandler = std::function<void(TFileDrag& sender)>;

  // Takes over owner's drop event; drops are off until EnableDrop is set.
  explicit TFileDrag(Form& owner);
  ~TFileDrag();
  TFileDrag(const TFileDrag&) = delete;
  TFileDrag& operator=(const TFileDrag&) = delete;

  bool EnableDrop() const { return enableDrop_; }
  void SetEnableDrop(bool enable);
  void SetOnDrop(DropHandler handler) { onDrop_ = std::move(handler); }

  // Replaces the three lists with the names of one drop, in delivery order,
  // then fires OnDrop.
  void HandleDrop(const std::vector<std::string>& names);

  const std::vector<std::string>& NameWithPath() const { return nameWithPath_; }
  const std::vector<std::string>& NameOnly() const { return nameOnly_; }
  const std::vector<std::string>& Extension() const { return extension_; }
  int FileCount() const { return static_cast<int>(nameWithPath_.size()); }

 private:
  Form& owner_;
  bool enableDrop_ = false;
  DropHandler onDrop_;
  std::vector<std::string> nameWithPath_;
  std::vector<std::string> nameOnly_;
  std::vector<std::string> extension_;
};

}  // namespace tessaro
