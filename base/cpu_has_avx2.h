#pragma once

#if defined(__x86_64__)
// Whether the processor has AVX2, asked once. Loops built for it are chosen here in the code,
// not by the loader, so that the sanitizer builds run them too.
inline bool CpuHasAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif
