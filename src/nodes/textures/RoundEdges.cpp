/*
 * Declares a node for the engine's round edges as a single table. Each attribute is tied to an
 * engine pin and given its range and starting value, and the result leaves through one output.
 */
#include "nodes/textures/RoundEdges.h"

#include "core/PinData.h"

namespace Pin = Vantor::Pin;

NodeDescription NodeRoundEdges::describe()
{
    // Maya stores an enum's number, not its label, so renumbering would change the mode in saved
    // scenes.
    const EnumFields modes = {
        {"Off", 0}, {"Fast", 1}, {"Accurate", 2}, {"Accurate convex only", 3}, {"Accurate concave only", 4}};
    // A new node starts in Fast mode with full roundness and 8 samples, and doesn't consider other
    // objects.
    return {.engineType = Vantor::Type::RoundEdges,
            .output = output<DataRoundEdges>(m_OutRoundEdges, {"outRoundEdges", "roundedges", "Round edges output"}),
            .inputs =
                {
                    enumInput(m_ModeAttr, {"Mode", "md", "Mode"}, Pin::RoundEdgesMode, modes, 1).icon("ValInt"),
                    floatInput(m_RadiusAttr, {"Radius", "rad", "Radius"}, Pin::RoundEdgesRadius, {.min = 0, .max = 1}),
                    floatInput(m_RoundnessAttr, {"Roundness", "rnd", "Roundness"}, Pin::Roundness,
                               {.min = 0, .max = 1, .initial = 1}),
                    boolInput(m_ConsiderOtherObjectsAttr, {"ConsiderOtherObjects", "coo", "Consider other objects"},
                              Pin::ConsiderOtherObjects, false),
                    intInput(m_SamplesAttr, {"Samples", "smp", "Samples"}, Pin::RoundEdgesSamples,
                             {.min = 4, .max = 16, .initial = 8}),
                },
            .editor = {.swatch = Swatch::Vantor,
                       .storeButton = "Mode",
                       .extraControlsInFrame = true,
                       .suppressed = {"outRoundEdges"}}};
}
