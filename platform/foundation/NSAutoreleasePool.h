#pragma once

// Marks the scope of the program's top level. Objects here are reference counted through
// std::shared_ptr, so the pool itself has nothing to drain.
class NSAutoreleasePool {};
