#include "common/ui/timer.h"

namespace tessaro {

Timer::~Timer() {
  peer_.reset();
}

void Timer::set_interval(unsigned intervalMs) {
  interval_ = intervalMs;
  Restart();
}

void Timer::set_enabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::set_on_timer(Handler handler) {
  onTimer_ = std::move(handler);
  Restart();
}

void Timer::AttachPeer(std::unique_ptr<TimerPeer> peer) {
  peer_ = std::move(peer);
  Restart();
}

void Timer::Restart() {
  if (peer_) peer_->Restart(running() ? interval_ : 0);
}

// The handler is copied first: it may destroy this timer.
void Timer::Tick() {
  if (!running()) return;
  Handler handler = onTimer_;
  guard_.Run([&] { handler(*this); });
}

}  // namespace tessaro
