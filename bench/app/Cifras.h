#pragma once

#include <QList>

#include <algorithm>
#include <cstdio>

#include <ctime>

#include <sys/resource.h>

namespace quorvel::bench {

// Prints minimum, median and maximum of a series of times in milliseconds.
inline void Imprime(const char* nombre, QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-48s min %8.1f ms  mediana %8.1f ms  max %8.1f ms  (%lld corridas)\n", nombre,
                ms.first(), ms[ms.size() / 2], ms.last(), static_cast<long long>(ms.size()));
}

// Processor time this process has used, in milliseconds: beside the wall-clock time it shows
// how much of a measure was waiting (disk, other programs on a loaded machine).
inline double TiempoCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Peak resident memory of this process, in KiB.
inline long MemoriaPico() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Read and write system calls this process has made so far (/proc/self/io): a measure of the
// work done on files that a loaded machine does not change.
struct LlamadasSistema {
    long lecturas = 0;
    long escrituras = 0;
};
inline LlamadasSistema Llamadas() {
    LlamadasSistema l;
    if (std::FILE* f = std::fopen("/proc/self/io", "r")) {
        char linea[128];
        while (std::fgets(linea, sizeof linea, f)) {
            std::sscanf(linea, "syscr: %ld", &l.lecturas);
            std::sscanf(linea, "syscw: %ld", &l.escrituras);
        }
        std::fclose(f);
    }
    return l;
}

} // namespace quorvel::bench
