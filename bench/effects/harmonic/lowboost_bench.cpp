#include "bench_support.h"
#include "lowboost_dsp.h"

namespace corvane::bench {
namespace {

// The constructor's settings: 100 Hz crossover, 5 Hz low cut, 50 % mix.
const bool kRegistered =
    RegisterStereoBenches<lowboost::LowboostDsp>("Lowboost", [](lowboost::LowboostDsp&) {});

}  // namespace
}  // namespace corvane::bench
