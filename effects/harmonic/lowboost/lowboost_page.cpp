/*
 * Describes the bass maximizer's property page as constant tables. The page description ties six
 * slider rows to their label, format, range and control ids, and adds one choice box for the
 * harmonic type. The box reaches the filter through the Get and Set methods of ILowboostParams.
 */
#include "lowboost_page.h"

#include "common/harmonic_page.h"
#include "lowboost_params.h"

namespace {

// Listed in the order of the type values: 1 is the first entry, and the DSP treats any other value
// as the second curve.
const char* const kHarmonicTypes[] = {"Odd and Even", "Odd"};

const corvane::PagePart kChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kHarmonicTypes,
                       corvane::Getter<&ILowboostParams::GetHarmonicType>,
                       corvane::Setter<&ILowboostParams::SetHarmonicType>},
};

// Rows 5 and 6 use ids outside the run of rows 1 to 4.
constexpr corvane::RowControlIds kRow5Ids = {IDC_ROW5_LABEL,  IDC_ROW5_AXIS, IDC_ROW5_LOW,
                                             IDC_ROW5_SLIDER, IDC_ROW5_HIGH, IDC_ROW5_VALUE};
constexpr corvane::RowControlIds kRow6Ids = {IDC_ROW6_LABEL,  IDC_ROW6_AXIS, IDC_ROW6_LOW,
                                             IDC_ROW6_SLIDER, IDC_ROW6_HIGH, IDC_ROW6_VALUE};

}  // namespace

// Row order is the row index used by the filter's row methods and the DSP's setter table, so
// Compression stays 0 and Mix stays 5.
const corvane::PageDescription kLowboostPage = {
    .rowCount = 6,
    .rows = {{"Compression dB", "%.1f", {0.0f, 20.0f}, corvane::kTemplateRowIds[0]},
             {"Harmonics     %", "%.1f", {0.0f, 200.0f}, corvane::kTemplateRowIds[1]},
             {"Crossover     Hz", "%.1f", {40.0f, 400.0f}, corvane::kTemplateRowIds[2]},
             {"Low Cut       Hz", "%.1f", {5.0f, 200.0f}, corvane::kTemplateRowIds[3]},
             {"Resonance    Q", "%.1f", {0.5f, 5.0f}, kRow5Ids},
             {"Mix                %", "%.1f", {0.0f, 100.0f}, kRow6Ids}},
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("LOWBOOST.HLP"),
    .bindParams = corvane::QueryBoundParams<ILowboostParams, IID_ILowboostParams, kLowboostRows>,
    .parts = kChoices,
};
