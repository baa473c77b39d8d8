/*
 * Runs a callable on a new pthread whose stack size depends on the build: 1 MiB when address
 * sanitizer is detected, 256 KiB otherwise. The caller blocks on the join. Any exception the
 * callable throws is captured on the thread and rethrown to the caller.
 */
#include "support/small_stack.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kStackBytes = 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr std::size_t kStackBytes = 1024 * 1024;
#else
constexpr std::size_t kStackBytes = 256 * 1024;
#endif
#else
constexpr std::size_t kStackBytes = 256 * 1024;
#endif

struct Job {
  const std::function<void()>* body;
  std::exception_ptr error;
};

void* runJob(void* raw) {
  Job& job = *static_cast<Job*>(raw);
  try {
    (*job.body)();
  } catch (...) {
    // Carried over to the waiting thread, which throws it again.
    job.error = std::current_exception();
  }
  return nullptr;
}

}  // namespace

std::size_t smallStackBytes() {
  return kStackBytes;
}

void runOnSmallStack(const std::function<void()>& body) {
  // Job lives on the caller's stack, which the thread may use because pthread_join below waits for
  // the thread before job goes out of scope.
  Job job{&body, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  pthread_t thread;
  const int started = pthread_create(&thread, &attributes, runJob, &job);
  pthread_attr_destroy(&attributes);
  // The attributes are destroyed before this check, so a failed start leaves nothing to free.
  if (started != 0) throw std::runtime_error("cannot start the small-stack thread");
  pthread_join(thread, nullptr);
  if (job.error) std::rethrow_exception(job.error);
}
