#include "common/shell/win32/ole_session.h"

#include <ole2.h>

namespace tessaro {

// S_FALSE (already initialised on this thread) also needs its matching uninitialise.
OleSession::OleSession() : initialized_(SUCCEEDED(OleInitialize(nullptr))) {}

OleSession::~OleSession() {
  if (initialized_) OleUninitialize();
}

}  // namespace tessaro
