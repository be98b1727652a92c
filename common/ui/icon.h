#pragma once
// An icon owned by its holder; the backend that made it draws it.

namespace tessaro {

class Icon {
 public:
  virtual ~Icon() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

}  // namespace tessaro
