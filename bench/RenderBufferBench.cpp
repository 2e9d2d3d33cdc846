/*
 * Bounds the time that imageReadyCallback takes to store one 3840 x 2160 float image at twice that
 * of assigning a vector of the same pixels. It does so for an empty slot and for one that already
 * holds an image. In both cases the two sides start alike: either both are emptied first, or both
 * keep what the run before left.
 */
#include "Ratio.h"
#include "render/RenderBuffer.h"
#include "support/LinkedPluginFixture.h"

#include <vantor/ApiRenderEngine.h>

using namespace bench;

namespace {

using RenderBufferBench = LinkedPluginFixture;

// The engine's delivery waits for this.
TEST_F(RenderBufferBench, StoringAnImageCostsLittleMoreThanACopy)
{
    constexpr unsigned width = 3840, height = 2160;
    const std::vector<float> pixels(std::size_t(width) * height * 4, 0.5f);
    const Vantor::ApiRenderImage image{.type = Vantor::ImageType::HdrRgba,
                                       .size = {width, height},
                                       .pitch = width,
                                       .pixels = pixels.data(),
                                       .samplesPerPixel = 1,
                                       .maxSamplesPerPixel = 2,
                                       .changeLevel = Vantor::ApiRenderEngine::getCurrentChangeLevel()};
    RenderBuffer buffer;
    std::vector<float> copy;

    for (const bool isFirst : {true, false}) {
        const Round round = medianRound(5, [&] {
            if (isFirst)
                buffer.clear();
            const double storing = secondsOf([&] { RenderBuffer::imageReadyCallback({&image, 1}, &buffer); });
            if (isFirst)
                copy = std::vector<float>();
            return Round{storing, secondsOf([&] { copy = pixels; })};
        });
        // An exact comparison of 3840 * 2160 * 4 = 33,177,600 floats, so that a callback that
        // stored nothing cannot pass as fast.
        ASSERT_TRUE(buffer.slots[0].floats == copy);
        expectRatio(std::string("storing a 3840 x 2160 float image in ") + (isFirst ? "an empty" : "a used") +
                        " slot against a plain copy",
                    round, 2);
    }
}

} // namespace
