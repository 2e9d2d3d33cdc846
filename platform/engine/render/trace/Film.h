// Gathers the samples of a render. Each pixel adds up its own samples in order, so that the image depends neither on
// the number of threads nor on how the samples are split into batches.
#pragma once

#include "render/trace/Passes.h"

#include <stop_token>

namespace engine::render {

/// The image at one moment of a render: linear, with premultiplied alpha, top row first.
struct Frame {
    struct Layer {
        Vantor::RenderPassId pass;
        PassModel::Kind kind;
        /// Empty for a pass that is not computed, which is black.
        std::vector<Rgba> pixels;
    };

    Size size;
    std::vector<Layer> layers;
    Imager imager;
    bool hasAlpha = false;
    /// False when the environment shows where the alpha is 0.
    bool isPremultiplied = true;
};

/// The part of the film that is rendered, and what shows around it.
struct Window {
    Rectangle area;
    /// Used when it has the film's size and passes; else the surroundings are transparent black.
    std::shared_ptr<const Frame> backdrop;
    /// Over how many of its outer pixels the area fades into the backdrop.
    int feather = 0;
};

class Film {
public:
    Film(const Scene& scene, Window window);

    unsigned samples() const { return m_samples; }
    size_t pixelCount() const;

    /// Adds `count` samples to every pixel, on the calling thread and up to `threads` - 1 more. A film that was
    /// stopped is of no further use.
    void expose(unsigned count, unsigned threads, const std::stop_token& stop = {});

    Frame develop() const;

private:
    struct Layer {
        const PassModel* model;
        const InfoRanges* ranges;
        std::vector<Rgba> sums;
    };

    void addSample(int x, int y, unsigned sample);
    std::vector<Rgba> develop(const Layer& layer, const std::vector<Rgba>* backdrop) const;

    const Scene& m_scene;
    Window m_window;
    std::vector<Layer> m_layers;
    bool m_needsLight = false;
    unsigned m_samples = 0;
};

} // namespace engine::render
