#include "allocations.h"

#include <cstddef>

#include "host/gl/driver_time.h"

// glibc's own allocator, which these stand in front of; every allocation still goes to it.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* old, size_t size);

namespace bench {

namespace {

thread_local bool counting = false;
thread_local int64_t count = 0;

void Count() {
    if (counting && !host::DriverTime::Inside()) {
        ++count;
    }
}

}  // namespace

void CountAllocations(bool on) {
    counting = on;
}

int64_t Allocations() {
    return count;
}

}  // namespace bench

// operator new comes here too, through libstdc++.
extern "C" void* malloc(size_t size) {
    bench::Count();
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
    bench::Count();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* old, size_t size) {
    bench::Count();
    return __libc_realloc(old, size);
}
