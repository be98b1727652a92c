#pragma once
// A key tree that lets a number of changes (writes and the steps of an
// erase) through to the tree it wraps; after that the program is gone
// (kill: later changes never arrive) or every change fails. The wrapper
// for each kind of tree says what one erase step is.

#include <string_view>
#include <utility>

#include "common/store/key_tree.h"

namespace tessaro {

enum class Cut { Kill, Fail };

template <class Inner>
class CutKeyTree : public KeyTree {
 public:
  bool OpenRoot(std::string_view rootPath) override { return inner_.OpenRoot(rootPath); }
  void CloseRoot() override { inner_.CloseRoot(); }
  StoredValue ReadValue(std::string_view section, std::string_view ident) override {
    return inner_.ReadValue(section, ident);
  }
  WriteResult WriteValue(std::string_view section, std::string_view ident, std::string_view text) override {
    if (!Pass()) return cut_ == Cut::Kill ? WriteResult::kDone : WriteResult::kCannotSetValue;
    return inner_.WriteValue(section, ident, text);
  }
  // Every change so far, those cut off included.
  int changes() const { return changes_; }

 protected:
  template <class InnerArg>
  CutKeyTree(InnerArg&& inner, int changesLeft, Cut cut)
      : inner_(std::forward<InnerArg>(inner)), left_(changesLeft), cut_(cut) {}

  // Counts one change; false once the cut has come.
  bool Pass() {
    BeforeChange(changes_);
    ++changes_;
    return left_-- > 0;
  }
  // What an erase reports once the cut has come: a killed program never
  // learns of its failure.
  bool CutEraseResult() const { return cut_ == Cut::Kill; }
  // Called before each change with the number of changes made so far.
  virtual void BeforeChange(int) {}

  Inner inner_;

 private:
  int left_;
  Cut cut_;
  int changes_ = 0;
};

}  // namespace tessaro
