#pragma once
// A command that ends with a large document or list in memory leaves it to
// the end of the process, which takes the memory back whole, rather than
// freeing it record by record just before. Freed as usual in a build that
// looks for leaks, so that a real leak still shows.
#include <memory>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_LEAK__)
#define SHOWRITE_FREES_AT_END 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define SHOWRITE_FREES_AT_END 1
#endif
#endif

// Only for what holds no open file and nothing it would still write back.
template <class T>
void LeaveToProcessEnd([[maybe_unused]] std::unique_ptr<T>& owned) {
#ifndef SHOWRITE_FREES_AT_END
    static_cast<void>(owned.release());
#endif
}
