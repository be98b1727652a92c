#pragma once
// A TrayIconPeer double: records every shell call with the record it would
// pass ("add icon|tip", "modify ...", "delete ..."), the posted tooltip
// refreshes, the foreground switches and the balloons ("balloon title|text");
// the shell's answer and the icon's rectangle are settable.

#include <optional>
#include <string>
#include <vector>

#include "panel/components/tray_icon.h"

namespace tessaro {

class RecordingTrayPeer : public TrayIconPeer {
 public:
  explicit RecordingTrayPeer(std::vector<std::string>& log) : log_(log) {}
  bool Notify(TrayAction action, const TrayNotifyData& data) override {
    const char* name = action == TrayAction::Add      ? "add "
                       : action == TrayAction::Modify ? "modify "
                                                      : "delete ";
    log_.push_back(name + data.icon + "|" + data.toolTip);
    return shell_answer;
  }
  void PostRefreshTip() override { log_.push_back("post refresh"); }
  void ForegroundMainWindow() override { log_.push_back("foreground"); }
  std::optional<Rect> IconRect() override { return icon_rect; }
  bool ShowBalloon(const std::string& title, const std::string& text) override {
    log_.push_back("balloon " + title + "|" + text);
    return shell_answer;
  }

  bool shell_answer = true;
  std::optional<Rect> icon_rect;

 private:
  std::vector<std::string>& log_;
};

}  // namespace tessaro
