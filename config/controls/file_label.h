#pragma once
// A one-line label that shows a path, shortened with "..." to fit its
// width: the left or the right side of the path's middle parts is dropped,
// the drive and the last part stay. It keeps the width it is given (no
// automatic sizing) and lays its caption out again whenever its file name,
// separator, direction, font, position or size changes.

#include <memory>
#include <string>
#include <vector>

#include "common/ui/label.h"

namespace tessaro {

enum class TDirection { drFromLeft, drFromRight };

class TFileLabel : public Label {
 public:
  TFileLabel(std::unique_ptr<Bitmap> measure, CommandGuard& guard);

  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& fileName);
  // Which side of the path is shortened; drFromLeft by default.
  TDirection Direction() const { return direction_; }
  void SetDirection(TDirection direction);
  // The text between path parts, "\" by default.
  const std::string& Separator() const { return separator_; }
  void SetSeparator(const std::string& separator);

  // The file name split at every separator (a text ending with the separator
  // ends with an empty part), and whether the first part is a drive ("C:").
  const std::vector<std::string>& Parts() const { return parts_; }
  bool HasDrive() const { return hasDrive_; }

 protected:
  void AfterChange(ControlChange change) override;

 private:
  void SplitPath();
  void LayoutCaption();
  std::string FittedCaption();

  std::string fileName_;
  TDirection direction_ = TDirection::drFromLeft;
  std::string separator_ = "\\";
  std::vector<std::string> parts_;
  bool hasDrive_ = false;
};

}  // namespace tessaro
