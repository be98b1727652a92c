#pragma once
// OLE for the life of a program: the shell's context-menu handlers run inside
// it. Each program owns one: the configuration program from its start, the
// panel from its first paint on.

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
