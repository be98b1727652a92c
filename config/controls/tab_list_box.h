#pragma once
// A list box whose tab stops are given as percentages of its width, so its
// TAB-separated rows form columns that keep their proportions.

#include <array>
#include <string>
#include <vector>

#include "common/base/error.h"
#include "common/ui/list_box.h"

namespace tessaro {

// Raised for tab percentages out of range or out of order.
class EOrderException : public TessaroError {
 public:
  using TessaroError::TessaroError;
};

// Ten percentages; the first 0 ends the list.
using TabPercentageValues = std::array<int, 10>;

// Reads the text form ("25, 60" or "25 60"). Throws EOrderException for a
// value outside 0..200 or not above the one before, and TessaroError for a
// value that is not a whole number.
TabPercentageValues ParseTabPercentages(const std::string& text);
// The first value, then the following ones up to the first 0, joined by ", ".
std::string FormatTabPercentages(const TabPercentageValues& values);
// The tab stops in dialog units for a box width wide, with dialogBaseUnit
// pixels per 4 dialog units: stop i lies at values[i] percent of the width.
std::vector<int> TabStopsFor(const TabPercentageValues& values, int width, int dialogBaseUnit);

class TTabListBox : public ListBox {
 public:
  using ListBox::ListBox;

  std::string TabPercentages() const { return FormatTabPercentages(values_); }
  // On an error the previous values and tab stops stay.
  void SetTabPercentages(const std::string& text);
  // Hands the stops to the window, when there is one.
  void ApplyTabStops();

  void WindowCreated() override { ApplyTabStops(); }

 protected:
  void AfterChange(ControlChange change) override;
  std::vector<int> TabStopPixels() const override;

 private:
  TabPercentageValues values_{};
  int appliedWidth_ = -1;
};

}  // namespace tessaro
