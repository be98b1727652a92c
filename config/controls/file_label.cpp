#include "config/controls/file_label.h"

namespace tessaro {

TFileLabel::TFileLabel(std::unique_ptr<Bitmap> measure, CommandGuard& guard)
    : Label(std::move(measure), guard) {
  set_auto_size(false);
  SplitPath();
}

void TFileLabel::SetFileName(const std::string& fileName) {
  if (fileName == fileName_) return;
  fileName_ = fileName;
  SplitPath();
  LayoutCaption();
}

void TFileLabel::SetDirection(TDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  LayoutCaption();
}

void TFileLabel::SetSeparator(const std::string& separator) {
  if (separator == separator_) return;
  separator_ = separator;
  SplitPath();
  LayoutCaption();
}

void TFileLabel::AfterChange(ControlChange change) {
  Label::AfterChange(change);
  if (change == ControlChange::Bounds || change == ControlChange::Font) LayoutCaption();
}

// An empty separator would be found at every position: the text stays one part.
void TFileLabel::SplitPath() {
  parts_.clear();
  std::string rest = fileName_;
  for (;;) {
    const std::size_t at = separator_.empty() ? std::string::npos : rest.find(separator_);
    if (at == std::string::npos) {
      parts_.push_back(rest);
      break;
    }
    parts_.push_back(rest.substr(0, at));
    rest.erase(0, at + separator_.size());
  }
  const std::string& first = parts_.front();
  hasDrive_ = first.size() > 1 && first.back() == ':';
}

void TFileLabel::LayoutCaption() {
  set_caption(FittedCaption());
}

// Totals equal to the width count as too wide for the last part and the
// drive tests, while a middle candidate whose total equals the width is taken.
std::string TFileLabel::FittedCaption() {
  const int w = width();
  if (fileName_.empty()) return "";
  if (TextWidth(fileName_) <= w) return fileName_;
  const std::string ellipsis = "..." + separator_;
  const std::string& last = parts_.back();
  if (TextWidth(ellipsis + last) >= w) return last;
  const std::string drive = hasDrive_ ? parts_.front() + separator_ : "";
  if (TextWidth(drive + ellipsis + last) >= w) return ellipsis + last;
  const int used = TextWidth(drive + ellipsis + last);
  const int firstMiddle = hasDrive_ ? 1 : 0;
  const int beforeLast = static_cast<int>(parts_.size()) - 2;
  std::string middle;
  if (direction_ == TDirection::drFromLeft) {
    for (int i = beforeLast; i >= firstMiddle; --i) {
      const std::string candidate = parts_[static_cast<std::size_t>(i)] + separator_ + middle;
      if (used + TextWidth(candidate) > w) break;
      middle = candidate;
    }
    return drive + ellipsis + middle + last;
  }
  for (int i = firstMiddle; i <= beforeLast; ++i) {
    const std::string candidate = middle + parts_[static_cast<std::size_t>(i)] + separator_;
    if (used + TextWidth(candidate) > w) break;
    middle = candidate;
  }
  return drive + middle + ellipsis + last;
}

}  // namespace tessaro
