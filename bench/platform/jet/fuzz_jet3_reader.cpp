// libFuzzer target for the exchange-file reader: any input must end in tables
// or in a JetError. Built only with QUORVEL_FUZZ=ON and clang, e.g.
//   cmake -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORVEL_FUZZ=ON
//   cmake --build build/fuzz --target fuzz_jet3_reader
//   build/fuzz/bench/platform/jet/fuzz_jet3_reader -max_total_time=600 build/ci/jet-samples

#include "platform/jet/Jet3Reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel::jet;
    try {
        // The samples carry either no password or "velmor".
        for (const char* password : {"", "velmor"}) {
            try {
                const Jet3Reader reader = Jet3Reader::fromImage(
                    QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                    QString::fromLatin1(password));
                for (const QString& name : reader.tableNames())
                    reader.readTable(name);
                break;
            } catch (const JetError&) {
            }
        }
    } catch (...) {
        __builtin_trap(); // anything but a JetError is a fault
    }
    return 0;
}
