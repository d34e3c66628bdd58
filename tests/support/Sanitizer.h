// Whether the tests run under AddressSanitizer, which starts processes slower and reserves
// far more address space: tests that depend on either adapt to it.
#pragma once

namespace megainit::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

}  // namespace megainit::test
