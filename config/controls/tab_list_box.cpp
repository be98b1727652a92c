#include "config/controls/tab_list_box.h"

#include "common/base/text.h"
#include "common/store/stored_number.h"

namespace tessaro {
namespace {

std::string Trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return text.substr(begin, end - begin);
}

int ReadValue(const std::string& text) {
  const std::string digits = CutToChars(Trimmed(text), 15);
  const std::optional<std::int32_t> value = ParseStoredInteger(digits);
  if (!value) throw TessaroError("'" + digits + "' is not a valid integer value");
  return *value;
}

}  // namespace

TabPercentageValues ParseTabPercentages(const std::string& text) {
  TabPercentageValues values{};
  int previous = -1;
  std::string rest = text;
  for (std::size_t round = 0; round < values.size(); ++round) {
    rest = Trimmed(rest);
    std::size_t at = rest.find(',');
    if (at == std::string::npos) at = rest.find(' ');
    const bool lastRound = at == std::string::npos;
    const int value = ReadValue(lastRound ? rest : rest.substr(0, at));
    if (value < 0 || value > 200) throw EOrderException("Tab percentage values must be between 0 and 200");
    if (value <= previous) throw EOrderException("Tab percentage values must be in increasing order");
    values[round] = value;
    previous = value;
    if (lastRound) break;
    rest.erase(0, at + 1);
  }
  return values;
}

std::string FormatTabPercentages(const TabPercentageValues& values) {
  std::string text = std::to_string(values[0]);
  for (std::size_t i = 1; i < values.size() && values[i] != 0; ++i) text += ", " + std::to_string(values[i]);
  return text;
}

std::vector<int> TabStopsFor(const TabPercentageValues& values, int width, int dialogBaseUnit) {
  std::vector<int> stops;
  if (dialogBaseUnit <= 0) return stops;
  for (const int percent : values) {
    if (percent <= 0) break;
    stops.push_back(static_cast<int>(static_cast<long long>(width) * percent / dialogBaseUnit / 25));
  }
  return stops;
}

void TTabListBox::SetTabPercentages(const std::string& text) {
  values_ = ParseTabPercentages(text);
  ApplyTabStops();
}

void TTabListBox::ApplyTabStops() {
  ListBoxPeer* peer = list_peer();
  if (!peer) return;
  appliedWidth_ = width();
  peer->SetTabStops(TabStopsFor(values_, width(), peer->DialogBaseUnitX()));
}

// The window turns dialog units into pixels with the system's dialog base
// unit (pixels per 4 units), as SetTabStops hands them over.
std::vector<int> TTabListBox::TabStopPixels() const {
  ListBoxPeer* peer = list_peer();
  if (!peer) return {};
  const int baseUnit = peer->DialogBaseUnitX();
  std::vector<int> pixels = TabStopsFor(values_, width(), baseUnit);
  for (int& stop : pixels) stop = stop * baseUnit / 4;
  return pixels;
}

void TTabListBox::AfterChange(ControlChange change) {
  if (change == ControlChange::Bounds && width() != appliedWidth_) ApplyTabStops();
}

}  // namespace tessaro
