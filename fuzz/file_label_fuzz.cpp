// The file label: any path, separator, width and direction splits and is
// laid out without leaving the label's text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "config/controls/file_label.h"
#include "tests/doubles/ui_headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  static tessaro::HeadlessUi ui;
  static std::unique_ptr<tessaro::Form> form = ui.CreateForm({.caption = "", .width = 400, .height = 100});
  auto label = ui.Create<tessaro::TFileLabel>(*form);
  label->SetBounds(0, 0, input.ConsumeIntegralInRange(0, 600), 14);
  label->SetDirection(input.ConsumeBool() ? tessaro::TDirection::drFromLeft
                                          : tessaro::TDirection::drFromRight);
  label->SetSeparator(input.ConsumeRandomLengthString(4));
  label->SetFileName(input.ConsumeRemainingBytesAsString());
  return 0;
}
