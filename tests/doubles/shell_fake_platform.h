#pragma once
// A ShellPlatform double: answers scripted results and records every call in
// one log, so tests can check what was asked and in which order.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/shell/shell_platform.h"

namespace tessaro {

class ShellFakePlatform : public ShellPlatform {
 public:
  std::intptr_t Open(const ShellOpenRequest& request) override {
    opens.push_back(request);
    log.push_back("open");
    if (on_open) on_open();
    return openResult;
  }

  std::unique_ptr<StartedProcess> StartProcess(const ProcessStart& start) override {
    starts.push_back(start);
    log.push_back("start");
    if (!processCreated) return nullptr;
    if (on_start) on_start();
    return std::make_unique<Process>(log);
  }

  std::unique_ptr<ItemIcon> ExtractItemIcon(const std::string& path, std::uint16_t index) override {
    log.push_back("icon " + path + " " + std::to_string(index));
    if (!iconSize) return nullptr;
    return std::make_unique<Icon>(*iconSize);
  }

  bool ShowItemMenu(const std::string& path, ShellWindow owner, Point point) override {
    log.push_back("menu " + path + " " + std::to_string(owner) + " " + std::to_string(point.x) + "," +
                  std::to_string(point.y));
    return menuResult;
  }

  // Scripted answers.
  std::intptr_t openResult = 42;
  bool processCreated = true;
  std::optional<int> iconSize;
  bool menuResult = false;
  // Runs inside Open, as messages handled while the shell works.
  std::function<void()> on_open;
  // Runs inside StartProcess, as the started program's work.
  std::function<void()> on_start;

  // What was asked.
  std::vector<ShellOpenRequest> opens;
  std::vector<ProcessStart> starts;
  std::vector<std::string> log;

 private:
  class Process : public StartedProcess {
   public:
    explicit Process(std::vector<std::string>& log) : log_(log) {}
    ~Process() override { log_.push_back("close"); }
    void WaitForInputIdle() override { log_.push_back("wait idle"); }
    void WaitForExit() override { log_.push_back("wait exit"); }

   private:
    std::vector<std::string>& log_;
  };

  class Icon : public ItemIcon {
   public:
    explicit Icon(int size) : size_(size) {}
    int Width() const override { return size_; }
    int Height() const override { return size_; }

   private:
    int size_;
  };
};

}  // namespace tessaro
