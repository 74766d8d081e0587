#pragma once

#include <QList>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

namespace quorvel::bench {

// Prints minimum, median and maximum of a series of times in milliseconds.
inline void Imprime(const char* nombre, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s min %8.1f ms  mediana %8.1f ms  max %8.1f ms  (%lld corridas)\n", nombre,
                ms.first(), ms[ms.size() / 2], ms.last(), static_cast<long long>(ms.size()));
}

// Peak resident memory of this process, in KiB.
inline long MemoriaPico() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

} // namespace quorvel::bench
