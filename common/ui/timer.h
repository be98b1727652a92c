#pragma once
// A timer: while enabled with an interval above 0 and a handler, the handler
// runs every interval milliseconds on the GUI thread. Setting the interval,
// the handler or enabling it restarts the countdown. The handler may destroy
// the timer.

#include <functional>
#include <memory>

#include "common/ui/command_guard.h"

namespace tessaro {

class Timer;

class TimerPeer {
 public:
  virtual ~TimerPeer() = default;
  // Start the countdown afresh with this interval, or stop for 0.
  virtual void Restart(unsigned intervalMs) = 0;
};

class Timer {
 public:
  using Handler = std::function<void(Timer& sender)>;

  explicit Timer(CommandGuard& guard) : guard_(guard) {}
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  unsigned interval() const { return interval_; }
  void set_interval(unsigned intervalMs);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  void set_on_timer(Handler handler);

  // The countdown runs: enabled, interval above 0 and a handler set.
  bool running() const { return enabled_ && interval_ > 0 && static_cast<bool>(onTimer_); }

  // One tick, raised by the backend or by a test: runs the handler through
  // the command guard (if the timer is running).
  void Tick();

  // Backend side.
  void AttachPeer(std::unique_ptr<TimerPeer> peer);

 private:
  void Restart();

  CommandGuard& guard_;
  std::unique_ptr<TimerPeer> peer_;
  unsigned interval_ = 1000;
  bool enabled_ = true;
  Handler onTimer_;
};

}  // namespace tessaro
