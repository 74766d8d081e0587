#pragma once

// Symbols of libtallix.so are hidden unless marked; the control class and the
// four component-server entry points are what the library offers.
#if defined(TALLIX_BUILDING)
#define TALLIX_EXPORT __attribute__((visibility("default")))
#else
#define TALLIX_EXPORT
#endif
