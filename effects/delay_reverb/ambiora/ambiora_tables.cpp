/*
 * Defines the constant tables behind the reverb's delay layout. Most are stored in the form in
 * which they are read, but the diffuser heads are listed one head per row across the room sizes
 * and regrouped by room, side and section during compilation. Including the header matters for
 * linkage: its extern declarations give these const definitions external linkage, which a
 * namespace-scope const would otherwise lack.
 */
#include "ambiora_tables.h"

namespace corvane::ambiora {

// Room size n is row n - 1: room 7 takes the row from 1847 to 7351 frames, and at 44.1 kHz its
// shortest line lasts about 42 ms.
const std::array<std::array<int, kLineCount>, kRoomCount> kRoomTable = {{
    {487, 617, 653, 733, 797, 853, 929, 1013, 1151, 1217, 1319, 1429, 1553, 1621, 1721, 1847},
    {607, 709, 733, 821, 977, 1097, 1217, 1373, 1429, 1553, 1667, 1783, 1931, 2089, 2179, 2281},
    {733, 821, 937, 1049, 1217, 1373, 1553, 1847, 2089, 2207, 2417, 2617, 2843, 3049, 3169, 3221},
    {937, 1049, 1217, 1553, 1847, 2207, 2617, 3049, 3169, 3221, 3433, 3599, 3701, 3911, 4159, 4339},
    {1317, 1553, 1621, 1741, 1847, 2153, 2207, 2617, 3049, 3221, 3599, 3701, 3911, 4159, 4517,
     4817},
    {1621, 1741, 1847, 2153, 2207, 2617, 3049, 3221, 3599, 3911, 4159, 4517, 4933, 5297, 5471,
     5641},
    {1847, 2089, 2221, 2617, 2819, 3067, 3599, 3917, 4339, 4703, 4933, 5297, 5641, 6637, 6521,
     7351},
    {2089, 2221, 2819, 3067, 3599, 3917, 4339, 4703, 4933, 5297, 5641, 6637, 6521, 7867, 7351,
     9743},
    {3067, 3599, 3917, 4339, 4703, 4933, 5297, 5641, 5987, 6521, 6917, 7351, 7949, 8629, 9337,
     10243},
    {4339, 4703, 4933, 5297, 5641, 5987, 6521, 6917, 7351, 7949, 8629, 9337, 10243, 11093, 12071,
     14011},
}};

namespace {

// The table as listed: per head (section by section: left near, left far, right near, right
// far) one entry per room size 1..10.
constexpr int kDiffuserHeads[4 * kSectionCount][kRoomCount] = {
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {41, 57, 75, 75, 111, 111, 139, 139, 139, 139},
    {2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
    {45, 57, 75, 75, 109, 109, 141, 141, 141, 141},
    {45, 59, 77, 77, 115, 115, 145, 145, 145, 145},
    {142, 156, 244, 244, 356, 356, 452, 452, 562, 666},
    {47, 59, 79, 79, 115, 115, 145, 145, 145, 144},
    {146, 158, 242, 242, 356, 356, 454, 454, 562, 667},
    {44, 58, 76, 76, 114, 114, 144, 144, 144, 142},
    {217, 257, 357, 357, 547, 547, 565, 665, 665, 951},
    {46, 58, 78, 78, 114, 114, 144, 144, 143, 142},
    {225, 255, 355, 355, 557, 557, 563, 667, 666, 953},
    {230, 260, 360, 360, 560, 560, 570, 669, 955, 955},
    {381, 417, 571, 571, 913, 913, 923, 1022, 1304, 1304},
    {230, 260, 360, 360, 560, 560, 570, 671, 955, 955},
    {387, 411, 559, 559, 909, 909, 919, 1020, 1308, 1308},
    {390, 420, 575, 575, 915, 915, 925, 1025, 1310, 1310},
    {427, 457, 622, 622, 988, 988, 1142, 1342, 1789, 2227},
    {390, 420, 575, 575, 915, 915, 925, 1025, 1310, 1310},
    {421, 451, 618, 618, 994, 994, 1144, 1344, 1781, 2229},
};

constexpr auto DiffuserTapTable() {
    std::array<std::array<std::array<DiffuserSectionTaps, kSectionCount>, 2>, kRoomCount> table{};
    for (int room = 0; room < kRoomCount; ++room) {
        for (int section = 0; section < kSectionCount; ++section) {
            for (int side = 0; side < 2; ++side) {
                // Each section takes four rows, two per side. Section index 2 on the right gives 4
                // * 2 + 2 = 10, so rows 10 and 11 supply the near and far heads; for room 7 these
                // are 144 and 563. The highest row read is 4 * 4 + 2 + 1 = 19, the last one
                // listed.
                const int row = 4 * section + 2 * side;
                table[room][side][section] = {kDiffuserHeads[row][room],
                                              kDiffuserHeads[row + 1][room]};
            }
        }
    }
    return table;
}

}  // namespace

// The initialiser is a constant expression, so the table is filled before any dynamic
// initialisation runs.
const std::array<std::array<std::array<DiffuserSectionTaps, kSectionCount>, 2>, kRoomCount>
    kDiffuserTapTable = DiffuserTapTable();

const std::array<float, kTapCount> kLeftTapTimes = {1, 1687, 2385, 2646, 3687, 4094, 4257, 4434};
const std::array<float, kTapCount> kRightTapTimes = {501, 1489, 2085, 3171, 3733, 3995, 4343, 4647};

// Left and right differ by 4 frames at each spread. The left is the shorter except at spread 8,
// where it has 217 against 213.
const std::array<int, kSpreadCount> kLeftEarlyInputLength = {43,  43,  43,  93,  113,
                                                             153, 193, 217, 213, 213};
const std::array<int, kSpreadCount> kRightEarlyInputLength = {47,  47,  47,  97,  117,
                                                              157, 197, 213, 217, 217};

// Spread 9 leaves the tap times unscaled. At spread 1 the last left tap moves from 4434 to about
// 1782 frames, and at spread 10 the last right tap moves from 4647 to about 4888.
const std::array<float, kSpreadCount> kSpreadScale = {
    0.40186787f, 0.5051368f,  0.6013579f, 0.7051868f, 0.80186784f,
    0.85186785f, 0.90316784f, 0.9551679f, 1.0f,       1.0518688f};

}  // namespace corvane::ambiora
