// Where a block's Part asks for double arithmetic: each expression is evaluated in double and
// rounded to a float only where its result is stored.
#pragma once

namespace corvane::dsp {

enum class Arithmetic { kFloat, kDouble };

}  // namespace corvane::dsp
