#pragma once
// How many buttons the panel may still make. Windows gives a process at most
// 10,000 windows; a store that asks for more buttons than that (a count of
// 65,535 folders, say) would leave the panel half-built with creations failing
// silently. The panel stops at kMaxButtons, which leaves room for menus,
// tooltips and dialogs; the list entries without a button stay in the lists
// and are saved again.

namespace tessaro {

class ButtonBudget {
 public:
  static constexpr int kMaxButtons = 5000;

  // Takes one button; false once none is left (and from then on Exhausted).
  bool Take() {
    if (left_ == 0) {
      exhausted_ = true;
      return false;
    }
    --left_;
    return true;
  }
  // At every rebuild, when all buttons have gone.
  void Reset() {
    left_ = kMaxButtons;
    exhausted_ = false;
  }
  bool Exhausted() const { return exhausted_; }

 private:
  int left_ = kMaxButtons;
  bool exhausted_ = false;
};

}  // namespace tessaro
