/*
 * Describes the saturation's property page as constant tables: two slider rows and two choice
 * boxes, bound to IValvewarmParams.
 */
#include "valvewarm_page.h"

#include "common/harmonic_page.h"
#include "valvewarm_params.h"

namespace {

// In the order of type values 1 to 4, on which the DSP branches; moving a name would attach it to
// another sound.
const char* const kSaturationTypes[] = {"Tube Type1", "Tube Type2", "Tape Type1", "Tape Type2"};

// In the block's choice order, saturation type then quality level.
const corvane::PagePart kChoices[] = {
    corvane::ChoiceBox{IDC_CHOICE1, kSaturationTypes,
                       corvane::Getter<&IValvewarmParams::GetSaturationType>,
                       corvane::Setter<&IValvewarmParams::SetSaturationType>},
    corvane::ChoiceBox{IDC_CHOICE2, corvane::harmonic::kQualityLevels,
                       corvane::Getter<&IValvewarmParams::GetQualityLevel>,
                       corvane::Setter<&IValvewarmParams::SetQualityLevel>},
};

}  // namespace

// Warmth is row 0 and Gain row 1, as in the filter's row methods and the DSP's setter table.
const corvane::PageDescription kValvewarmPage = {
    .rowCount = 2,
    .rows = {{"Warmth        %", "%.1f", {0.0f, 100.0f}, corvane::kTemplateRowIds[0]},
             {"Gain            dB", "%.1f", {-6.0f, 50.0f}, corvane::kTemplateRowIds[1]}},
    .axisImages = corvane::harmonic::kAxisImages,
    .padVertical = corvane::PadVertical::kFromTop,
    .help = corvane::harmonic::HelpFile("Valvewarm.HLP"),
    .bindParams = corvane::QueryBoundParams<IValvewarmParams, IID_IValvewarmParams, kValvewarmRows>,
    .parts = kChoices,
};
