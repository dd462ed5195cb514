#include "game/core/thread.h"

#include <thread>

int qx_mutex_init(qx_mutex *) { return 1; }

int qx_mutex_lock(qx_mutex *mutex) {
  mutex->m.lock();
  return 1;
}

int qx_mutex_trylock(qx_mutex *mutex) { return mutex->m.try_lock() ? 1 : 0; }

int qx_mutex_unlock(qx_mutex *mutex) {
  mutex->m.unlock();
  return 1;
}

int qx_thread_start(void (*fn)(void *), void *arg) {
  if (fn == nullptr) return 0;
  try {
    std::thread(fn, arg).detach();
  } catch (...) {  // no thread or no memory for its start: the caller takes its no-thread path
    return 0;
  }
  return 1;
}
