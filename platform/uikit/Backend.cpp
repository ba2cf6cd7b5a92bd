/*
 * Holds the process's one backend: current returns null until install has been called, and
 * installing another destroys the one before.
 */
#include "platform/uikit/Backend.h"

namespace {
std::unique_ptr<Backend>& installed() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
}  // namespace

Backend* Backend::current() { return installed().get(); }

void Backend::install(std::unique_ptr<Backend> backend) { installed() = std::move(backend); }
