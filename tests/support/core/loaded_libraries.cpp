// Under AddressSanitizer, shared libraries stay loaded until the process ends.
//
// A graphics driver that is unloaded when its context ends takes along the only pointers to blocks that it had given
// out, and the leak checker then reports those blocks in an unknown module. A test binary's own dlclose comes before
// the C library's for every library, and unloads nothing.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void* /*library*/) {
    return 0;
}

#endif
#endif
