#pragma once
// OLE for the life of a program: the shell's context-menu handlers run inside
// it. Each program's main owns one, before any window is made.

namespace tessaro {

class OleSession {
 public:
  OleSession();
  ~OleSession();
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;

  bool Initialized() const { return initialized_; }

 private:
  bool initialized_;
};

}  // namespace tessaro
