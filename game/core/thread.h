// Mutex and thread services for the network client's workers.
#pragma once
#include <mutex>

// Usable from the start, unlocked, without an init call.
struct qx_mutex {
  std::mutex m;
};

int qx_mutex_init(qx_mutex *mutex);
int qx_mutex_lock(qx_mutex *mutex);
int qx_mutex_trylock(qx_mutex *mutex);
int qx_mutex_unlock(qx_mutex *mutex);
// Starts fn(arg) on a detached worker; nonzero when it started.
int qx_thread_start(void (*fn)(void *), void *arg);
