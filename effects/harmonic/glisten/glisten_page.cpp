/*
 * Describes the exciter's property page as constant data: four rows, two choice lists and the
 * accessors that tie them to IGlistenParams.
 */
#include "glisten_page.h"

#include "common/harmonic_page.h"
#include "glisten_params.h"

namespace {

// In the order of the HarmonicType values, 1 then 2; swapping the strings would mislabel the
// curves.
const char* const kHarmonicTypes[] = {"Odd and Even (Warm)", "Odd (Bright)"};

const corvane::PagePart kChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kHarmonicTypes,
                       corvane::Getter<&IGlistenParams::GetHarmonicType>,
                       corvane::Setter<&IGlistenParams::SetHarmonicType>},
    corvane::ChoiceBox{IDC_CHOICE2, corvane::harmonic::kQualityLevels,
                       corvane::Getter<&IGlistenParams::GetQualityLevel>,
                       corvane::Setter<&IGlistenParams::SetQualityLevel>},
};

}  // namespace

// The rows stand in parameter order, the order of kGlistenRows, and their titles, formats and
// ranges equal those in CORVANE_GLISTEN_ROWS.
const corvane::PageDescription kGlistenPage = {
    .rowCount = 4,
    .rows = {{"Harmonics     %", "%.1f", {0.0f, 200.0f}, corvane::kTemplateRowIds[0]},
             {"Dynamics       %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[1]},
             {"Crossover     Hz", "%.0f", {500.0f, 10000.0f}, corvane::kTemplateRowIds[2]},
             {"Spectral Mix  dB", "%.1f", {-24.0f, 12.0f}, corvane::kTemplateRowIds[3]}},
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("GLISTEN.HLP"),
    .bindParams = corvane::QueryBoundParams<IGlistenParams, IID_IGlistenParams, kGlistenRows>,
    .parts = kChoices,
};
